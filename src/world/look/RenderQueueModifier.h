#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
class Widget;
}  // namespace engine

/// Keeps the renderers on and under its node just in front of a widget, or just behind it.
class RenderQueueModifier final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(RenderType, FRONT, BACK)

    static void Describe(engine::Type<RenderQueueModifier>& type);

    engine::Ref<engine::Widget> m_target;
    RenderType m_type = RenderType::FRONT;

private:
    void Started() override;
    void LateStep() override;

    std::vector<engine::Ref<engine::Renderer>> _renderers;
    int _lastQueue = 0;
};
