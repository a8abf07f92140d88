#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Widget;
}

/// Narrows the viewport of the camera on its node to the column that a screen or a popup fills.
class UICameraScreenClipping final : public engine::Component {
public:
    /// In units of a picture that is 480 high.
    static constexpr int kPopupWidth = 265;
    static constexpr int kScreenWidth = 300;

    void CalculateClipping(bool popupSizedClip);

private:
    void Started() override { CalculateClipping(false); }
};

/// Gives its node another scale on a tablet.
class UIScale final : public engine::Component {
public:
    static void Describe(engine::Type<UIScale>& type);

    engine::Vec2 iPadSize{390, 520};

private:
    void Started() override;
};

/// Raises its node by half the picture's height.
class CenterAnchor final : public engine::Component {
public:
    static void Describe(engine::Type<CenterAnchor>& type);

    bool useY = false;

private:
    void Started() override;
};

/// Shifts a label and the sprite beside it toward the middle, by a quarter of their joint width.
class CenterLabelAndSpriteUnit final : public engine::Component {
public:
    static void Describe(engine::Type<CenterLabelAndSpriteUnit>& type);

    void CenterUnit(double aditionalOffset);
};

/// On a dense screen, swaps the sprite on its node for one of twice the size, under a parent of half the scale.
class GenericResolutionSwitchHelper final : public engine::Component {
public:
    static void Describe(engine::Type<GenericResolutionSwitchHelper>& type);

    std::string highResName;

private:
    void Started() override;
};

/// Makes a background as high as the picture leaves room for.
class UIWidgetResizer final : public engine::Component {
public:
    static void Describe(engine::Type<UIWidgetResizer>& type);

private:
    void Enabled() override;

    engine::Ref<engine::Widget> anchorBackground;
};
