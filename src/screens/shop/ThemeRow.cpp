/*
 * Keeps a row of theme buttons that is refilled rather than rebuilt. `StartRow` hides the theme
 * buttons and colours the plain one, `ShowButton` then brings them back place by place, cloning
 * one only when the row is too short, and `MoveMarkerTo` finds the shown button that reports an
 * index.
 */
#include "screens/shop/ThemeRow.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"

using namespace engine;

void ThemeButton::Describe(Type<ThemeButton>& type) {
    type.Field("_background", &ThemeButton::_background)
        .Field("_icon", &ThemeButton::_icon)
        .Message("ButtonPressed", &ThemeButton::ButtonPressed);
}

void ThemeButton::SetColors(Color bgColor, Color iconColor, int index) {
    _background->color = bgColor;
    _icon->color = iconColor;
    _index = index;
}

void ThemeRow::Created() {
    ListenTo(*plainButton->Get<ThemeButton>());
    AddThemeButton(*firstThemeButton);
    MoveMarkerTo(0);
}

void ThemeRow::StartRow(Color fill, Color icon) {
    HideThemeButtons();
    plainButton->Get<ThemeButton>()->SetColors(fill, icon, 0);
}

ThemeButton& ThemeRow::ShowButton(int place, std::string_view suffix) {
    if (place == std::ssize(_customButtons)) {
        // With the plain button at x 0 and the first theme's at 100, place 1 lands at 100 + 100 *
        // 1 = 200 and its name starts with 2.
        const Vec3 pitch = firstThemeButton->localPosition() - plainButton->localPosition();
        Node& copy = Scene::AddChild(node(), *firstThemeButton);
        copy.setLocalPosition(firstThemeButton->localPosition() + pitch * static_cast<double>(place));
        copy.setName(fmt::format("{}{}", place + 1, suffix));
        AddThemeButton(copy);
    }
    // `at` throws for a place further on than the one just added.
    ThemeButton& button = *_customButtons.at(place);
    button.node().SetActive(true);
    return button;
}

void ThemeRow::MoveMarkerTo(int index) {
    if (!_selectedMarker) return;
    const Ref<Node> button = ButtonFor(index);
    _selectedMarker->SetActive(static_cast<bool>(button));
    if (button) _selectedMarker->setPosition(button->position());
}

void ThemeRow::HideThemeButtons() {
    for (const Ref<ThemeButton>& button : _customButtons) {
        if (button) button->node().SetActive(false);
    }
}

void ThemeRow::AddThemeButton(const Node& button) {
    _customButtons.push_back(button.Get<ThemeButton>());
    ListenTo(*_customButtons.back());
}

Ref<Node> ThemeRow::ButtonFor(int index) const {
    if (index == 0) return plainButton;
    for (const Ref<ThemeButton>& button : _customButtons) {
        // A hidden button keeps the index of an earlier fill, so without the active check the
        // marker could land on a button that nobody sees.
        if (button->node().activeSelf() && button->ThemeIndex() == index) return button->node();
    }
    return {};
}
