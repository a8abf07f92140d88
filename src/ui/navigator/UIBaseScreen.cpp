/*
 * Gives screens and popups their life cycle: `Init` clones extra elements, `Show` activates the
 * node and builds the footer once, and `Hide` deactivates the node. `shown` is kept apart from the
 * node's own state, because a popup that is fading out is still active but no longer counts as
 * shown. The fade runs in `leaving`, which `Appear` stops, so an old fade cannot hide a screen
 * that has been shown again.
 */
#include "ui/navigator/UIBaseScreen.h"

#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Layout.h"
#include "ui/coinbox/CoinBoxSizer.h"
#include "ui/menus/UIFooterHandler.h"

using namespace engine;

ENGINE_COMPONENT(UIBaseScreen);

namespace {

constexpr std::string_view kCoinBox = "Prefabs/DynamicLoad/CoinboxQuick";
constexpr double kLoweredCoinBoxOffset = -120;
constexpr double kTallestUsualProportion = 1.5;

}  // namespace

void UIBaseScreen::Describe(Type<UIBaseScreen>& type) {
    type.Field("dynamicallyLoadedElements", &UIBaseScreen::dynamicallyLoadedElements)
        .Field("FooterTemplate", &UIBaseScreen::FooterTemplate);
}

// A display 1000 wide counts from a height of 1501; exactly 1500 does not.
bool UIBaseScreen::IsOutOfProportion() { return Display::height() > Display::width() * kTallestUsualProportion; }

void UIBaseScreen::Init() {
    for (const Ref<Node>& element : dynamicallyLoadedElements) Scene::AddChild(node(), *element);
}

void UIBaseScreen::Show() {
    Appear();
    // The flag is set before `InitFooter` runs, so a nested `Show` builds no second footer.
    // `nofootshow` leaves the flag alone, and a later `Show` still builds one.
    if (!std::exchange(footerInited, true)) InitFooter();
}

void UIBaseScreen::nofootshow() { Appear(); }

void UIBaseScreen::Hide() {
    node().SetActive(false);
    shown = false;
}

void UIBaseScreen::InitFooter() {
    if (!FooterTemplate) return;
    footerHandler = Scene::AddChild(node(), *FooterTemplate).Get<UIFooterHandler>();
    footerHandler->InitButtonType();
}

void UIBaseScreen::HideAfter(Routine fade) {
    shown = false;
    leaving.Stop();
    leaving = StartRoutine(FadeThenHide(std::move(fade)));
}

Ref<Node> UIBaseScreen::InitializeCoinbox(bool fundsEnabled, bool coinsEnabled, bool keysEnabled, double xOffset,
                                          double yOffset, double zOffset, bool move) {
    const Ref<Node> original = Scene::Template(kCoinBox);
    // Checked on the template, so that a failure leaves no half-built box behind. The clone's
    // parts are used below without another check.
    if (!original || !original->GetInChildren<CoinBoxSizer>() || !original->Get<Anchor>()) {
        Log::Error("\"{}\" is missing, or lacks its CoinBoxSizer or its Anchor", kCoinBox);
        return {};
    }
    Node& box = Scene::AddChild(node(), *original);
    box.GetInChildren<CoinBoxSizer>()->Init(fundsEnabled, coinsEnabled, keysEnabled, xOffset, yOffset, zOffset);
    if (move) {
        box.Get<Anchor>()->pixelOffset.y = kLoweredCoinBoxOffset;
        box.Get<Anchor>()->SetEnabled(true);
    }
    return box;
}

Routine UIBaseScreen::FadeThenHide(Routine fade) {
    co_await fade;
    // The qualified call goes past any override. An override that uses `HideAfter` would otherwise
    // start a new fade here and never get hidden.
    UIBaseScreen::Hide();
}

void UIBaseScreen::Appear() {
    leaving.Stop();
    shown = true;
    node().SetActive(true);
}
