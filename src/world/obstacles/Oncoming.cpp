/*
 * Moves a child model against its own node, from the runner's distance while he runs and from
 * elapsed time once the autopilot is on. Prepare has to succeed first, since it sets the traveller
 * that Travel moves.
 */
#include "world/obstacles/Oncoming.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Type.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

using namespace engine;

namespace {

constexpr Vec3 kWaitingPlace{0, -200, 0};

}  // namespace

void Oncoming::Describe(Type<Oncoming>& type) { type.Field("speed", &Oncoming::speed); }

double Oncoming::RunnerZ() { return Character::Instance()->node().position().z; }

double Oncoming::DistanceAhead() const { return node().position().z - RunnerZ(); }

bool Oncoming::Prepare(std::string_view noChildMessage) {
    SetEnabled(false);
    if (!Game::Instance()) return false;
    if (node().childCount() == 0) {
        Log::Error("{}", noChildMessage);
        return false;
    }
    traveller = node().child(0);
    traveller->setLocalPosition(kWaitingPlace);
    TrackContent::Created();
    return true;
}

void Oncoming::OnActivate() {
    SetEnabled(true);
    autoPilot = false;
    Travel();
}

void Oncoming::OnDeactivate() { SetEnabled(false); }

void Oncoming::Travel() {
    if (autoPilot) {
        const double stride = Time::delta() * Game::Instance()->currentSpeed * speed;
        traveller->setPosition(traveller->position() - kForward * stride);
    } else {
        // The place follows from the distance alone, so no error builds up between frames. At
        // speed 1, a node 100 ahead puts the child 100 beyond it, and at distance 0 the two
        // coincide.
        traveller->setLocalPosition(kForward * DistanceAhead() * speed);
    }
}
