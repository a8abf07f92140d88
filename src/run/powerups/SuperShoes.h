/*
 * Declares the super shoes' effect along with the state and events it shows to others.
 */
#pragma once

#include "engine/core/ClassWide.h"
#include "engine/core/Event.h"
#include "presentation/sound/AudioClipInfo.h"
#include "run/powerups/CharacterAttachment.h"

/// Higher jumps, with the long magnet to fetch what they pass over.
class SuperShoes final : public CharacterAttachment {
public:
    static void Describe(engine::Type<SuperShoes>& type);
    static engine::Ref<SuperShoes> Instance();

    engine::Routine RunEffect() override;
    bool ShouldPauseInFlypack() const override { return true; }
    // Lowers only the flag that `LongMagnet::ShouldBeActive` reads; the loop in `RunEffect` goes
    // by `lasts`.
    void StopUse() { isActive = false; }

    engine::Event<> OnSwitchToSuperShoes;
    engine::Event<> SuperShoesOnStop;
    // Raised in each frame of the effect, just after `timeActiveInARow` has grown.
    static inline engine::ClassWide<engine::Event<>> OnSupershoesTimeActiveChange;

    bool isActive = false;
    double timeActiveInARow = 0;

private:
    AudioClipInfo powerDownSound;
};
