/*
 * Keeps the active moving coins in a class-wide list, so that ActivateAutoPilot can reach them
 * without an instance. Each activation starts from the position recorded at creation.
 */
#include "world/coins/MovingCoin.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(MovingCoin);

void MovingCoin::Describe(Type<MovingCoin>& type) { type.Base<Oncoming>(); }

void MovingCoin::Created() {
    originePos = node().localPosition();
    Prepare("No coin child");
}

void MovingCoin::OnActivate() {
    activecoins->emplace_back(this);
    node().setLocalPosition(originePos);
    Oncoming::OnActivate();
}

void MovingCoin::OnDeactivate() {
    std::erase(*activecoins, Ref<MovingCoin>{this});
    Oncoming::OnDeactivate();
}

void MovingCoin::ActivateAutoPilot() {
    for (const Ref<MovingCoin>& coin : *activecoins) {
        // Affects only coins active and near enough at the moment of the call.
        if (coin->DistanceAhead() < kAutoPilotActivationDistance) coin->autoPilot = true;
    }
}
