#pragma once

#include "engine/core/ClassWide.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Picture;
class Root;
}  // namespace engine

/// Places and tilts a model anchor to suit the height of the UI's root.
class CharacterScaler final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(ScaleAnchorType, CharacterAnchor, GameOverAnchor, TutorialPupupAnchor, CelebrationPopupAnchor)

    static void Describe(engine::Type<CharacterScaler>& type);

    /// Asks for one more tilt, at the next frame.
    bool lookAtCamera = false;

private:
    void Started() override;
    void Step() override;

    void SetScreenRelatedSettings();
    void ScaleCharacter();
    void PositionCharacter();
    void RotateCharacter();

    ScaleAnchorType _anchorType = ScaleAnchorType::CharacterAnchor;
    engine::Ref<engine::Camera> _camera;

    engine::Ref<engine::Root> _root;
    engine::Vec2 place{90, 225};
    /// Shared: the last scaler to start sets them for all.
    static inline engine::ClassWide<double> _scaleDelta{450};
    static inline engine::ClassWide<double> _scaleMultiplierForRotation{56};
};

/// Shrinks and moves a model anchor for the device's form, whenever it is enabled.
class UIScaleDown3dModels final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(ScaleAnchorType, CharacterAnchor, GameOverAnchor, TutorialPupupAnchor)

    static void Describe(engine::Type<UIScaleDown3dModels>& type);

private:
    void Enabled() override;

    ScaleAnchorType anchorType = ScaleAnchorType::CharacterAnchor;
};

/// Centres a splash picture and gives it its proportions, at the first frame and after each `repositionNow`.
class SplashScaler final : public engine::Component {
public:
    static void Describe(engine::Type<SplashScaler>& type);

    bool repositionNow = false;

private:
    void Step() override;

    engine::Ref<engine::Picture> _textureToScale;
    bool passed = false;
};

/// An item's place in the list of characters or helmets.
class OverlayIndex final : public engine::Component {
public:
    static void Describe(engine::Type<OverlayIndex>& type);

    int index = 0;
};
