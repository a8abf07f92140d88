/*
 * Fetches a small JSON file that gives a version, a picture address and a store address, then
 * shows the picture from the disk cache or from the web. LoadVersion leads: ReadVersion fills the
 * version and the class-wide addresses, and the version stored in the preferences decides between
 * ShowCached and Download. Download stores the picture and its version for the next run.
 */
#include "services/promo/Loadingi.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DurableFiles.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"

using namespace engine;

namespace {

constexpr std::string_view kVersionKey = "netVersion";
// 64 << 10 is 65536 bytes.
constexpr WebLimits kVersionFileLimits{.bytes = 64 << 10};

std::string CachePath() { return Folders::data() + "/ad.png"; }

/// The member as text; empty when it is missing.
std::string TextAt(const Json& object, const char* key) {
    // A value that is not a string is turned into its JSON text, so a version written as 12 or as
    // "12" reads the same.
    const auto value = object.find(key);
    if (value == object.end()) return {};
    return value->is_string() ? value->get<std::string>() : ToJsonText(*value);
}

/// The file comes from outside, so it may point to the web only.
bool ReadAddress(const Json& file, const char* key, std::string& address) {
    // A refused address leaves the target as it was.
    const std::string text = TextAt(file, key);
    if (!IsWebAddress(text)) return false;
    address = text;
    return true;
}

}  // namespace

ENGINE_COMPONENT(Loadingi);

void Loadingi::Describe(Type<Loadingi>& type) {
    type.Field("image", &Loadingi::image)
        .Field("image1", &Loadingi::image1)
        .Message("LoadingMainIp", &Loadingi::LoadingMainIp)
        .Message("GoTo_GooglePlay", &Loadingi::GoTo_GooglePlay);
}

Routine Loadingi::LoadingMainIp(const std::string& mainIP) { return StartRoutine(LoadVersion(mainIP)); }

void Loadingi::GoTo_GooglePlay() { Browser::Open(*urlGooglePlay); }

// The address is taken by value because the routine outlives the call that starts it, and the
// caller's string may be gone by a later frame.
Routine Loadingi::LoadVersion(std::string address) {
    WebRequest request(address, kVersionFileLimits);
    while (!request.Poll()) co_await NextFrame{};
    if (!request.error().empty()) co_return;

    Log::Error("{}", request.text());
    if (!ReadVersion(request.text())) co_return;
    // HasKey keeps a default from GetInt from passing for a stored version. With 7 stored, a file
    // that says 7 tries the cache, and one that says 8 goes straight to the download.
    const bool isKnown = Preferences::HasKey(kVersionKey) && Preferences::GetInt(kVersionKey) == netcurVersion;
    // A cached picture that cannot be read also leads to the download.
    if (!isKnown || !ShowCached()) co_await Download();
}

bool Loadingi::ReadVersion(const std::string& text) {
    const Json file = ParseJson(text).value_or(nullptr);
    const std::optional<int> version = ParseInt(TextAt(file, "VersionCode"));
    // Without a whole number for a version nothing is changed. After this point the fields are
    // filled in order, and the first bad address ends the reading.
    if (!version) return false;
    netcurVersion = *version;
    return ReadAddress(file, "imgurl", *url) && ReadAddress(file, "googleplayurl", *urlGooglePlay);
}

bool Loadingi::ShowCached() {
    const std::optional<Image> picture = WebRequest("file://" + CachePath()).image();
    if (picture) Show(*picture);
    return picture.has_value();
}

Routine Loadingi::Download() {
    // Another version file may be read while this download waits, so the number that belongs to
    // this picture is kept from the start.
    const int version = netcurVersion;
    WebRequest request(*url);
    while (!request.Poll()) co_await NextFrame{};
    const std::optional<Image> picture = request.image();
    if (!picture) co_return;

    Show(*picture);
    // The cache comes first: should writing it fail, the old picture must not pass for the new version.
    ReplaceFile(CachePath(), picture->EncodePng());
    Preferences::SetInt(kVersionKey, version);
}

void Loadingi::Show(const Image& picture) {
    // Both widgets share one texture, and either of them may be unset.
    const auto texture = std::make_shared<Texture>(picture);
    for (const Ref<Picture>& widget : {image, image1}) {
        if (widget) widget->texture = texture;
    }
}
