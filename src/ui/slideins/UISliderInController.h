/*
 * Keeps the waiting banners and messages, a busy flag for each queue, and the panels that show
 * them. Entries come in through the two Queue methods, which the task and letter handlers also use
 * for banners. The ReadyForNext methods move a queue on and have to be called when its current
 * entry is done. Neither queue waits for the other, so a banner and a message can be up together.
 */
#pragma once

#include <deque>
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "presentation/sound/AudioClipInfo.h"
#include "progression/characters/Characters.h"

class UIMessageHelper;
class UISlideInBrag;
class UISlideInBundlesPack;
class UISlideInErrorMessage;
class UISlideInOfferPayoutHelper;
class UISlideInTaskHelper;
class UISlideInTaskSetHelper;
class UISlideInTopRunTip;
class UISlideInUnlock;

/// The queue of banners and the queue of one-line messages. Each shows one at a time.
class UISliderInController final : public engine::Component {
public:
    /// `Letters` and `ItemHunt` have no panel, and are dropped.
    ENGINE_MEMBER_ENUM(SlideInType, TopRunTip, Task, TaskSet, Letters, LettersCompleteChest, LettersCompleteCoins,
                       Unlock, ErrorMessage, ItemHunt, OfferWall, Brag, BundlesPack)

    struct SlideIn {
        SlideInType type = SlideInType::TopRunTip;
        // Text handed to the panel's setup. The task set, letters and brag kinds ignore it.
        std::string payload;
        int payloadInt = 0;
    };

    static void Describe(engine::Type<UISliderInController>& type);
    static engine::Ref<UISliderInController> Instance();

    void QueueSlideIn(SlideIn slideIn);
    void ReadyForNextSlide();
    /// Those still waiting.
    int NumberOfTaskSetSlideIns() const;

    void QueueMessage(std::string message);
    void ReadyForNextMessage();

    void OnTaskCompleted(const std::string& message) { QueueSlideIn({SlideInType::Task, message}); }
    void OnTaskSetCompleted();
    void OnSymbolPickUp(Characters::CharacterType type);
    void OnLetterPickedUp() { QueueSlideIn({SlideInType::Letters}); }

    // An amount banner takes its amount from this panel and not from its SlideIn, so the amount
    // has to be set here before the banner shows.
    engine::Ref<UISlideInTaskSetHelper> taskSetHelperSlide;

private:
    void Started() override;

    /// False for a kind without a panel.
    bool SetUpPanel(const SlideIn& banner);

    engine::Ref<UIMessageHelper> messageHelper;
    engine::Ref<UISlideInTaskHelper> taskHelperSlide;
    engine::Ref<UISlideInUnlock> unlockSlide;
    engine::Ref<UISlideInErrorMessage> errorMessageSlide;
    engine::Ref<UISlideInOfferPayoutHelper> offerPayoutHelperSlide;
    engine::Ref<UISlideInBrag> bragSlide;
    engine::Ref<UISlideInBundlesPack> bundlesPackSlide;
    engine::Ref<UISlideInTopRunTip> topRunTipSlide;
    // Played for tips and error messages; other banners get the fanfare.
    AudioClipInfo slideInSound;
    AudioClipInfo slideInFanfare;

    std::deque<SlideIn> queueSliderIn;
    std::deque<std::string> queueMessage;
    // True from a successful SetUpPanel until the next ReadyForNextSlide.
    bool slideInActive = false;
    bool messageIsShowing = false;
};
