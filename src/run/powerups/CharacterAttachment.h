#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "run/RunRecords.h"

struct AudioClipInfo;

/// A timed power-up that rides on the runner. Its effect is one routine, which `CharacterAttachmentCollection` steps:
/// it sets up, lasts until its time is up or it is told to stop, and tears down.
class CharacterAttachment : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(StopFlag, None, Stop, StopSilently)

    virtual engine::Routine RunEffect();
    virtual void Pause() { isPaused = true; }
    /// Called when it is started again while running; the earlier effect is dropped without its tear-down.
    virtual void Reset() {}
    virtual void Resume() { isPaused = false; }
    virtual bool ShouldPauseInFlypack() const { return false; }

    const engine::Routine& Current() const { return current; }
    void SetCurrent(engine::Routine effect) { current = std::move(effect); }
    bool IsPaused() const { return isPaused; }
    StopFlag Stop() const { return stop; }
    void SetStop(StopFlag flag) { stop = flag; }

    std::shared_ptr<ActiveProp> Powerup;

protected:
    /// Counts a power-up taken from the track, and starts its timer.
    void StartTimer(PropType kind);
    bool lasts() const { return Powerup->timeLeft > 0 && stop == StopFlag::None; }
    void PlayIfTimeRanOut(const AudioClipInfo& sound) const;

    /// The stop came from the run's own end, so the effect must not outlast its next step.
    bool runIsOver = false;

private:
    friend class CharacterAttachmentCollection;

    engine::Routine current;
    StopFlag stop = StopFlag::None;
    bool isPaused = false;
};
