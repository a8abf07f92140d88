#pragma once

#include "engine/scene/Component.h"

class UIButtonOverlayOff;

/// The row of buttons at the foot of a menu screen. Its node must be a direct child of the screen's.
class UIFooterHandler final : public engine::Component {
public:
    static void Describe(engine::Type<UIFooterHandler>& type);

    void InitButtonType();
    /// Shows a button as selected: 1 characters, 2 helmets, 3 upgrades, 4 store.
    void OnButtonClick(int selected);
    void TapStartGame();
    /// Opens the upgrades list inside the character screen.
    void OpenUpgrader();

    /// Optional.
    engine::Ref<UIButtonOverlayOff> back;
    engine::Ref<UIButtonOverlayOff> helm;
    engine::Ref<UIButtonOverlayOff> character;
    engine::Ref<UIButtonOverlayOff> upgrade;
    engine::Ref<UIButtonOverlayOff> store;

private:
    void Enabled() override { SelectOwnButton(); }
    void SelectOwnButton();

    /// The button of the screen that holds the footer, numbered as for `OnButtonClick`; 0 for none.
    int ownButton = 0;
};

/// Gives the screen on whose root it sits a footer, with one button selected.
class UIFooterLoader final : public engine::Component {
public:
    static void Describe(engine::Type<UIFooterLoader>& type);

private:
    void Created() override;

    engine::Ref<engine::Node> footerTemplate;
    /// 1 characters, 2 upgrades, 3 store.
    int selectedButton = 0;
};
