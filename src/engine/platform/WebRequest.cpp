/*
 * Fetches an address without waiting for the network: web addresses go to a libcurl transfer that
 * `Poll` moves on, and everything else is read from disk within the constructor. Either way the
 * result ends in `body` or `failure`, and a null `transfer` means that it is settled. The answer
 * to a web request is there only after `Poll` has returned true.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <filesystem>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/platform/Browser.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kTooLarge = "the answer is too large";
constexpr long kMostRedirects = 5;

}  // namespace

class WebRequest::Transfer {
public:
    Transfer(const std::string& address, WebLimits limits) : mostBytes(limits.bytes) {
        if (!multi || !easy) throw Error("libcurl could not start");
        Set(CURLOPT_URL, address.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");  // It binds redirects too.
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // Turns an HTTP status of 400 or more into a failure, or an error page would pass for the
        // answer.
        Set(CURLOPT_FAILONERROR, 1L);
        // In whole milliseconds, so 1.5 seconds becomes 1500. A negative limit becomes 0, which to
        // libcurl means no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0, limits.seconds) * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name lookup to end.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi.get(), easy.get());
    }
    // The easy handle must leave the multi handle before either is freed, and the members are
    // freed after this body.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    /// The outcome, once there is one.
    std::optional<CURLcode> Advance() {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) return CURLE_FAILED_INIT;
        int queued = 0;
        // The multi handle holds a single transfer, so the first message is its outcome.
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        return message ? std::optional(message->data.result) : std::nullopt;
    }

    std::string received;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which `Poll`
        // reports as too large. With a limit of 10 and 8 received, a piece of 3 is refused whole.
        if (transfer.received.size() + count > transfer.mostBytes) return 0;
        transfer.received.append(bytes, count);
        return count;
    }

    std::size_t mostBytes;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

WebRequest::WebRequest(const std::string& address, WebLimits limits) {
    if (IsWebAddress(address)) {
        transfer = std::make_unique<Transfer>(address, limits);
    } else {
        ReadLocal(address.substr(address.starts_with(kFileScheme) ? kFileScheme.size() : 0), limits.bytes);
    }
}

WebRequest::~WebRequest() = default;

void WebRequest::ReadLocal(const std::string& path, std::size_t mostBytes) {
    std::error_code problem;
    // The size is checked first, so that an oversized file is never loaded.
    const std::uintmax_t size = std::filesystem::file_size(path, problem);
    if (problem) {
        failure = problem.message();
    } else if (size > mostBytes) {
        failure = kTooLarge;
    } else if (std::optional<std::string> bytes = ReadFile(path)) {
        body = std::move(*bytes);
    } else {
        failure = "the file can't be read";
    }
}

bool WebRequest::Poll() {
    if (!transfer) return true;
    const std::optional<CURLcode> outcome = transfer->Advance();
    if (!outcome) return false;
    if (*outcome == CURLE_OK) {
        body = std::move(transfer->received);
    } else {
        failure = *outcome == CURLE_WRITE_ERROR ? kTooLarge : curl_easy_strerror(*outcome);
    }
    transfer.reset();
    return true;
}

std::optional<Image> WebRequest::image() const { return Image::Decode(body, kLargestPictureSide); }

std::shared_ptr<Texture> WebRequest::texture() const {
    return std::make_shared<Texture>(image().value_or(Image::Filled(kPlaceholderSize, kPlaceholderSize, Color{})));
}

}  // namespace engine
