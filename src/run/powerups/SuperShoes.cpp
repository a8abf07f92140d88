/*
 * Runs the super shoes from the start of their timer to its end: higher jumps, the shared long
 * magnet, and events for those who follow the effect.
 */
#include "run/powerups/SuperShoes.h"

#include "engine/scene/Type.h"
#include "run/character/Character.h"
#include "run/powerups/LongMagnet.h"

using namespace engine;

ENGINE_COMPONENT(SuperShoes);

void SuperShoes::Describe(Type<SuperShoes>& type) { type.Field("powerDownSound", &SuperShoes::powerDownSound); }

Ref<SuperShoes> SuperShoes::Instance() { return SceneInstance<SuperShoes>(); }

Routine SuperShoes::RunEffect() {
    const Ref<Character> character = Character::Instance();
    const Ref<LongMagnet> longMagnet = node().Get<LongMagnet>();
    StartTimer(PropType::supershoes);
    character->SetIsJumpingHigher(true);
    character->RecoverFromStumble();
    isActive = true;
    longMagnet->Activate();
    OnSwitchToSuperShoes.Raise();

    while (lasts()) {
        timeActiveInARow += Time::delta();
        OnSupershoesTimeActiveChange->Raise();
        co_await NextFrame{};
    }

    // Must come before `DeactivateUnlessNeeded`, which reads this flag through `ShouldBeActive`
    // and would otherwise leave the magnet on.
    isActive = false;
    timeActiveInARow = 0;
    longMagnet->DeactivateUnlessNeeded();
    PlayIfTimeRanOut(powerDownSound);
    character->SetIsJumpingHigher(false);
    SuperShoesOnStop.Raise();
}
