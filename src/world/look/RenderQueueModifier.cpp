/*
 * Writes a render queue to the materials of the renderers gathered in `Started`; ones added under
 * the node later are not touched. Nothing is written until the target is active and enabled.
 */
#include "world/look/RenderQueueModifier.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Triangles.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Widget.h"

using namespace engine;

ENGINE_COMPONENT(RenderQueueModifier);

namespace {

constexpr int kQueueGap = 2;

}  // namespace

void RenderQueueModifier::Describe(Type<RenderQueueModifier>& type) {
    type.Field("m_target", &RenderQueueModifier::m_target).Field("m_type", &RenderQueueModifier::m_type);
}

void RenderQueueModifier::Started() { _renderers = node().GetAllInChildren<Renderer>(); }

void RenderQueueModifier::LateStep() {
    if (!m_target || !m_target->activeAndEnabled()) return;
    // If the widget queue were 3000, FRONT would give 3002 and BACK 2998.
    const int queue = kWidgetQueue + (m_type == RenderType::FRONT ? kQueueGap : -kQueueGap);
    // Stores the new queue, and stops if it is the one already written.
    if (std::exchange(_lastQueue, queue) == queue) return;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->material()->renderQueue = queue;
    }
}
