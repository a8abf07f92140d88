/*
 * Holds small developer components that share nothing but the grid and a few constants. Some act
 * on messages, changing the ranking's week or handing out tokens in the player's profile; others
 * write to the log as their node is started, stepped or disabled. AudioTest plays a sound from a
 * message or its own button.
 */
#include "services/developer/SmallTests.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/utility/Records.h"
#include "services/developer/GuiGrid.h"

using namespace engine;

ENGINE_COMPONENT(TestRank);
ENGINE_COMPONENT(TextBossAnimation);
ENGINE_COMPONENT(StackTrace);
ENGINE_COMPONENT(TimedLogTest);
ENGINE_COMPONENT(ResetPlayerInfo);
ENGINE_COMPONENT(AudioTest);

namespace {

constexpr int kTokensPerCall = 5;
constexpr std::string_view kTimedRoutine = "TimedLogRoutine";
constexpr double kRoutineSeconds = 5;
constexpr double kSecondsUntilStop = 10;
// Works out at 362 across and 300 down, 172 by 36 in size. TestAnimation's buttons in this column
// end at row 5.
constexpr GuiBox kPlayButton = GuiCell(2, 7);

}  // namespace

void TestRank::Describe(Type<TestRank>& type) {
    type.Field("isTestRank", &TestRank::isTestRank)
        .Field("regetMedals", &TestRank::regetMedals)
        .Field("weekString", &TestRank::weekString)
        .Message("ForceResetWeekString", &TestRank::ForceResetWeekString);
}

void TestRank::Created() {
    // Later instances leave the reference alone while it is set.
    if (!*first) first = this;
}

void TestRank::ForceResetWeekString() {
    TopRunData& ranking = PlayerInfo::Instance().topRunData();
    if (regetMedals) ranking.SetWeekString(std::string(Constants::kStartWeekString));
    // Comes second, so with both flags set `weekString` wins over the start week.
    if (isTestRank) ranking.SetWeekString(weekString);
}

void TextBossAnimation::Describe(Type<TextBossAnimation>& type) {
    type.Message("GetSymbol", &TextBossAnimation::GetSymbol);
}

void TextBossAnimation::GetSymbol() {
    PlayerInfo::Instance().CollectSymbol(Characters::CharacterType::rocco, kTokensPerCall);
}

void StackTrace::Disabled() { Log::Info("I was disabled!!"); }

void TimedLogTest::Started() {
    StartRoutine(kTimedRoutine, TimedLogRoutine());
    // The routine waits 5 seconds and this call comes at 10, so the routine has normally ended and
    // Stop finds nothing to end. Step logs in each frame throughout, before and after.
    CallAfter("Stop", kSecondsUntilStop, [this] { Stop(); });
}

void TimedLogTest::Step() { Log::Info("Running {}", kTimedRoutine); }

Routine TimedLogTest::TimedLogRoutine() {
    Log::Info("{} starts", kTimedRoutine);
    co_await Seconds{kRoutineSeconds};
    Log::Info("{} ends", kTimedRoutine);
}

void TimedLogTest::Stop() {
    Log::Info("Stop");
    StopRoutine(kTimedRoutine);
}

void AudioTest::Describe(Type<AudioTest>& type) { type.Message("Play", &AudioTest::Play); }

void AudioTest::Play() { node().Get<AudioSource>()->Play(); }

void AudioTest::Step() {
    if (Gui::Button(kPlayButton, "Play")) Play();
}
