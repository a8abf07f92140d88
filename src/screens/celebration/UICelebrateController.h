#pragma once

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

/// Marks the celebration's place in the scene. The first to be created is the instance.
class UICelebrateController final : public engine::Component {
public:
    static engine::Ref<UICelebrateController> Instance() { return *first; }

private:
    void Created() override;

    static inline engine::ClassWide<engine::Ref<UICelebrateController>> first;
};
