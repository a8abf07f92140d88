/*
 * Turns a style into the overlay's colour type and state, and switches between alternative looks.
 */
#include "screens/shop/SelectButtonStyle.h"

#include "ui/widgets/UIButtonOverlayOff.h"

using namespace engine;

void Paint(Node& button, SelectButtonStyle style) {
    UIButtonOverlayOff& overlay = *button.Get<UIButtonOverlayOff>();
    overlay.SetButtonType(style == SelectButtonStyle::Blue ? ButtonColorType::Tertiary : ButtonColorType::Primary);
    switch (style) {
        case SelectButtonStyle::Green: return overlay.GoToNormalState();
        case SelectButtonStyle::Blue: return overlay.GoToSelectedState();
        case SelectButtonStyle::Gray: return overlay.GoToNotAvailableState();
    }
}

void ShowOnly(Ref<Node> shown, std::initializer_list<Ref<Node>> looks) {
    // Every look is dereferenced, so none may be empty. A `shown` that is not among `looks` stays
    // as it was, while all of them go off.
    for (const Ref<Node>& look : looks) look->SetActive(look == shown);
}
