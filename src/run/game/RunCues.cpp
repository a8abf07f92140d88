#include "run/game/RunCues.h"

#include "engine/scene/Type.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/game/Revive.h"

using namespace engine;

ENGINE_COMPONENT(RunCues);

void RunCues::Describe(Type<RunCues>& type) {
    type.Field("onMenu", &RunCues::onMenu)
        .Field("onIntro", &RunCues::onIntro)
        .Field("onLanding", &RunCues::onLanding)
        .Field("onStumble", &RunCues::onStumble)
        .Field("onTeleport", &RunCues::onTeleport)
        .Field("onHitByTrain", &RunCues::onHitByTrain)
        .Field("onFallIntoWater", &RunCues::onFallIntoWater)
        .Field("onOtherDeath", &RunCues::onOtherDeath)
        .Field("onRevive", &RunCues::onRevive);
}

void RunCues::Created() {
    const Ref<Game> game = Game::Instance();
    game->OnStageMenuSequence.Subscribe(this, [this] { CallAll(onMenu); });
    game->OnIntroRun.Subscribe(this, [this] { CallAll(onIntro); });
    Character::Instance()->OnLanding.Subscribe(this, [this](Ref<Node>) { CallAll(onLanding); });
    Character::Instance()->OnStumble.Subscribe(this, [this](auto&&...) { CallAll(onStumble); });
    Character::Instance()->OnChangeTrack.Subscribe(this, [this](auto) {
        if (Character::Instance()->IsTelehelm()) CallAll(onTeleport);
    });
    game->OnGameOver.Subscribe(this, [this](GameStats&) { CallAll(CueOfDeath()); });
    Revive::Instance()->OnRevive.Subscribe(this, [this] { CallAll(onRevive); });
}

const Bindings& RunCues::CueOfDeath() const {
    switch (Game::Instance()->HitType()) {
        case CharacterTerms::CriticalHitType::MovingTrain: return onHitByTrain;
        case CharacterTerms::CriticalHitType::FallIntoWater: return onFallIntoWater;
        default: return onOtherDeath;
    }
}
