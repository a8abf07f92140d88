#pragma once

#include <memory>
#include <vector>

#include "engine/core/ClassWide.h"
#include "world/obstacles/Oncoming.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
}  // namespace engine

/// An oncoming train. Only its model moves: the collider stands where the train is while the runner passes it.
class MovingTrain final : public Oncoming {
public:
    static void Describe(engine::Type<MovingTrain>& type);
    static void ActivateAutoPilot();

    void OnActivate() override;
    void OnDeactivate() override;

    double trainCount = 3;
    std::shared_ptr<engine::AudioClip> trianPassClip;

private:
    void Created() override;
    void Step() override;
    void FitCollider();
    void AddPassSource();
    void HandlePauseChange(bool paused);

    static inline engine::ClassWide<std::vector<engine::Ref<MovingTrain>>> activeTrains;
    engine::Ref<engine::BoxCollider> trainCollider;
    engine::Ref<engine::AudioSource> trainPassSource;
    bool startSound = false;
};
