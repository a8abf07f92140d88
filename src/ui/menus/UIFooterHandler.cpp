#include "ui/menus/UIFooterHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "ui/menus/MainScreen.h"
#include "ui/widgets/UIButtonOverlayOff.h"

using namespace engine;

ENGINE_COMPONENT(UIFooterHandler);
ENGINE_COMPONENT(UIFooterLoader);

namespace {

/// Counts from 1.
void Select(int number, const std::vector<Ref<UIButtonOverlayOff>>& buttons) {
    if (number < 1 || number > std::ssize(buttons)) return Log::Info("No button was selected in the footer?");
    buttons[number - 1]->GoToSelectedState();
}

}  // namespace

void UIFooterHandler::Describe(Type<UIFooterHandler>& type) {
    type.Field("back", &UIFooterHandler::back)
        .Field("helm", &UIFooterHandler::helm)
        .Field("character", &UIFooterHandler::character)
        .Field("upgrade", &UIFooterHandler::upgrade)
        .Field("store", &UIFooterHandler::store)
        .Message("OnButtonClick", &UIFooterHandler::OnButtonClick)
        .Message("TapStartGame", &UIFooterHandler::TapStartGame)
        .Message("OpenUpgrader", &UIFooterHandler::OpenUpgrader);
}

void UIFooterHandler::InitButtonType() { store->SetButtonType(UIButtonOverlayOff::ButtonType::Footer_shop); }

void UIFooterHandler::OnButtonClick(int selected) { Select(selected, {character, helm, upgrade, store}); }

void UIFooterHandler::TapStartGame() {
    const Node& screenAnchor = *node().parent()->parent();
    screenAnchor.Find("FrontUI(Clone)")->Get<MainScreen>()->TapStartOnClick();
}

void UIFooterHandler::OpenUpgrader() {
    // TODO: open the character screen's upgrades list.
    Log::Error("The footer can open the upgrades list only on the character screen");
}

void UIFooterLoader::Describe(Type<UIFooterLoader>& type) {
    type.Field("FooterTemplate", &UIFooterLoader::footerTemplate)
        .Field("selectedButton", &UIFooterLoader::selectedButton);
}

void UIFooterLoader::Created() {
    const Ref<UIFooterHandler> footer = Scene::AddChild(node(), *footerTemplate).Get<UIFooterHandler>();
    Select(selectedButton, {footer->character, footer->upgrade, footer->store});
}
