/*
 * Runs two independent first-in, first-out queues, one of banners and one of plain messages. An
 * entry added to an idle queue shows at once; otherwise it waits until ReadyForNextSlide or
 * ReadyForNextMessage is called. Without that call the queue stands still, since the busy flags
 * are cleared nowhere else. Completed tasks and task sets reach the banner queue through the
 * subscriptions made in Started.
 */
#include "ui/slideins/UISliderInController.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "presentation/sound/SoundManager.h"
#include "progression/tasks/TasksManager.h"
#include "ui/slideins/SlideInPanels.h"
#include "ui/slideins/UIMessageHelper.h"
#include "ui/slideins/UISlideInTaskSetHelper.h"

using namespace engine;

ENGINE_COMPONENT(UISliderInController);

namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
    // Moved out before the pop, which destroys the front element. The queue must not be empty.
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void UISliderInController::Describe(Type<UISliderInController>& type) {
    using Self = UISliderInController;
    type.Field("messageHelper", &Self::messageHelper)
        .Field("taskHelperSlide", &Self::taskHelperSlide)
        .Field("taskSetHelperSlide", &Self::taskSetHelperSlide)
        .Field("unlockSlide", &Self::unlockSlide)
        .Field("errorMessageSlide", &Self::errorMessageSlide)
        .Field("offerPayoutHelperSlide", &Self::offerPayoutHelperSlide)
        .Field("bragSlide", &Self::bragSlide)
        .Field("bundlesPackSlide", &Self::bundlesPackSlide)
        .Field("topRunTipSlide", &Self::topRunTipSlide)
        .Field("slideInSound", &Self::slideInSound)
        .Field("slideInFanfare", &Self::slideInFanfare)
        .Message("OnTaskCompleted", &Self::OnTaskCompleted)
        .Message("OnTaskSetCompleted", &Self::OnTaskSetCompleted)
        .Message("QueueMessage", &Self::QueueMessage);
}

Ref<UISliderInController> UISliderInController::Instance() { return SceneInstance<UISliderInController>(); }

void UISliderInController::Started() {
    TasksManager::Instance().onTaskComplete.Subscribe(this, &UISliderInController::OnTaskCompleted);
    TasksManager::Instance().onTaskSetComplete.Subscribe(this, &UISliderInController::OnTaskSetCompleted);
    PlayerInfo::Instance().OnSymbolCollected.Subscribe(this, &UISliderInController::OnSymbolPickUp);

    const Ref<UISlideIn> panels[] = {taskHelperSlide, taskSetHelperSlide,     unlockSlide,      errorMessageSlide,
                                     bragSlide,       offerPayoutHelperSlide, bundlesPackSlide, topRunTipSlide};
    for (const Ref<UISlideIn>& panel : panels) StartRoutine(panel->PreloadSlideIn());
}

void UISliderInController::OnTaskSetCompleted() {
    // Reported before the set's banner is queued, so a task banner that this report sets off at
    // once lines up ahead of it.
    TasksManager::Instance().PlayerDidThis(TaskTarget::ReachTaskSet);
    QueueSlideIn({SlideInType::TaskSet});
}

void UISliderInController::OnSymbolPickUp(Characters::CharacterType type) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Counts a character as owned when its symbols reach the price: at a price of 50, the 49th
    // symbol returns here and the 50th goes on to the stat.
    if (player.GetCollectedSymbols(type) < Characters::characterData->At(type).Price) return;
    player.stats().Increment(Stat::OwnCharacters);
}

void UISliderInController::QueueSlideIn(SlideIn slideIn) {
    queueSliderIn.push_back(std::move(slideIn));
    if (!slideInActive) ReadyForNextSlide();
}

void UISliderInController::ReadyForNextSlide() {
    slideInActive = false;
    // Goes round again after a kind without a panel, because no panel would come back to ask for
    // the next banner. With Letters and then Task queued, Letters is dropped and Task shows within
    // the same call.
    while (!slideInActive && !queueSliderIn.empty()) {
        // Removed before setup, so that NumberOfTaskSetSlideIns, which the task set panel calls
        // while it is being set up, leaves out the banner about to show.
        const SlideIn banner = TakeFirst(queueSliderIn);
        slideInActive = SetUpPanel(banner);
        const bool plain = banner.type == SlideInType::TopRunTip || banner.type == SlideInType::ErrorMessage;
        if (slideInActive) SoundManager::Instance()->PlayAudioClip(plain ? slideInSound : slideInFanfare);
    }
}

int UISliderInController::NumberOfTaskSetSlideIns() const {
    return static_cast<int>(std::ranges::count(queueSliderIn, SlideInType::TaskSet, &SlideIn::type));
}

bool UISliderInController::SetUpPanel(const SlideIn& banner) {
    using enum SlideInType;
    switch (banner.type) {
        case TopRunTip: topRunTipSlide->SetupSlideTopRunTip(banner.payload); break;
        case Task: taskHelperSlide->SetupSlideInTask(banner.payload); break;
        // The multiplier is read when the banner shows, not when it was queued, so it may already
        // include later sets. The panel subtracts those still waiting.
        case TaskSet: taskSetHelperSlide->SetupSlideInTaskSet(PlayerInfo::Instance().rawMultiplier()); break;
        case LettersCompleteChest: taskSetHelperSlide->SetupChestForDailyChallenge(); break;
        // The queue entry carries no amount: the panel shows what NewCoinAmount or NewKeyAmount
        // last wrote to it.
        case LettersCompleteCoins: taskSetHelperSlide->SetupCoinForDailyChallenge(); break;
        case Unlock: unlockSlide->SetupSlideInUnlock(banner.payload); break;
        case ErrorMessage: errorMessageSlide->SetupErrorMessage(banner.payload); break;
        case OfferWall: offerPayoutHelperSlide->SetupSlideInOffer(banner.payload); break;
        case Brag: bragSlide->SetupSlideInBrag(); break;
        case BundlesPack: bundlesPackSlide->SetupSlideInOffer(banner.payload); break;
        case Letters:
        case ItemHunt: return false;
    }
    return true;
}

void UISliderInController::QueueMessage(std::string message) {
    queueMessage.push_back(std::move(message));
    if (!messageIsShowing) ReadyForNextMessage();
}

void UISliderInController::ReadyForNextMessage() {
    // An empty queue clears the flag here, and the next QueueMessage then shows its text without
    // waiting.
    messageIsShowing = !queueMessage.empty();
    if (messageIsShowing) messageHelper->ShowMessage(TakeFirst(queueMessage));
}
