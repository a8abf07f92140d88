/*
 * Keeps immediate-mode controls alive between frames as ordinary widgets. A call claims the
 * control of its kind whose node stands at the box's top left corner, or makes one from a
 * template, and marks it as wanted. Click and press messages leave flags on the control, which the
 * calls read. The late step then clears the click and the mark, and destroys a control that no
 * call has claimed since the step before.
 */
#include "engine/widgets/Gui.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/TouchRouter.h"

namespace engine {

/// The widgets behind one control. It goes away at the end of the first frame in which nobody asks for it.
class GuiControl final : public Component {
public:
    static void Describe(Type<GuiControl>& type) {
        type.Field("plate", &GuiControl::plate)
            .Field("caption", &GuiControl::caption)
            .Message("OnClick", &GuiControl::OnClick)
            .Message("OnPress", &GuiControl::OnPress);
    }

    Ref<Sprite> plate;
    Ref<Label> caption;
    bool wanted = false;
    bool clicked = false;
    bool held = false;

private:
    void OnClick() { clicked = true; }
    void OnPress(bool isPressed) { held = isPressed; }
    void LateStep() override {
        clicked = false;
        if (!std::exchange(wanted, false)) node().Destroy();
    }
};

ENGINE_COMPONENT(GuiControl);

namespace {

constexpr Color kLit = Color::FromBytes(255, 197, 49);

ClassWide<Ref<Node>> sheet;

/// Made on first use. A unit of it is a pixel.
Node& Sheet() {
    if (!*sheet) sheet = Scene::Load("Prefabs/Gui");
    Node& root = **sheet;
    // With as many units as pixels in the height, one unit is one pixel. Both heights are set on
    // each use, so they follow a change of the display's size.
    root.Get<Root>()->manualHeight = Display::height();
    root.GetInChildren<Camera>()->orthographicSize = Display::height() / 2.0;
    return root;
}

GuiControl& ControlAt(Vec3 corner, std::string_view kind) {
    Node& root = Sheet();
    // The match is exact, so a box whose corner moves gets another control without the old one's
    // state, and two calls with the same corner and kind share one.
    for (const Ref<GuiControl>& control : root.GetAllInChildren<GuiControl>()) {
        if (control->node().localPosition() == corner && control->node().tag() == kind) return *control;
    }
    Node& made = Scene::AddChild(root, *Scene::Template("Prefabs/Gui/" + std::string(kind)));
    made.setName(std::string(kind));
    made.setTag(std::string(kind));
    made.setLocalPosition(corner);
    return *made.Get<GuiControl>();
}

GuiControl& Claim(GuiBox box, std::string_view kind) {
    // A box counts down from the top left, while the root counts up from the middle: in a picture
    // of 800 by 600, (100, 50) becomes (-300, 250).
    GuiControl& control = ControlAt({box.x - Display::width() / 2.0, Display::height() / 2.0 - box.y, 0}, kind);
    control.wanted = true;
    for (const Ref<Widget>& widget : control.node().GetAllInChildren<Widget>()) {
        widget->setWidth(std::max(RoundToInt(box.width), 1));  // 0 would be the widget's own size.
        widget->setHeight(std::max(RoundToInt(box.height), 1));
    }
    return control;
}

bool PressBegan() { return Input::touch() && Input::touch()->phase == TouchPhase::Began; }

}  // namespace

void Gui::Label(GuiBox box, std::string_view text) { Claim(box, "Label").caption->setText(std::string(text)); }

bool Gui::Button(GuiBox box, std::string_view text, Color color) {
    GuiControl& control = Claim(box, "Button");
    control.node().setName(std::string(text));
    control.caption->setText(std::string(text));
    control.plate->color = control.held ? color * kLit : color;
    return control.clicked;
}

int Gui::Choice(GuiBox box, int chosen, std::span<const std::string_view> options) {
    // Each button has a corner of its own and so a control of its own: three options in a width of
    // 300 from x = 10 stand at 10, 110 and 210.
    box.width /= static_cast<double>(options.size());
    for (int option = 0; option < std::ssize(options); ++option, box.x += box.width) {
        if (Button(box, options[option], option == chosen ? kLit : kWhite)) chosen = option;
    }
    return chosen;
}

std::string Gui::TextField(GuiBox box, std::string text) {
    GuiControl& control = Claim(box, "TextField");
    TextInput& input = *control.node().Get<TextInput>();
    // While the input is on, its value wins over the caller's; otherwise the caller's text is
    // written into it.
    if (input.enabled()) {
        text = input.value();
    } else {
        input.setValue(text);
    }
    // This comes after the text is read, so the last edit is still returned in the call that turns
    // the input off.
    if (control.clicked || (PressBegan() && !control.held)) input.SetEnabled(control.clicked);
    control.plate->color = input.enabled() ? kLit : kWhite;
    return text;
}

double Gui::Slider(GuiBox box, double value, double least, double most) {
    GuiControl& control = Claim(box, "Slider");
    if (control.held) {
        // Only x counts: with a box at 100 that is 200 wide, a touch at 150 gives a share of 0.25,
        // which is 2.5 between 0 and 10.
        value = Lerp(least, most, Clamp01((TouchRouter::Instance().touchPosition().x - box.x) / box.width));
    }
    control.plate->fillAmount = InverseLerp(least, most, value);
    return value;
}

}  // namespace engine
