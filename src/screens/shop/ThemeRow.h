#pragma once

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// One look that a character or a helmet can have. It reports the look's index, which is 0 for the plain one.
class ThemeButton : public engine::Component {
public:
    static void Describe(engine::Type<ThemeButton>& type);

    void SetColors(engine::Color bgColor, engine::Color iconColor, int index);
    int ThemeIndex() const { return _index; }
    void ButtonPressed() { OnPress.Raise(_index); }

    template <class Owner, class Method>
    void AddOnPressListener(Owner* owner, Method method) {
        OnPress.Subscribe(owner, method);
    }
    template <class Owner, class Method>
    void RemoveOnPressListener(Owner* owner, Method method) {
        OnPress.Unsubscribe(owner, method);
    }

    engine::Event<int> OnPress;

protected:
    engine::Ref<engine::Sprite> _icon;

private:
    engine::Ref<engine::Sprite> _background;
    int _index = 0;
};

/// A row of `ThemeButton`s with a marker on one. Two are authored, the plain look's and the first theme's; further
/// ones are copies of the second, made when needed and spaced alike.
class ThemeRow : public engine::Component {
public:
    /// The places in `themes` in the order of a member; equals keep their order.
    template <class Theme, class Rank>
    static std::vector<int> SortThemes(const std::vector<Theme>& themes, Rank Theme::*rank) {
        std::vector<int> places(themes.size());
        std::iota(places.begin(), places.end(), 0);
        std::ranges::stable_sort(places, {}, [&](int place) { return themes[place].*rank; });
        return places;
    }

protected:
    void Created() override;
    virtual void ListenTo(ThemeButton& button) = 0;

    /// Leaves only the plain look's button, in these colours.
    void StartRow(engine::Color fill, engine::Color icon);
    /// The theme button at that place, which is at most one beyond those there are. A new one is named by its number
    /// and `suffix`.
    ThemeButton& ShowButton(int place, std::string_view suffix);
    /// Hides the marker when no shown button reports `index`.
    void MoveMarkerTo(int index);

    engine::Ref<engine::Node> plainButton;
    engine::Ref<engine::Node> firstThemeButton;
    engine::Ref<engine::Node> _selectedMarker;
    std::vector<engine::Ref<ThemeButton>> _customButtons;

private:
    void Disabled() override { HideThemeButtons(); }
    void HideThemeButtons();
    void AddThemeButton(const engine::Node& button);
    engine::Ref<engine::Node> ButtonFor(int index) const;
};
