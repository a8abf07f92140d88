#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Image;
class Texture;

struct WebLimits {
    /// Of real time, for the whole transfer; 0 waits for ever.
    double seconds = 30;
    std::size_t bytes = 8 << 20;
};

/// Fetches an http or https address, a "file://" address or a plain path. It never waits for the network: ask
/// `Poll` each frame until it says yes. Destroying a request abandons it.
class WebRequest {
public:
    explicit WebRequest(const std::string& address, WebLimits limits = {});
    ~WebRequest();

    /// Moves the transfer on, and tells whether it is over.
    bool Poll();

    /// Empty unless the request has failed.
    const std::string& error() const { return failure; }
    /// Empty if it has.
    const std::string& text() const { return body; }
    /// The answer as a picture; none unless it is a PNG or a JPEG with no side longer than `kLargestPictureSide`.
    std::optional<Image> image() const;
    /// The image, or a blank of `kPlaceholderSize` square when the answer is none.
    std::shared_ptr<Texture> texture() const;

    static constexpr int kPlaceholderSize = 8;
    /// An answer's picture is a peer's word, and a few bytes may claim a huge one: this side takes 16 MB already.
    static constexpr int kLargestPictureSide = 2048;

private:
    class Transfer;

    void ReadLocal(const std::string& path, std::size_t mostBytes);

    std::unique_ptr<Transfer> transfer;
    std::string failure;
    std::string body;
};

}  // namespace engine
