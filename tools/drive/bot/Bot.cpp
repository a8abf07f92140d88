/*
 * Lets the bot play a run, one decision at a time. On a planning frame, Play gathers the course
 * ahead, the runner's body and abilities, hands them to FindWay and queues the swipe it gets back.
 * Play must be called once before each driver.Step, as Autoplay does, because speeds are worked
 * out from the position one frame earlier.
 */
#include "drive/bot/Bot.h"

#include <algorithm>

#include "drive/Driver.h"
#include "drive/Gestures.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace drive {
namespace {

using namespace engine;

constexpr double kSightDistance = 480;
// Sight grows with speed up to the distance above: at a speed of 100 it is 220, and from about 218
// on it stays at 480.
constexpr double kSightSeconds = 2.2;
constexpr double kFlightLaneChangeLength = 60;

void Autoplay(Driver& driver, Arguments& arguments, Json& answer) {
    const int frames = arguments.Count();
    const Ref<Game> game = Game::Instance();
    if (!game || !game->IsInGame.Value()) throw Error("No run is in progress");
    int played = 0;
    for (; played < frames && !game->isDead; ++played) {
        ProcessInstance<Bot>().Play();
        driver.Step();
    }
    // Less than the number asked for if the runner died on the way.
    answer["frames"] = played;
}

const Command kAutoplay{"autoplay", Autoplay};

}  // namespace

void Bot::Play() {
    // After frames that it did not watch, it begins afresh.
    if (Time::frame() != nextFrame) *this = {};
    // A gap in the frames, or a second call within one frame, fails the test above and clears what
    // the bot remembers.
    nextFrame = Time::frame() + 1;

    const Vec3 position = Character::Instance()->node().position();
    // False on the first call after a reset. SeeBody and SeeAbilities rely on this, since they
    // read lastPosition without testing it.
    const bool moving = lastPosition && position.z > lastPosition->z;
    ++framesSinceRoll;
    // The countdown comes first in the condition so that it runs on every call, whatever the other
    // tests say.
    if (--framesToWait <= 0 && moving && Game::Instance()->characterState() && !Input::HasQueuedTouches()) {
        const Abilities abilities = SeeAbilities(position);
        const double endZ = position.z + std::min(kSightDistance, abilities.speed * kSightSeconds);
        const Course course =
            Course::Between(position.z - kLaneWidth, endZ + abilities.speed * kFramesPerTurn * Time::kStep);
        // Set before planning, because Swipe replaces it with a longer wait.
        framesToWait = kFramesPerTurn;
        const Plan plan = FindWay(course, SeeBody(position), abilities, endZ);
        if (plan.swipe) Swipe(*plan.swipe);
    }
    lastPosition = position;
}

// Lanes are -1, 0 and 1: an x of 0.6 lane widths rounds to 1, and 1.7 rounds to 2 and is clamped
// to 1.
Body Bot::SeeBody(Vec3 position) const {
    const bool grounded = Character::Instance()->characterController->isGrounded();
    return {.position = position,
            .lane = std::clamp(RoundToInt(position.x / kLaneWidth), -1, 1),
            .verticalSpeed = grounded ? 0 : (position.y - lastPosition->y) / Time::kStep,
            .grounded = grounded,
            .framesSinceRoll = framesSinceRoll,
            .rolling = Character::Instance()->IsRolling()};
}

Abilities Bot::SeeAbilities(Vec3 position) const {
    const Game& game = *Game::Instance();
    const Character& runner = *Character::Instance();
    if (game.IsInFlight()) {
        // Takes the measured speed when it is higher than the game's own figure, so that sight
        // isn't too short in flight.
        const double speed = std::max(game.currentSpeed, (position.z - lastPosition->z) / Time::kStep);
        return {.speed = speed, .laneChangeLength = kFlightLaneChangeLength, .flying = true};
    }
    return {.speed = game.currentSpeed,
            .jumpHeight = runner.IsJumpingHigher() ? runner.jumpHeightSuperShoes : runner.jumpHeightNormal};
}

void Bot::Swipe(SwipeDir direction) {
    QueueSwipe(direction);
    framesToWait = kFramesPerTurn * kTurnsBetweenSwipes;
    if (direction == SwipeDir::Down) framesSinceRoll = 0;
}

}  // namespace drive
