/*
 * Fetches a texture over several frames and reports the outcome through an event, whose first
 * subscriber is the constructor's callback.
 */
#include "services/promo/ImageDownloader.h"

#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

// Judged by size alone, so a real picture of the same width and height is reported as a failure
// too.
bool IsPlaceholder(const Texture& texture) {
    return texture.width() == WebRequest::kPlaceholderSize && texture.height() == WebRequest::kPlaceholderSize;
}

}  // namespace

ImageDownloader::ImageDownloader(std::string url, Completion onCompleteAction, double timeout, std::any cookie)
    : url(std::move(url)), cookie(std::move(cookie)), timeout(timeout) {
    if (onCompleteAction) onDownloadComplete.Subscribe(this, std::move(onCompleteAction));
}

Routine ImageDownloader::Download() {
    if (url.empty()) co_return;
    const double start = Time::realNow();
    WebRequest request(url, {.seconds = 0});
    while (!request.Poll()) {
        // Reached only while the request is unfinished: with a timeout of 5, success on the poll
        // at 5 seconds still counts. On a timeout image() keeps what it held.
        if (timeout > 0 && Time::realNow() - start >= timeout) {
            onDownloadComplete.Raise(false, *this);
            co_return;
        }
        co_await NextFrame{};
    }
    co_await NextFrame{};
    downloaded = request.texture();
    onDownloadComplete.Raise(request.error().empty() && !IsPlaceholder(*downloaded), *this);
}
