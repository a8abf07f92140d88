#pragma once

#include <string>

#include "engine/core/ClassWide.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/QuorvSdk.h"

/// The hub of ad events. It works without an instance.
class QuorvSdkListener final : public engine::Component {
public:
    /// Made on first use if the scene has none.
    static engine::Ref<QuorvSdkListener> Instance();

    /// Logs the event, and raises it with the latest request's reward id.
    static void ExeOnEvent(QuorvSdk::AdEventType curType);

    /// The kind of event, the reward id, and a tag that is always empty.
    static inline engine::ClassWide<engine::Event<QuorvSdk::AdEventType, int, const std::string&>> OnAdEvent;
    static inline engine::ClassWide<engine::Event<bool, bool, const std::string&, const std::string&>>
        OnLeaderBoardEvent;
};
