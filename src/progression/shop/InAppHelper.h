#pragma once

#include <memory>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

/// Hands an authored sound to the `InAppManager`, which is made in code and so has no fields of its own.
class InAppHelper final : public engine::Component {
public:
    static void Describe(engine::Type<InAppHelper>& type);
    static engine::Ref<InAppHelper> Instance() { return *current; }

private:
    void Created() override;
    void Started() override;

    static inline engine::ClassWide<engine::Ref<InAppHelper>> current;

    std::shared_ptr<engine::AudioClip> purchaseSuccessSound;
};
