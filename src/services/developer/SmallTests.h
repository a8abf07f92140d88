#pragma once

#include <string>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

/// Sets the ranking's week, as if the stored data were of another one.
class TestRank final : public engine::Component {
public:
    static void Describe(engine::Type<TestRank>& type);
    /// The first that was created.
    static engine::Ref<TestRank> Instance() { return *first; }

    /// Leaves the profile unmarked, so that the change is saved only along with a real one.
    void ForceResetWeekString();

    bool isTestRank = false;
    bool regetMedals = false;
    std::string weekString;

private:
    void Created() override;

    static inline engine::ClassWide<engine::Ref<TestRank>> first;
};

/// Hands out character tokens.
class TextBossAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<TextBossAnimation>& type);

    void GetSymbol();
};

/// Tells when its node is switched off. A debugger finds the culprit with a breakpoint on `Disabled`; it raises no trap
/// itself, since without a debugger that would end the process.
class StackTrace final : public engine::Component {
    void Disabled() override;
};

/// Shows in the log how a routine, a delayed call and the frames interleave.
class TimedLogTest final : public engine::Component {
    void Started() override;
    void Step() override;
    engine::Routine TimedLogRoutine();
    void Stop();
};

/// A marker, with no behaviour.
class ResetPlayerInfo final : public engine::Component {};

/// A developer button that plays the audio source on its node.
class AudioTest final : public engine::Component {
public:
    static void Describe(engine::Type<AudioTest>& type);

    void Play();

private:
    void Step() override;
};
