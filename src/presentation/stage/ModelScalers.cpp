/*
 * Fits models and a splash picture to the screen by fixed tables and formulas. CharacterScaler
 * works from the root's manual height when it starts, and repeats only the tilt on request.
 * UIScaleDown3dModels goes by the device's form each time it is enabled. SplashScaler derives a
 * height from the picture's width.
 */
#include "presentation/stage/ModelScalers.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Sprite.h"
#include "foundation/options/DeviceInfo.h"

using namespace engine;

ENGINE_COMPONENT(CharacterScaler);
ENGINE_COMPONENT(UIScaleDown3dModels);
ENGINE_COMPONENT(SplashScaler);
ENGINE_COMPONENT(OverlayIndex);

void CharacterScaler::Describe(Type<CharacterScaler>& type) {
    type.Field("lookAtCamera", &CharacterScaler::lookAtCamera)
        .Field("_camera", &CharacterScaler::_camera)
        .Field("_anchorType", &CharacterScaler::_anchorType);
}

void CharacterScaler::Started() {
    if (!_camera) _camera = node().GetInParents<Camera>();
    _root = node().GetInParents<Root>();
    if (!_root) return Log::Warning("Root not set in the UIScreenController prefab");
    // This must come first: it fills the place, depth and tilt values that the next three calls
    // read.
    SetScreenRelatedSettings();
    ScaleCharacter();
    PositionCharacter();
    RotateCharacter();
}

void CharacterScaler::Step() {
    // The request is cleared even when there is no root to tilt by.
    if (std::exchange(lookAtCamera, false) && _root) RotateCharacter();
}

void CharacterScaler::SetScreenRelatedSettings() {
    struct Settings {
        int x, y, tiltDivisor, depthBase;
    };
    const int height = _root->manualHeight;
    // Rows follow the order of ScaleAnchorType. At a height of 480, the second row's y is 480 / 2
    // - 230 = 10.
    const Settings byAnchor[] = {
        {0, -25, 56, 450}, {-70, height / 2 - 230, 32, 450}, {92, 40, 0, 380}, {0, 0, 0, height}};
    const Settings& settings = byAnchor[static_cast<int>(_anchorType)];
    place = {settings.x, settings.y};
    _scaleMultiplierForRotation = settings.tiltDivisor;
    _scaleDelta = settings.depthBase;
}

void CharacterScaler::ScaleCharacter() {
    // Changes depth alone: a height of 480 with a base of 450 gives z = 30. The last anchor uses
    // the height as its base and so lands at 0.
    node().setLocalPosition({Vec2{node().localPosition()}, *_scaleDelta == 0 ? 0 : _root->manualHeight - *_scaleDelta});
}

void CharacterScaler::PositionCharacter() { node().setLocalPosition({place, node().localPosition().z}); }

void CharacterScaler::RotateCharacter() {
    constexpr double kBaseHeight = 480;
    constexpr double kBaseTilt = 5;
    if (!_camera) return Log::Warning("Camera not set in the CharacterModel prefab");
    const double divisor = *_scaleMultiplierForRotation;
    // A height of 592 with a divisor of 56 gives 112 / 56 + 5 = 7 degrees, applied as -7. A
    // divisor of zero means no tilt, not even the base 5.
    const double tilt = divisor == 0 ? 0 : (_root->manualHeight - kBaseHeight) / divisor + kBaseTilt;
    node().setLocalEuler({-tilt, 0, 0});
}

void UIScaleDown3dModels::Describe(Type<UIScaleDown3dModels>& type) {
    type.Field("anchorType", &UIScaleDown3dModels::anchorType);
}

void UIScaleDown3dModels::Enabled() {
    using Form = DeviceInfo::FormFactor;
    constexpr Vec3 kPlacesByAnchor[] = {{-80, -39, 20}, {-75, 10, 30}, {75, 10, 30}};
    // The scales are absolute, so enabling again does not shrink the model further. iPad and
    // iPhone5 keep their position, and unlisted forms change nothing.
    switch (DeviceInfo::Instance().formFactor) {
        case Form::iPad: return node().setLocalScale(Vec3{0.9});
        case Form::iPhone5: return node().setLocalScale(Vec3{0.75});
        case Form::small:
        case Form::medium:
        case Form::large:
            node().setLocalPosition(kPlacesByAnchor[static_cast<int>(anchorType)]);
            return node().setLocalScale(Vec3{0.85});
        default: return;
    }
}

void SplashScaler::Describe(Type<SplashScaler>& type) {
    type.Field("_textureToScale", &SplashScaler::_textureToScale).Field("repositionNow", &SplashScaler::repositionNow);
}

void SplashScaler::Step() {
    constexpr float Y_SCALE = 1.775F;
    // The exchange stands first so that the flag is cleared on every pass; `passed` lets the first
    // frame through without a request.
    if (!std::exchange(repositionNow, false) && passed) return;
    passed = true;
    node().setLocalPosition(kZero);
    // A width of 400 gives a height of 710.
    _textureToScale->setHeight(RoundToInt(static_cast<float>(_textureToScale->width()) * Y_SCALE));
}

void OverlayIndex::Describe(Type<OverlayIndex>& type) { type.Field("index", &OverlayIndex::index); }
