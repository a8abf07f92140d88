/*
 * Drives the engine directly: frames, touches, keys, text, focus, messages to nodes, the clock and
 * scene loading, plus a JSON description of a node. The table at the end ties command words to
 * handlers, which read their arguments from left to right and report a bad word by throwing Error.
 * Handlers for input queue it first and then call driver.Step, so the game has run on it by the
 * time they return. Focus, send, clock and load step no frame themselves and leave that to a later
 * command.
 */
#include "drive/Driver.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeInfo.h"

namespace drive {
namespace {

using namespace engine;

void StepFrames(Driver& driver, Arguments& arguments, Json&) { driver.Step(arguments.Count()); }

// A gesture is built from several of these commands. Since each steps one frame, down, move and up
// reach the game on separate frames.
void TouchOnce(Driver& driver, Arguments& arguments, Json&) {
    constexpr std::pair<std::string_view, TouchPhase> kPhases[] = {
        {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
    const std::string name = arguments.Word();
    const auto phase = std::ranges::find(kPhases, name, &std::pair<std::string_view, TouchPhase>::first);
    if (phase == std::end(kPhases)) throw Error("A touch is down, move or up");
    // Braces evaluate their items from left to right, so the first number is x and the second y. A
    // call with parentheses would not promise that order.
    Input::QueueTouch(phase->second, Vec2{arguments.Number(), arguments.Number()});
    driver.Step();
}

void PressKey(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const std::optional<Key> key = ParseEnum<Key>(name);
    if (!key) throw Error("Unknown key \"{}\"", name);
    // Press and release get a frame each; queued together, they could both fall into the same
    // frame.
    for (const bool down : {true, false}) {
        Input::QueueKey(*key, down);
        driver.Step();
    }
}

void TypeText(Driver& driver, Arguments& arguments, Json&) {
    Input::QueueText(arguments.Rest());
    driver.Step();
}

void ChangeFocus(Driver&, Arguments& arguments, Json&) {
    const std::string focus = arguments.Word();
    if (focus != "on" && focus != "off") throw Error("Focus is on or off");
    App::SetFocused(focus == "on");
}

void SendMessage(Driver&, Arguments& arguments, Json&) {
    Node& node = NodeAt(arguments.Word());
    const std::string message = arguments.Word();
    // With no words left the message goes out with an empty Argument; otherwise the whole
    // remainder is passed as one text. A false result means that nothing took the message, which
    // is reported as an error.
    if (!node.Send(message, arguments.empty() ? Argument{} : Argument{arguments.Rest()})) {
        throw Error("Nothing active on {} receives \"{}\"", node.path(), message);
    }
}

// The writer fills the local object that it was built on, so the object is returned once its three
// members are set.
Json Placement(Vec3 position, Vec3 rotation, Vec3 scale) {
    Json placement;
    const Writer out{placement};
    out.Member("position").Set(position);
    out.Member("rotation").Set(rotation);
    out.Member("scale").Set(scale);
    return placement;
}

void DescribeNode(Driver&, Arguments& arguments, Json& answer) {
    const Node& node = NodeAt(arguments.Rest());
    Json children = Json::array();
    for (const Ref<Node>& child : node.children()) children.push_back(child->name());
    Json components = Json::array();
    for (const Ref<Component>& component : node.GetAll<Component>()) {
        Json fields = Json::object();
        // The component's own type info writes its fields, so a new component type needs no change
        // here.
        component->typeInfo().Write(component.get(), Writer{fields});
        components.push_back(
            {{"type", component->typeInfo().name}, {"enabled", component->enabled()}, {"fields", fields}});
    }
    // Both placements are given because they differ under a parent that is moved, turned or
    // scaled. Likewise activeSelf can be true while active is false, when a parent is switched
    // off.
    answer["node"] = {{"path", node.path()},
                      {"active", node.activeInHierarchy()},
                      {"activeSelf", node.activeSelf()},
                      {"local", Placement(node.localPosition(), node.localEuler(), node.localScale())},
                      {"world", Placement(node.position(), node.euler(), node.worldScale())},
                      {"children", children},
                      {"components", components}};
}

const Command kCommands[] = {
    {"step", StepFrames},
    {"touch", TouchOnce},
    {"key", PressKey},
    {"type", TypeText},
    {"focus", ChangeFocus},
    {"send", SendMessage},
    {"node", DescribeNode},
    {"quit", [](Driver&, Arguments&, Json&) { App::Quit(); }},
    {"clock", [](Driver&, Arguments& arguments, Json&) { Clock::Advance(arguments.Number()); }},
    {"load", [](Driver&, Arguments& arguments, Json&) { Scene::Load(arguments.Rest()); }},
};

}  // namespace
}  // namespace drive
