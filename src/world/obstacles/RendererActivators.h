#pragma once

#include <vector>

#include "world/track/TrackObject.h"

namespace engine {
class Renderer;
}

/// Keeps its node's renderer off except while the chunk is in play.
class RendererActivator : public TrackContent {
public:
    void OnActivate() override { Show(true); }
    void OnDeactivate() override { Show(false); }

private:
    void Created() override;
    virtual std::vector<engine::Ref<engine::Renderer>> FindRenderers() const;
    void Show(bool show);

    std::vector<engine::Ref<engine::Renderer>> renderers;
};

/// The same for all the renderers of a train.
class TrainRendererActivator final : public RendererActivator {
    std::vector<engine::Ref<engine::Renderer>> FindRenderers() const override;
};
