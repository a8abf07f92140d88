#pragma once

#include <vector>

#include "run/powerups/CharacterAttachment.h"

class CoinMagnet;
class DoubleScoreMultiplier;
class Helmet;
class SuperShoes;

/// The power-ups that are active on the runner, in the order in which they were first added.
class CharacterAttachmentCollection {
public:
    /// Looks up the scene's four attachments.
    void FindAttachments();

    /// Starts the effect afresh; its set-up runs in the next `Update`.
    void Add(engine::Ref<CharacterAttachment> modifier);
    bool IsActive(engine::Ref<CharacterAttachment> modifier) const;
    /// Adds the helmet if the player owns one and none is active.
    void BoardHelmet();
    bool IsHelmetActive() const;

    /// Steps every effect that is not paused, and drops those that end.
    void Update();

    void PauseInFlypackMode();
    void PauseAll();
    void ResumeAll();
    void ResetAll();
    /// Every effect, paused or not, ends in the next `Update`.
    void StopAll() { EndAll(CharacterAttachment::StopFlag::Stop); }
    void StopAllSilently() { EndAll(CharacterAttachment::StopFlag::StopSilently); }

    engine::Ref<CoinMagnet> coinMagnet;
    engine::Ref<DoubleScoreMultiplier> doubleScoreMultiplier;
    engine::Ref<Helmet> helmet;
    engine::Ref<SuperShoes> superShoes;

private:
    void EndAll(CharacterAttachment::StopFlag flag);

    std::vector<engine::Ref<CharacterAttachment>> modifiers;
};
