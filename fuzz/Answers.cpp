// What services send to the game.
#include "Target.h"
#include "engine/platform/Browser.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "services/notifications/NotificationsObserver.h"
#include "services/promo/Loadingi.h"
#include "support/Pictures.h"

using namespace engine;

namespace fuzz {
namespace {

Seeds Notifications() { return {R"({"title":"Hello","message":"Come back!","type":"daily","soundName":"bell"})"}; }

void ReceiveNotification(std::string_view input) {
    // A new engine for this input, so that nothing carries over from the one before.
    const Sandbox sandbox;
    NotificationsObserver::instance()->onAndroidNotificationReceived(std::string(input));
}

Seeds VersionFiles() {
    return {R"({"VersionCode":"3","imgurl":"http://promo.example/a.png","googleplayurl":"https://store.example/a"})"};
}

void ReadVersionFile(std::string_view input) {
    const Sandbox sandbox;
    // With a file address the planted bytes take the place of a server's answer, and the version
    // file needs no network.
    Scene::Create("Promo").Add<Loadingi>()->LoadingMainIp("file://" + sandbox.Plant("version", input));
    for (const std::string& address : {*Loadingi::url, *Loadingi::urlGooglePlay}) {
        // Empty passes, since the input may hold no address at all.
        Require(address.empty() || IsWebAddress(address), "a version file can point to the web only");
    }
}

/// A PNG and a JPEG for each number of channels the writers take.
Seeds Pictures() {
    Image picture = Image::Filled(20, 9, kWhite);
    picture.SetPixel(3, 4, kBlack.WithAlpha(0.5));
    Seeds seeds;
    // Two seeds a round, so eight in all. The sides differ and one pixel is half transparent, so
    // the seeds aren't one plain square.
    for (int channels = 1; channels <= 4; ++channels) {
        seeds.push_back(EncodePng(picture, channels));
        seeds.push_back(EncodeJpeg(picture, channels));
    }
    return seeds;
}

void DecodePicture(std::string_view input) {
    const std::optional<Image> picture = Image::Decode(input, WebRequest::kLargestPictureSide);
    // A refused input gives no picture and passes. A decoded one holds four bytes a pixel,
    // whatever the file's channels: 20 by 9 needs 720 bytes.
    if (picture)
        Require(std::ssize(picture->bytes) == 4 * picture->width * picture->height, "a picture has its pixels");
}

const Target notification{"notification", Notifications, ReceiveNotification};
const Target promo{"promo", VersionFiles, ReadVersionFile};
const Target picture{"picture", Pictures, DecodePicture};

}  // namespace
}  // namespace fuzz
