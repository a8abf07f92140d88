#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

class TopMenuAnimations;

/// Developer controls that play a clip by its name, or several in a cycle.
class CheckAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<CheckAnimation>& type);

private:
    void Created() override;
    void Step() override;
    void DrawSingle();
    void DrawCycle();
    /// Gives whether to start; stopping it does itself.
    bool DrawButtons(int row, const std::vector<std::string>& clips);
    engine::Routine Cycle(std::vector<std::string> clips);
    void StopPlay();

    /// Found among the node's descendants when it is not set.
    engine::Ref<engine::ClipPlayer> player;
    bool cycles = false;
    std::string clipName = "input";
    std::vector<std::string> clipNames{"name1", "name2"};
    bool clipIsMissing = false;
};

/// Developer controls that fade two players to one of four clips together, or run the front menu's idle scene.
class TestAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<TestAnimation>& type);

private:
    void Step() override;
    void FadeTo(int index);

    std::vector<engine::ClipAsset> clips;
    /// The first is on this node.
    engine::Ref<engine::ClipPlayer> secondPlayer;
    engine::Ref<TopMenuAnimations> menuAnimations;
};
