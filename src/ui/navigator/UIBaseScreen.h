#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class UIFooterHandler;

/// The root of every screen and popup. The navigator loads it, calls `Init` once, and from then on only shows and
/// hides it. An override calls the operation that it overrides.
class UIBaseScreen : public engine::Component {
public:
    static void Describe(engine::Type<UIBaseScreen>& type);
    /// Whether the picture is taller than 3 by 2.
    static bool IsOutOfProportion();

    virtual void Init();
    /// May be called on a screen that is shown already. The first call builds the footer.
    virtual void Show();
    /// `Show` without the footer.
    virtual void nofootshow();
    virtual void Hide();
    /// A shown popup gains the focus at the head of the queue, and loses it behind the head.
    virtual void GainFocus() {}
    virtual void LooseFocus() {}
    virtual void InitFooter();

    /// From `Show` until `Hide` or the start of a fade-out.
    bool isActive() const { return shown; }
    /// The popup that this one was pushed in front of.
    const std::string& parentScreen() const { return coveredPopup; }
    void setParentScreen(std::string name) { coveredPopup = std::move(name); }

    /// Templates, cloned as children by `Init`.
    std::vector<engine::Ref<engine::Node>> dynamicallyLoadedElements;
    /// Empty for a screen without a footer.
    engine::Ref<engine::Node> FooterTemplate;

protected:
    /// For an override of `Hide` that leaves gently: runs `fade` and then hides. The popup counts as hidden at once,
    /// and showing it again cancels the fade.
    void HideAfter(engine::Routine fade);

    /// Adds the coin and key counters, and gives their node. `move` lowers them below a title bar.
    engine::Ref<engine::Node> InitializeCoinbox(bool fundsEnabled, bool coinsEnabled, bool keysEnabled, double xOffset,
                                                double yOffset, double zOffset, bool move);

    engine::Ref<UIFooterHandler> footerHandler;

private:
    engine::Routine FadeThenHide(engine::Routine fade);
    void Appear();

    engine::Routine leaving;
    std::string coveredPopup;
    bool footerInited = false;
    bool shown = false;
};
