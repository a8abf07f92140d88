#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

class UISlideInTaskSetHelper;

/// The queues of banners and of one-line messages.
// TODO: showing them; only what the profile and the run call is declared.
class UISliderInController final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(SlideInType, TopRunTip, Task, TaskSet, Letters, LettersCompleteChest, LettersCompleteCoins,
                       Unlock, ErrorMessage, ItemHunt, OfferWall, Brag, BundlesPack)

    struct SlideIn {
        SlideInType type = SlideInType::TopRunTip;
        std::string payload;
        int payloadInt = 0;
    };

    static engine::Ref<UISliderInController> Instance();

    void QueueSlideIn(SlideIn /*slideIn*/) {}
    void QueueMessage(std::string /*message*/) {}

    engine::Ref<UISlideInTaskSetHelper> taskSetHelperSlide;
};
