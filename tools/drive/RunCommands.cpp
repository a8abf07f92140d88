/*
 * Acts on a run and reports it: swipes, double taps, handing the runner a pickup or power-up, and
 * the "run" section of the state. Gestures start at TouchPlace and go through the input queue, so
 * the game handles them as it does a player's. QueueSwipe stands outside the unnamed namespace
 * because the bot calls it too; it only queues, and its caller must step the frames. Give goes
 * around the queue and works on the game's objects directly.
 */
#include "drive/Driver.h"
#include "drive/Gestures.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeInfo.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "run/states/CharacterState.h"
#include "run/stats/GameStats.h"
#include "world/pickups/IPickup.h"

namespace drive {

using namespace engine;

namespace {

constexpr double kSwipeShare = 0.2;  // Of the picture's width.

/// The middle of the picture, clear of the display's buttons.
Vec2 TouchPlace() { return {Display::width() / 2.0, Display::height() / 2.0}; }

// One touch to a frame, so that DoubleTap's four phases arrive in order over four frames.
void TouchFor(Driver& driver, TouchPhase phase, Vec2 position) {
    Input::QueueTouch(phase, position);
    driver.Step();
}

void SwipeOnce(Driver& driver, Arguments& arguments, Json&) {
    const std::optional<SwipeDir> direction = ParseEnum<SwipeDir>(arguments.Word(), Case::Ignored);
    // None is a valid name of the enum, so parsing lets it through and it has to be refused here,
    // before QueueSwipe uses the value as an index.
    if (!direction || direction == SwipeDir::None) throw Error("A swipe is up, down, left or right");
    QueueSwipe(*direction);
    while (Input::HasQueuedTouches()) driver.Step();
}

void DoubleTap(Driver& driver, Arguments&, Json&) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        TouchFor(driver, phase, TouchPlace());
    }
}

/// The class of the pickup that holds each kind.
constexpr std::pair<PropType, std::string_view> kPickups[] = {
    {PropType::flypack, "FlypackPickup"},
    {PropType::springJump, "SpringJumpPickup"},
    {PropType::supershoes, "SuperShoesPickup"},
    {PropType::coinmagnet, "CoinMagnetPickup"},
    {PropType::chest, "ChestPickup"},
    {PropType::doubleMultiplier, "DoubleScoreMultiplierPickup"},
    {PropType::superchest, "PickupSuperChest"},
    {PropType::letters, "DailyLetterPickup"},
    {PropType::gem, "GemPickup"},
};

/// Has the runner take a copy of one of the track's own pickups.
void TakePickup(PropType kind, Character& character) {
    // The table maps a kind to a class name, which is compared below with the type info of the
    // pickups on the track. A kind without an entry can't be given this way.
    const auto entry = std::ranges::find(kPickups, kind, &std::pair<PropType, std::string_view>::first);
    if (entry == std::end(kPickups)) throw Error("No pickup holds {}", NameOf(kind));
    // Inactive pickups are included because a copy can be made from one that is switched off; the
    // copy is activated below.
    for (const Ref<IPickup>& original : Scene::root().GetAllInChildren<IPickup>(Inactive::Include)) {
        if (original->typeInfo().name != entry->second) continue;
        // Taking a copy leaves the original in its place for the runner to meet later.
        const Ref<IPickup> copy = Scene::Clone(original->node()).Get<IPickup>();
        copy->Activate();
        character.NotifyPickup(copy);
        copy->SetVisible(false);
        // A letter has work to finish after it is taken.
        constexpr double kLingerTime = 3;
        // The lambda holds its own Ref, as the local one is gone by the time it runs. Until then
        // the copy is merely hidden.
        copy->CallAfter("vanish", kLingerTime, [copy] { copy->node().Destroy(); });
        return;
    }
    throw Error("The track has no {}", entry->second);
}

void Give(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const std::optional<PropType> kind = ParseEnum<PropType>(name);
    if (!kind) throw Error("\"{}\" is not a PropType", name);
    // Checked before anything is changed, so a refused command adds nothing to the player's stock.
    const Ref<Game> game = Game::Instance();
    if (!game || !game->IsInGame.Value()) throw Error("No run is under way");

    // Helmet and headstart don't come from a pickup on the track, so they have their own ways in.
    // For the helmet, the stock is raised and boarding allowed before it is asked for.
    if (kind == PropType::helmet) {
        PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, 1);
        game->Attachment().helmet->isAllowed = true;
        game->Attachment().BoardHelmet();
    } else if (kind == PropType::headstart) {
        game->Megaheadstart();
    } else {
        TakePickup(*kind, *game->character);
    }
    // Steps a frame so that the game has run once with the gift before the command returns.
    driver.Step();
}

void DescribeRun(Json& state) {
    const Ref<Game> game = Game::Instance();
    // Without an awakened game the "run" section is left out altogether, so a reader must allow
    // for its absence.
    if (!game || !game->awakeDone) return;
    const GameStats& stats = GameStats::Instance();
    Json powerups = Json::object();
    // The power-ups are keyed by type name, so two of one type would share an entry and the later
    // would remain.
    for (const std::shared_ptr<ActiveProp>& powerup : stats.GetActivePowerups()) {
        powerups[std::string(NameOf(powerup->type))] = powerup->timeLeft;
    }

    const Vec3 position = game->character->node().position();
    const Ref<CharacterState> current = game->characterState();
    state["run"] = {{"inGame", game->IsInGame.Value()},
                    {"dead", game->isDead},
                    {"state", current ? current->typeInfo().name : "none"},
                    {"x", position.x},
                    {"y", position.y},
                    {"z", position.z},
                    {"lane", game->character->TrackIndex()},
                    {"speed", game->currentSpeed},
                    {"score", stats.score()},
                    {"coins", stats.coins()},
                    {"meters", RoundToInt(stats.meters)},
                    {"multiplier", PlayerInfo::Instance().scoreMultiplier()},
                    {"fov", game->characterCamera->camera().fieldOfView},
                    {"powerups", powerups}};
}

const Command kCommands[] = {{"swipe", SwipeOnce}, {"doubletap", DoubleTap}, {"give", Give}};
const StateSection kRunSection{DescribeRun};

}  // namespace

void QueueSwipe(SwipeDir direction) {
    // Indexed by the number of the direction, so the order up, down, left, right must match
    // SwipeDir. Positive y is up.
    constexpr Vec2 kHeadings[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    // Vertical swipes are measured by the width as well, which makes all four equally long: 100 on
    // a picture 500 wide.
    const Vec2 end = TouchPlace() + kHeadings[static_cast<int>(direction)] * (kSwipeShare * Display::width());
    Input::QueueTouch(TouchPhase::Began, TouchPlace());
    Input::QueueTouch(TouchPhase::Moved, end);
    Input::QueueTouch(TouchPhase::Ended, end);
}

}  // namespace drive
