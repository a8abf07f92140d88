/*
 * Gathers renderers once, at creation, and switches them together as the chunk enters and leaves
 * play; the train's version changes only where they are searched for.
 */
#include "world/obstacles/RendererActivators.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(RendererActivator);
ENGINE_COMPONENT(TrainRendererActivator);

void RendererActivator::Created() {
    TrackContent::Created();
    renderers = FindRenderers();
    Show(false);
}

void RendererActivator::Show(bool show) {
    for (const Ref<Renderer>& renderer : renderers) {
        // The list isn't rebuilt, so a reference may have gone empty since.
        if (renderer) renderer->SetEnabled(show);
    }
}

std::vector<Ref<Renderer>> RendererActivator::FindRenderers() const { return node().GetAll<Renderer>(); }

std::vector<Ref<Renderer>> TrainRendererActivator::FindRenderers() const { return node().GetAllInChildren<Renderer>(); }
