// What services send to the game.
#include <stb_image_write.h>

#include "Target.h"
#include "engine/platform/Browser.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "services/notifications/NotificationsObserver.h"
#include "services/promo/Loadingi.h"

using namespace engine;

namespace fuzz {
namespace {

Seeds Notifications() { return {R"({"title":"Hello","message":"Come back!","type":"daily","soundName":"bell"})"}; }

void ReceiveNotification(std::string_view input) {
    const Sandbox sandbox;
    NotificationsObserver::instance()->onAndroidNotificationReceived(std::string(input));
}

Seeds VersionFiles() {
    return {R"({"VersionCode":"3","imgurl":"http://promo.example/a.png","googleplayurl":"https://store.example/a"})"};
}

void ReadVersionFile(std::string_view input) {
    const Sandbox sandbox;
    Scene::Create("Promo").Add<Loadingi>()->LoadingMainIp("file://" + sandbox.Plant("version", input));
    for (const std::string& address : {*Loadingi::url, *Loadingi::urlGooglePlay}) {
        Require(address.empty() || IsWebAddress(address), "a version file can point to the web only");
    }
}

Seeds Pictures() {
    const Image picture = Image::Filled(20, 9, kWhite);
    std::string jpeg;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_jpg_to_func(append, &jpeg, picture.width, picture.height, 4, picture.bytes.data(), /*quality=*/50);
    return {picture.EncodePng(), jpeg};
}

void DecodePicture(std::string_view input) {
    const std::optional<Image> picture = Image::Decode(input);
    if (picture)
        Require(std::ssize(picture->bytes) == 4 * picture->width * picture->height, "a picture has its pixels");
}

const Target notification{"notification", Notifications, ReceiveNotification};
const Target promo{"promo", VersionFiles, ReadVersionFile};
const Target picture{"picture", Pictures, DecodePicture};

}  // namespace
}  // namespace fuzz
