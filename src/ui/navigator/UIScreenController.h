#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "progression/rewards/CelebrationReward.h"

class UIBaseScreen;
class UIMessageHelper;

namespace engine {
class Camera;
class Font;
class Root;
}  // namespace engine

/// The navigator. Screens form a stack and popups a queue, both of resource names; each is loaded on first use and
/// kept. It is also where the interface meets the app's life and the run's end.
///
/// Screens and listeners navigate from inside its calls, so names are passed and given by value. A name that can't be
/// loaded is logged, and changes nothing.
class UIScreenController final : public engine::Component {
public:
    static void Describe(engine::Type<UIScreenController>& type);
    static engine::Ref<UIScreenController> Instance();
    static bool isInstanced() { return static_cast<bool>(Instance()); }

    // Screens. The forms that take a sender are the buttons' messages, and read the name from it.
    /// A name that is in the stack already cuts the stack back to it.
    void PushScreen(std::string screenName);
    void PushScreen(engine::Ref<engine::Node> sender);
    void SwitchScreen(engine::Ref<engine::Node> sender);
    void BackToPrevious();
    /// Empty when there is none.
    std::string GetTopScreenName() const { return stack.empty() ? "" : stack.back(); }
    /// Bottom first.
    const std::vector<std::string>& screenStack() const { return stack; }
    /// A screen or popup that has been loaded, or empty.
    engine::Ref<UIBaseScreen> GetScreenFromCache(std::string_view name) const;
    void AddBackButtonBehavior(std::string_view screenName);
    void EnableBackButton(std::string_view screenName, bool enable);

    // Popups.
    /// Shows it once those before it have closed.
    void QueuePopup(std::string popupName);
    void QueuePopup(engine::Ref<engine::Node> sender);
    void QueuePopupRightAfterCurrentActivePopup(std::string popupName);
    /// Shows it at once, over the current one.
    void PushPopup(std::string popupName);
    void PushPopup(engine::Ref<engine::Node> sender);
    /// Closes the current one, whoever asks.
    void ClosePopup(engine::Ref<engine::Node> sender = {});
    /// Closes those that are shown, from the current one up to and including that one.
    void CloseActivePopups(std::string popupToStopAt);
    /// Brings up the celebration for rewards that were just added.
    void QueueChest();
    /// Sets the whole queue aside until `RequeueDelayedPopups`. What is shown stays so.
    void SaveAndDelayPopups();
    void RequeueDelayedPopups();
    /// Empty when there is none.
    std::string GetCurrentPopupName() const { return queue.empty() ? "" : queue.front(); }
    /// The current one first.
    const std::vector<std::string>& popupQueue() const { return queue; }
    bool IsPopupAlreadyQueued(std::string_view popupName) const;
    bool IsPopupQueueEmpty() const { return queue.empty(); }
    bool isShowingPopup() const { return !queue.empty(); }
    /// Shows or hides the menus' models, which would otherwise be drawn over a popup.
    void ActivateAnchors(bool active);

    // The run and its rewards.
    /// Shows the front menu as soon as the main scene has loaded.
    void ShowMainMenu();
    void GameOverTriggered();
    void GoToMainMenuFromGame(engine::Ref<engine::Node> sender = {});
    /// After a trial run, brings back the player's own character.
    static void EndCharacterTrial();
    /// Pays coins, keys or power-ups, takes the reward out of the queue whatever its kind, and saves.
    static void PayoutCelebrationReward(const CelebrationReward& reward);
    void ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex);
    void ShowUnlockAnimationForHelmet(Helmets::HelmType helmType, HelmAbility helmPower);
    /// A text that rises from a world position and fades.
    void SpawnCollectText(engine::Vec3 position, std::string collectText);

    bool GameIsFocused() const { return focused; }
    /// Nothing in the game needs a connection.
    static bool CheckNetwork() { return true; }

    /// A screen was pushed, a popup became current, or the last popup closed. Going back raises neither of these.
    engine::Event<const std::string&> OnChangedScreen;
    static inline engine::ClassWide<engine::Event<const std::string&>> OnNavigateToScreen;
    /// Before each look at the queue, even one that finds it empty.
    engine::Event<> OnPopupShown;
    engine::Event<const std::string&> OnPopupClosed;
    engine::Event<> OnLastPopupClosed;
    /// Late in the first frame after the app's return, once a live run has been paused.
    static inline engine::ClassWide<engine::Event<>> OnApplicationResumed;

    /// While set, leaving the app and coming back are ignored: an advert stands between a gift and its run.
    static inline engine::ClassWide<bool> isGetBtnPressed;
    /// Swallows the next `OnLastPopupClosed`.
    bool ignoreLastPopupClosed = false;
    /// The next popup to close sets the rest of the queue aside.
    bool doSaveAndDelayRemainingPopups = false;

    engine::Ref<engine::Node> backgroundAnchor;
    engine::Ref<engine::Node> screenAnchor;
    engine::Ref<engine::Node> popupAnchor;
    engine::Ref<engine::Node> superPopupAnchor;
    engine::Ref<engine::Node> MenuElements3D;
    engine::Ref<UIMessageHelper> messageHelper;
    /// The world's camera; found by its tag when not authored.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> CameraOverlay2d;
    engine::Ref<engine::Root> root;
    std::shared_ptr<engine::Font> FloatingTextFont;
    bool LoadMenuOnStart = false;

private:
    void Created() override;
    void Started() override;
    void LateStep() override;
    void AppFocused(bool hasFocus) override;
    void AppPaused(bool paused) override;

    /// Logs why not.
    bool CanLoad(const std::string& name, std::string_view folder) const;
    engine::Ref<UIBaseScreen> Load(const std::string& name, std::string_view folder, engine::Node& anchor);
    /// Calls an operation of a screen that is loaded. Its failure is logged, and leaves the navigation whole.
    void Tell(std::string_view name, void (UIBaseScreen::*operation)());
    void HideMessageLine();

    bool IsPushRefused(std::string_view screenName) const;
    void ActivateScreen(std::string name);
    void CutStackBackTo(const std::string& name);
    void HideAndPopTop();
    void SetUpGameOver();
    void SetBackgroundFor(std::string_view screenName);

    bool IsShown(std::string_view name) const;
    void ActivateNextPopup(const std::string& oldPopupName = "");
    void RemovePopup(std::string name);
    void PrepareForCelebration();
    void ReturnFromCelebration();

    engine::Routine ShowMainMenuWhenLoaded();
    void Celebrate(const CelebrationReward& reward);
    /// Puts the world back as the menus have it.
    static void LeaveRun();
    void NoteAbsence(bool away);
    bool IsLiveRunOnScreen() const;
    void PauseLiveRun();

    /// The letters of `text` are prepared in these fonts at the start.
    std::shared_ptr<engine::Font> lilitaRegularFont;
    std::shared_ptr<engine::Font> titanRegularFont;
    std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int size = 16;

    engine::OrderedMap<std::string, engine::Ref<UIBaseScreen>> cachedScreens;
    std::vector<std::string> stack;
    std::vector<std::string> queue;
    std::vector<std::string> delayedPopups;
    /// The head of the queue has been shown.
    bool popupActive = false;
    bool focused = true;
    bool isApplicationResuming = false;
};
