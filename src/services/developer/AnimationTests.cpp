/*
 * Draws two sets of developer controls in each frame and acts on their presses in the same pass.
 * CheckAnimation takes clip names from text fields, checks them against its player, and then plays
 * one clip or starts a routine that cross-fades through the list. Starting, stopping and changing
 * the mode all go through StopPlay, so an old cycle does not run on beneath a new one.
 * TestAnimation keeps to the third grid column.
 */
#include "services/developer/AnimationTests.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Gui.h"
#include "presentation/runner/TopMenuAnimations.h"
#include "services/developer/GuiGrid.h"

using namespace engine;

ENGINE_COMPONENT(CheckAnimation);
ENGINE_COMPONENT(TestAnimation);

namespace {

constexpr std::string_view kModes[] = {"Onlyone", "Recycle"};
constexpr int kShortestCycle = 2;
constexpr int kLongestCycle = 10;
constexpr int kTestClips = 4;

}  // namespace

void CheckAnimation::Describe(Type<CheckAnimation>& type) { type.Field("player", &CheckAnimation::player); }

void CheckAnimation::Created() {
    if (!player) player = node().GetInChildren<ClipPlayer>();
}

void CheckAnimation::Step() {
    const bool wantsCycle = Gui::Choice(GuiCell(0, 0, 2), cycles ? 1 : 0, kModes) == 1;
    // The exchange stores the new mode and gives the old one, so play stops only in the frame
    // where the choice changes.
    if (std::exchange(cycles, wantsCycle) != wantsCycle) StopPlay();
    cycles ? DrawCycle() : DrawSingle();
}

void CheckAnimation::DrawSingle() {
    Gui::Label(GuiCell(0, 1), "Animation Name:");
    clipName = Gui::TextField(GuiCell(1, 1), clipName);
    if (DrawButtons(2, {clipName})) player->Play(clipName);
}

void CheckAnimation::DrawCycle() {
    Gui::Label(GuiCell(0, 1), "Number:");
    const int count =
        RoundToInt(Gui::Slider(GuiCell(1, 1), static_cast<double>(clipNames.size()), kShortestCycle, kLongestCycle));
    while (std::ssize(clipNames) < count) clipNames.push_back(Format("name{0}", clipNames.size()));
    // Shrinking drops the last names for good; moving the slider back up fills in fresh defaults.
    clipNames.resize(count);

    int row = 2;
    for (int index = 0; index < count; ++index, ++row) {
        Gui::Label(GuiCell(0, row), Format("AnimationName_{0} : ", index));
        clipNames[index] = Gui::TextField(GuiCell(1, row), clipNames[index]);
    }
    // With three names the fields take rows 2 to 4, the buttons row 5 and the warning row 6.
    if (DrawButtons(row, clipNames)) StartRoutine(Cycle(clipNames));
}

bool CheckAnimation::DrawButtons(int row, const std::vector<std::string>& clips) {
    const bool starts = Gui::Button(GuiCell(0, row), "StartPlay");
    // The button stands first in the condition because it must be drawn even when `starts` is
    // true. StopPlay also clears the warning, so it has to come before the check below.
    if (Gui::Button(GuiCell(1, row), "StopPlay") || starts) StopPlay();
    if (starts) {
        clipIsMissing = !player || !std::ranges::all_of(clips, [this](auto& name) { return player->HasClip(name); });
    }
    if (clipIsMissing) Gui::Label(GuiCell(0, row + 1, 2), "The Animation has not a animtionClip.");
    return starts && !clipIsMissing;
}

// Takes its own copy of the names, since the text fields go on changing the originals while it
// runs. With two clips, `current` goes 0, 1, 0 and so on until StopPlay ends the routine.
Routine CheckAnimation::Cycle(std::vector<std::string> clips) {
    player->Play(clips.front());
    for (std::size_t current = 0;;) {
        co_await Seconds{player->State(clips[current])->length()};
        current = (current + 1) % clips.size();
        player->CrossFade(clips[current]);
    }
}

void CheckAnimation::StopPlay() {
    StopAllRoutines();
    if (player) player->StopAll();
    clipIsMissing = false;
}

void TestAnimation::Describe(Type<TestAnimation>& type) {
    type.Field("clips", &TestAnimation::clips)
        .Field("secondPlayer", &TestAnimation::secondPlayer)
        .Field("menuAnimations", &TestAnimation::menuAnimations);
}

void TestAnimation::Step() {
    for (int index = 0; index < kTestClips; ++index) {
        if (Gui::Button(GuiCell(2, index), std::to_string(index + 1))) FadeTo(index);
    }
    if (Gui::Button(GuiCell(2, kTestClips), "RandomContinue")) menuAnimations->StartPlayIdleRummagesAnimation();
    if (Gui::Button(GuiCell(2, kTestClips + 1), "StopRandom")) menuAnimations->StopPlayIdleRummagesAnimation();
}

void TestAnimation::FadeTo(int index) {
    // Covers a list with fewer than four clips; the log gives the number on the button, one above
    // the index.
    if (index >= std::ssize(clips)) return Log::Error("{} has no clip {}", node().path(), index + 1);
    node().Get<ClipPlayer>()->CrossFade(clips[index]->name());
    secondPlayer->CrossFade(clips[index]->name());
}
