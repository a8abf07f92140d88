#pragma once

#include "engine/core/ClassWide.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

// TODO: the offers themselves; so far there is only the event that the runner's sounds follow.
class SlideinPowerupHelper final : public engine::Component {
public:
    static engine::Ref<SlideinPowerupHelper> Instance() { return engine::SceneInstance<SlideinPowerupHelper>(); }
    void HidePowerups() {}

    static inline engine::ClassWide<engine::Event<>> OnScoreBoostActivated;
};
