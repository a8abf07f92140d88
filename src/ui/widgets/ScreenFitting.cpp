/*
 * Adapts cameras, nodes, sprites and backgrounds to the display. Each component works alone on its
 * own node or a referenced widget, mostly once at start. The camera clipping and the centring of a
 * label with its sprite can also be called again with other arguments, and the background is
 * resized at every enabling.
 */
#include "ui/widgets/ScreenFitting.h"

#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/options/DeviceInfo.h"
#include "ui/navigator/UIBaseScreen.h"
#include "ui/widgets/Placement.h"

using namespace engine;

namespace {

constexpr int kColumnDesignHeight = 480;
/// The columns' shares of the width of a tall picture.
constexpr double kTallPopupShare = 0.83;
constexpr double kTallScreenShare = 0.9;
constexpr int kPixelsOutsideTheBackground = 84;
constexpr Vec3 kDoubled{2, 2, 1};

void DoubleEnds(Ref<VectorTween> tween) {
    if (!tween) return;
    tween->from *= kDoubled;
    tween->to *= kDoubled;
}

}  // namespace

ENGINE_COMPONENT(UICameraScreenClipping);

void UICameraScreenClipping::CalculateClipping(bool popupSizedClip) {
    const Ref<Camera> camera = node().Get<Camera>();
    if (!camera) return Log::Error("UICameraScreenClipping on {} is not on a camera", node().name());
    // Only reported: the clipping below doesn't use the root.
    if (!NavigatorRoot()) Log::Error("Root is not set in the UIScreenController");

    double share = popupSizedClip ? kTallPopupShare : kTallScreenShare;
    if (!UIBaseScreen::IsOutOfProportion()) {
        // Multiplying before dividing keeps the whole-number result precise. A 640 by 960 display
        // gives 640 * 480 / 960 = 320 units, so a popup takes 265 / 320, about 0.83, of the width.
        const int designWidth = Display::width() * kColumnDesignHeight / Display::height();
        share = static_cast<double>(popupSizedClip ? kPopupWidth : kScreenWidth) / designWidth;
    }
    // Keeps the column centred: a share of 0.9 starts at 0.05.
    camera->viewport.x = 0.5 - share / 2;
    camera->viewport.width = share;
}

ENGINE_COMPONENT(UIScale);

void UIScale::Describe(Type<UIScale>& type) { type.Field("iPadSize", &UIScale::iPadSize); }

void UIScale::Started() {
    if (DeviceInfo::Instance().formFactor != DeviceInfo::FormFactor::iPad) return;
    node().setLocalScale({iPadSize, node().localScale().z});
}

ENGINE_COMPONENT(CenterAnchor);

void CenterAnchor::Describe(Type<CenterAnchor>& type) { type.Field("useY", &CenterAnchor::useY); }

void CenterAnchor::Started() {
    // A manualHeight of 480 puts the node at 240. There must be a Root among its parents.
    if (useY) SetLocalY(node(), node().GetInParents<Root>()->manualHeight * 0.5);
}

ENGINE_COMPONENT(CenterLabelAndSpriteUnit);

void CenterLabelAndSpriteUnit::Describe(Type<CenterLabelAndSpriteUnit>& type) {
    type.Message("CenterUnit", &CenterLabelAndSpriteUnit::CenterUnit);
}

void CenterLabelAndSpriteUnit::CenterUnit(double aditionalOffset) {
    // Bounds 80 wide and no extra offset give x = -20. The whole position is replaced, so y and z
    // become 0.
    node().setLocalPosition({aditionalOffset - WidgetBounds(node()).value_or(Rect{}).size().x / 4, 0, 0});
}

ENGINE_COMPONENT(GenericResolutionSwitchHelper);

void GenericResolutionSwitchHelper::Describe(Type<GenericResolutionSwitchHelper>& type) {
    type.Field("highResName", &GenericResolutionSwitchHelper::highResName);
}

void GenericResolutionSwitchHelper::Started() {
    if (!DeviceInfo::Instance().isHighres) return;
    const Ref<Sprite> sprite = node().Get<Sprite>();
    sprite->setWidth(2 * sprite->width());
    sprite->setHeight(2 * sprite->height());
    sprite->spriteName = highResName;
    // Halving the parent makes up for the doubled width and height. It replaces the parent's
    // scale, so siblings are affected too.
    node().parent()->setLocalScale(kOne / kDoubled);
    // The halved parent would also halve the distance: 30 becomes 60 here and shows as 30 again.
    node().setLocalPosition(node().localPosition() * kDoubled);
    DoubleEnds(node().Get<TweenScale>());
    DoubleEnds(node().Get<TweenPosition>());
}

ENGINE_COMPONENT(UIWidgetResizer);

void UIWidgetResizer::Describe(Type<UIWidgetResizer>& type) {
    type.Field("_anchorBackground", &UIWidgetResizer::anchorBackground);
}

void UIWidgetResizer::Enabled() {
    // The navigator's root comes first; without one, the nearest source is a root among the node's
    // parents.
    const Ref<Root> root = NavigatorRoot() ? NavigatorRoot() : node().GetInParents<Root>();
    if (!root) return Log::Error("UIWidgetResizer on {} finds no UI root", node().name());
    // A manualHeight of 480 leaves 480 - 84 = 396.
    anchorBackground->setHeight(root->manualHeight - kPixelsOutsideTheBackground);
}
