// The navigator's queue of popups.
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Panel.h"
#include "foundation/profile/RewardManager.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/stage/UIModelController.h"
#include "screens/gameover/GameOverScreen.h"
#include "screens/helmets/HelmScreen.h"
#include "ui/navigator/Buttons.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using namespace screen_names;

namespace {

constexpr int kNoDepth = -1;

int HighestDepth(Ref<UIBaseScreen> popup) {
    int highest = kNoDepth;
    if (!popup) return highest;
    // Hidden panels count too, so that one the covered popup turns on later still lies beneath the
    // new popup.
    for (const Ref<Panel>& panel : popup->node().GetAllInChildren<Panel>(Inactive::Include)) {
        highest = std::max(highest, panel->depth);
    }
    return highest;
}

/// Keeps the order among the popup's own panels.
void RaiseAbove(const UIBaseScreen& popup, int depth) {
    const std::vector<Ref<Panel>> panels = popup.node().GetAllInChildren<Panel>();
    if (panels.empty() || depth == kNoDepth) return;
    const int lowest = std::ranges::min(panels, {}, &Panel::depth)->depth;
    // All panels move by the same amount. Over a depth of 12, panels at 3 and 5 move by 12 + 1 - 3
    // = 10, to 13 and 15. Panels that are above it already give a negative shift, which becomes 0,
    // so a popup is never lowered.
    for (const Ref<Panel>& panel : panels) panel->depth += std::max(depth + 1 - lowest, 0);
}

/// Children before their parent.
void ForEachModel(const Node& node, const std::function<void(CharacterModel&)>& visit) {
    for (const Ref<Node>& child : node.children()) ForEachModel(*child, visit);
    if (const Ref<CharacterModel> model = node.Get<CharacterModel>()) visit(*model);
}

}  // namespace

void UIScreenController::QueuePopup(std::string popupName) {
    if (!CanLoad(popupName, kPopupFolder)) return;
    HideMessageLine();
    queue.push_back(std::move(popupName));
    // With a popup up, the new one just waits; `RemovePopup` brings it up in its turn.
    if (!popupActive) ActivateNextPopup();
}

void UIScreenController::QueuePopup(Ref<Node> sender) { QueuePopup(UIButtonChangeScreen::NameCarriedBy(sender)); }

void UIScreenController::QueuePopupRightAfterCurrentActivePopup(std::string popupName) {
    if (queue.empty()) return QueuePopup(std::move(popupName));
    // With A and C queued, B makes it A, B, C. The head stays the same, so nothing has to be
    // activated.
    if (CanLoad(popupName, kPopupFolder)) queue.insert(queue.begin() + 1, std::move(popupName));
}

void UIScreenController::PushPopup(std::string popupName) {
    if (!CanLoad(popupName, kPopupFolder)) return;
    // Name and depth are read before the insert, which changes what is current. With no popup to
    // cover, the depth is `kNoDepth` and `RaiseAbove` leaves the panels alone.
    const std::string covered = GetCurrentPopupName();
    const int coveredDepth = HighestDepth(GetScreenFromCache(covered));
    queue.insert(queue.begin(), popupName);
    ActivateNextPopup(covered);
    if (const Ref<UIBaseScreen> popup = GetScreenFromCache(popupName)) RaiseAbove(*popup, coveredDepth);
}

void UIScreenController::PushPopup(Ref<Node> sender) { PushPopup(UIButtonChangeScreen::NameCarriedBy(sender)); }

void UIScreenController::ClosePopup(Ref<Node> /*sender*/) { RemovePopup(GetCurrentPopupName()); }

void UIScreenController::CloseActivePopups(std::string popupToStopAt) {
    const auto last = std::ranges::find(queue, popupToStopAt);
    if (last == queue.end()) return;
    std::vector<std::string> closing(queue.begin(), last + 1);
    // Sorted out before the first close, because closing one popup brings up the next. With A
    // shown, B waiting and B as the stop, A closes and B then appears; tested later, B would count
    // as shown and be closed too.
    std::erase_if(closing, [this](const std::string& name) { return !IsShown(name); });
    for (const std::string& name : closing) RemovePopup(name);
}

void UIScreenController::QueueChest() {
    if (queue.empty()) return QueuePopup(kCelebration);
    // A celebration that is current already serves the new reward as well. One further back in the
    // queue doesn't count, and another is pushed to the front.
    if (queue.front() != kCelebration) PushPopup(kCelebration);
}

void UIScreenController::SaveAndDelayPopups() {
    // Appended, so popups set aside earlier come back first.
    delayedPopups.insert(delayedPopups.end(), queue.begin(), queue.end());
    queue.clear();
    popupActive = false;
    doSaveAndDelayRemainingPopups = false;
}

void UIScreenController::RequeueDelayedPopups() {
    // The list is emptied before the loop. A popup that sets the queue aside again while being
    // shown thus fills a new list, not the one being walked.
    for (const std::string& name : std::exchange(delayedPopups, {})) QueuePopup(name);
}

bool UIScreenController::IsPopupAlreadyQueued(std::string_view popupName) const {
    return std::ranges::count(queue, popupName) > 0;
}

void UIScreenController::ActivateAnchors(bool active) {
    if (const Ref<UIModelController> stage = UIModelController::Instance()) {
        for (const Ref<Node>& anchor :
             {stage->CharacterAnchor, stage->GameOverAnchor, stage->CelebrationPopupAnchor, stage->PauseScreenAnchor}) {
            if (anchor) anchor->SetActive(active);
        }
    }
    if (!MenuElements3D) return;
    ForEachModel(*MenuElements3D, [this, active](CharacterModel& model) {
        if (!active) return model.StopIdleAnimations();
        // On the helmets screen the models stay still even when the anchors come back.
        if (GetTopScreenName() != kHelmets) model.StartIdleAnimations();
    });
}

bool UIScreenController::IsShown(std::string_view name) const {
    const Ref<UIBaseScreen> popup = GetScreenFromCache(name);
    return popup && popup->isActive();
}

void UIScreenController::ActivateNextPopup(const std::string& oldPopupName) {
    OnPopupShown.Raise();
    if (queue.empty()) return ActivateAnchors(true);

    const std::string head = queue.front();
    // Walks a copy, since a screen told of its focus may open or close popups and so change the
    // queue.
    for (const std::string& name : std::vector(queue)) {
        if (IsShown(name)) Tell(name, name == head ? &UIBaseScreen::GainFocus : &UIBaseScreen::LooseFocus);
    }
    ActivateAnchors(false);
    const Ref<UIBaseScreen> popup = Load(head, kPopupFolder, *popupAnchor);
    if (head == kCelebration) PrepareForCelebration();
    // A popup that was covered is still active when it becomes the head again. It has regained
    // focus above and must not be shown a second time.
    if (!popup->isActive()) {
        if (!oldPopupName.empty()) popup->setParentScreen(oldPopupName);
        Tell(head, &UIBaseScreen::Show);
    }

    // A popup with nothing to show closes itself from inside `Show`.
    popupActive = !queue.empty();
    // If the popup closed itself, its name is gone from the queue and announcing it would be
    // wrong.
    if (IsPopupAlreadyQueued(head)) OnChangedScreen.Raise(head);
}

void UIScreenController::RemovePopup(std::string name) {
    const auto entry = std::ranges::find(queue, name);
    if (entry == queue.end()) return;
    // Taken out before `Hide` and the events, so that code they run sees the queue without it, and
    // closing the same entry again finds nothing.
    queue.erase(entry);
    Tell(name, &UIBaseScreen::Hide);
    if (const Ref<UIBaseScreen> popup = GetScreenFromCache(name)) popup->setParentScreen("");
    const Ref<HelmScreen> helmets = GetScreenFromCache(kHelmets).As<HelmScreen>();
    if (helmets && queue.empty()) helmets->resetHelmAnimation = true;
    OnPopupClosed.Raise(name);

    popupActive = false;
    if (queue.empty()) OnChangedScreen.Raise(GetTopScreenName());
    // Must come before `ActivateNextPopup`. With A closing and B and C behind it, both are set
    // aside, nothing new comes up, and the closing of A counts as the last.
    if (doSaveAndDelayRemainingPopups) SaveAndDelayPopups();
    ActivateNextPopup();
    if (name == kCelebration) ReturnFromCelebration();
    // The flag is used up only once the queue is empty, so it outlasts the closing of earlier
    // popups. The queue is looked at last because listeners above may have added to it.
    if (queue.empty() && !std::exchange(ignoreLastPopupClosed, false)) OnLastPopupClosed.Raise();
}

/// After a run it plays every waiting reward. Anywhere else it takes the screen's place.
void UIScreenController::PrepareForCelebration() {
    if (GetTopScreenName() == kGameOver) {
        RewardManager::canShowMultipleQueuedCelebrations = true;
    } else {
        Tell(GetTopScreenName(), &UIBaseScreen::Hide);
    }
}

void UIScreenController::ReturnFromCelebration() {
    // Counterpart of `PrepareForCelebration`, which hid this screen. The game over screen stayed
    // up, so it just continues from where the rewards left it.
    if (GetTopScreenName() != kGameOver) return Tell(GetTopScreenName(), &UIBaseScreen::Show);
    if (const Ref<GameOverScreen> screen = GetScreenFromCache(kGameOver).As<GameOverScreen>())
        screen->SetupAfterChest();
}
