#pragma once

#include <string>

#include "ui/navigator/Buttons.h"
#include "ui/navigator/UIBaseScreen.h"

class UIButtonOverlayOff;

namespace engine {
class Label;
class Widget;
}  // namespace engine

/// Explains the mystery box: at once over the quick upgrades popup, and elsewhere in its turn.
class DescriptionButtonHelper final : public UIBasicButton {
public:
    static void Describe(engine::Type<DescriptionButtonHelper>& type);
    void Send() override;
};

/// Leaves the helmet popup for the quick store, and comes back to it afterwards.
class ForceCoinScreenButton final : public engine::Component {
public:
    static void Describe(engine::Type<ForceCoinScreenButton>& type);
    void OnClick();
};

/// Opens a popup on every third tap.
class HiddenSecretButton final : public UIBaseScreen {
public:
    static void Describe(engine::Type<HiddenSecretButton>& type);
    void OnClick();

private:
    std::string functionName = "SecretPopup";
    int tabs = 0;
};

class BragButtonHelper final : public engine::Component {
public:
    static void Describe(engine::Type<BragButtonHelper>& type);
    void EnableButton();
    void DisableButton();

    bool buttonEnabled = false;

private:
    UIButtonOverlayOff& look();

    /// That of its own node when not set.
    engine::Ref<UIButtonOverlayOff> uiButtonOverlayOff;
};

/// Asks whether to brag.
class UIPreBragPopupHelper final : public UIBaseScreen {
public:
    static void Describe(engine::Type<UIPreBragPopupHelper>& type);
    void BragClicked();
    void CloseClicked();

    engine::Ref<engine::Label> description;
};

/// A screen with a backdrop that can be switched by itself.
class ShopBackgroundScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<ShopBackgroundScreen>& type);
    void Show() override;
    void Hide() override;
    void ShowBackground();
    void HideBackground();

private:
    engine::Ref<engine::Widget> background;
};

/// Holds the two forms of the button under a list of friends.
class CrewBottomButtonHelper final : public engine::Component {
public:
    static void Describe(engine::Type<CrewBottomButtonHelper>& type);

    engine::Ref<engine::Node> loginTemplate;
    engine::Ref<engine::Node> collectAllTemplate;
};
