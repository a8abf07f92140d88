#pragma once

#include <string>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

namespace engine {
struct Image;
class Picture;
}  // namespace engine

/// Shows the promo picture that a remote version file names, downloading each version once. Whatever fails leaves
/// the pictures as they were.
class Loadingi final : public engine::Component {
public:
    static void Describe(engine::Type<Loadingi>& type);

    /// Takes the version file's address. Returns the started routine, for a caller that wants to await it.
    engine::Routine LoadingMainIp(const std::string& mainIP);
    void GoTo_GooglePlay();

    /// The addresses of the picture and of the store page. They are empty until a version file gives them.
    static inline engine::ClassWide<std::string> url;
    static inline engine::ClassWide<std::string> urlGooglePlay;

private:
    engine::Routine LoadVersion(std::string address);
    bool ReadVersion(const std::string& text);
    bool ShowCached();
    engine::Routine Download();
    void Show(const engine::Image& picture);

    engine::Ref<engine::Picture> image;
    engine::Ref<engine::Picture> image1;
    int netcurVersion = 0;
};
