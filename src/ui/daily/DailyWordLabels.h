#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/utility/IntMask.h"

namespace engine {
class Label;
}

/// Spells the daily word in the label on its node, with the collected letters lit.
class DailyChallengeColorChanger final : public engine::Component {
public:
    static void Describe(engine::Type<DailyChallengeColorChanger>& type);

private:
    void Enabled() override { UpdateDailyWord(); }
    void Step() override { UpdateDailyWord(); }
    void UpdateDailyWord();
    std::string Spell(engine::Color collected, engine::Color missing) const;

    engine::Ref<engine::Label> shadowLabel;
    engine::Color MyColorActive;
    engine::Color MyColorInactive;
    engine::Color shadowColorActive;
    engine::Color shadowColorInactive;
    /// As last drawn.
    std::string word;
    IntMask mask;
};

/// Counts down to the daily word's end, leaving out whole days.
class UIDailyTimer final : public engine::Component {
public:
    static void Describe(engine::Type<UIDailyTimer>& type);

private:
    void Step() override;
    void AppPaused(bool paused) override;

    engine::Ref<engine::Label> timerLabel;
    std::string prefix;
    std::optional<std::int64_t> totalSeconds;
    /// The app has been away, so a word that has run out should be asked for again.
    bool doARefresh = false;
};

/// The countdown's caption, which changes once the word is complete.
class UIDailyTimerLabel final : public engine::Component {
    void Enabled() override;

    std::optional<std::string> baseText;
};
