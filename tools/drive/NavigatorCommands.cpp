/*
 * Waits for screens and popups, opens them by name, and reports the navigator's stacks and the
 * player's profile as sections of the state. IsShowing is the shared test: StepUntil repeats it
 * between frames, and Open uses it to confirm its push. A navigator that doesn't exist yet counts
 * as showing nothing.
 */
#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/startup/LoadScene.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIBaseScreen.h"
#include "ui/navigator/UIScreenController.h"

namespace drive {
namespace {

using namespace engine;

constexpr int kDefaultPatience = 1200;

// A screen counts only on top of the stack. A popup must be queued, built and active, since one
// that waits behind another is in the queue without being seen.
bool IsShowing(const std::string& name) {
    const Ref<UIScreenController> navigator = UIScreenController::Instance();
    if (!navigator) return false;
    if (navigator->GetTopScreenName() == name) return true;
    const Ref<UIBaseScreen> popup = navigator->GetScreenFromCache(name);
    return navigator->IsPopupAlreadyQueued(name) && popup && popup->isActive();
}

/// What shows behind the loading screen can't be touched yet.
bool IsLoading() { return static_cast<bool>(Scene::FindFirst<LoadScene>()); }

void StepUntil(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const int patience = arguments.empty() ? kDefaultPatience : arguments.Count();
    // The test comes before the step, so a name that already shows costs no frames. With a
    // patience of 3 it steps three times and looks a fourth time before giving up.
    for (int frame = 0; !IsShowing(name) || IsLoading(); ++frame) {
        if (frame == patience) throw Error("\"{}\" did not show within {} frames", name, patience);
        driver.Step();
    }
}

void Open(Driver&, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const Ref<UIScreenController> navigator = UIScreenController::Instance();
    if (!navigator) throw Error("The navigator has not been loaded yet");
    // Looking for the template first tells screens from popups and turns an unknown name into an
    // error before anything is pushed. Screens are tried first, so they win if both folders hold
    // the name.
    if (Scene::Template(screen_names::kScreenFolder + name)) {
        navigator->PushScreen(name);
    } else if (Scene::Template(screen_names::kPopupFolder + name)) {
        navigator->PushPopup(name);
    } else {
        throw Error("There is no screen or popup \"{}\"", name);
    }
    // No frame is stepped in between, so the push has to show its result at once.
    if (!IsShowing(name)) throw Error("\"{}\" did not open", name);
}

void DescribeNavigator(Json& state) {
    const Ref<UIScreenController> navigator = UIScreenController::Instance();
    // Empty arrays keep both keys in the state before the navigator is loaded, so a reader needn't
    // test for them.
    state["screens"] = navigator ? Json(navigator->screenStack()) : Json::array();
    state["popups"] = navigator ? Json(navigator->popupQueue()) : Json::array();
}

void DescribeProfile(Json& state) {
    const PlayerInfo& player = PlayerInfo::Instance();
    Json stock = Json::object();
    for (const auto& [type, amount] : player.upgradeAmounts()) stock[std::string(NameOf(type))] = amount;
    // Enum values are written by name, and of the pending rewards just the number is given.
    state["profile"] = {{"coins", player.amountOfCoins()},
                        {"keys", player.amountOfKeys()},
                        {"highestScore", player.highestScore()},
                        {"taskSet", player.currentTaskSet()},
                        {"character", NameOf(player.currentCharacter())},
                        {"helmet", NameOf(player.currentHelmet())},
                        {"stock", stock},
                        {"tutorialCompleted", player.tutorialCompleted()},
                        {"pendingRewards", player.pendingRewards().size()}};
}

const Command kCommands[] = {{"until", StepUntil}, {"open", Open}};
const StateSection kSections[] = {StateSection{DescribeNavigator}, StateSection{DescribeProfile}};

}  // namespace
}  // namespace drive
