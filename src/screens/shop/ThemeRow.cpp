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
    ListenTo(*plainButton);
    _customButtons = {ListenTo(*firstThemeButton)};
    MoveMarkerTo(0);
}

void ThemeRow::StartRow() {
    HideThemeButtons();
    plainButton->Get<ThemeButton>()->SetColors(kPlainFill, kPlainIcon, 0);
}

ThemeButton& ThemeRow::ShowButton(int place, std::string_view suffix) {
    if (place == std::ssize(_customButtons)) {
        const Vec3 pitch = firstThemeButton->localPosition() - plainButton->localPosition();
        Node& copy = Scene::AddChild(node(), *firstThemeButton);
        copy.setLocalPosition(firstThemeButton->localPosition() + pitch * static_cast<double>(place));
        copy.setName(fmt::format("{}{}", place + 1, suffix));
        _customButtons.push_back(ListenTo(copy));
    }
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

Ref<ThemeButton> ThemeRow::ListenTo(const Node& button) {
    const Ref<ThemeButton> themeButton = button.Get<ThemeButton>();
    themeButton->OnPress.Subscribe(this, &ThemeRow::Pressed);
    return themeButton;
}

Ref<Node> ThemeRow::ButtonFor(int index) const {
    if (index == 0) return plainButton;
    for (const Ref<ThemeButton>& button : _customButtons) {
        if (button->node().activeSelf() && button->ThemeIndex() == index) return button->node();
    }
    return {};
}
