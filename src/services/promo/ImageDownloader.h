#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace engine {
class Texture;
}

/// Downloads one image, and tells whether that worked.
class ImageDownloader {
public:
    using Completion = std::function<void(bool success, ImageDownloader& downloader)>;

    /// `timeout` is in real seconds; 0 or less waits for ever.
    ImageDownloader(std::string url, Completion onCompleteAction, double timeout, std::any cookie = {});

    /// For the caller's component to run; the downloader must outlast it. With no address it reports nothing.
    engine::Routine Download();
    const std::shared_ptr<engine::Texture>& image() const { return downloaded; }

    std::string url;
    /// The caller's own, handed back untouched.
    std::any cookie;
    engine::Event<bool, ImageDownloader&> onDownloadComplete;

private:
    double timeout;
    std::shared_ptr<engine::Texture> downloaded;
};
