/*
 * Taps a widget by its node path and lists the visible labels and reachable buttons in the state.
 * The listed paths are full ones, from which a caller can choose what to tap.
 */
#include "drive/Driver.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Survey.h"

namespace drive {
namespace {

using namespace engine;

void Tap(Driver& driver, Arguments& arguments, Json&) {
    const Node& node = NodeAt(arguments.Rest());
    if (!node.activeInHierarchy()) throw Error("{} is not active", node.path());
    // Empty for a node that has no place on the screen, which is refused rather than tapped at a
    // made-up point.
    const std::optional<Vec2> center = ScreenCenter(node);
    if (!center) throw Error("{} is no part of the interface", node.path());
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::QueueTouch(phase, *center);
        driver.Step();
    }
}

void ListWidgets(Json& state) {
    state["labels"] = VisibleLabels();
    state["buttons"] = Json::array();
    for (const Ref<Node>& button : ReachableButtons()) state["buttons"].push_back(button->path());
}

const Command kTap{"tap", Tap};
const StateSection kWidgets{ListWidgets};

}  // namespace
}  // namespace drive
