#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class CharacterModel;

/// The teleport helmet's trick in a menu: the character is squeezed away, and comes back through a warp.
/// Its tweens run on `host`.
class TeleportPreview {
public:
    explicit TeleportPreview(engine::Component& host) : host(host) {}

    /// Ends the effect on the model before, and takes this one as the subject.
    void SetSubject(engine::Ref<CharacterModel> model);
    void Vanish(double duration, const std::shared_ptr<engine::Material>& material);
    void Reappear(double duration, const engine::Node& warpTemplate);
    /// Ends the effect at once, if it is on.
    void Reset();

private:
    struct Painted {
        engine::Ref<engine::Renderer> renderer;
        std::shared_ptr<engine::Material> ownMaterial;
    };

    void Paint(engine::Ref<engine::Renderer> renderer, const std::shared_ptr<engine::Material>& material);
    void Squeeze(double t);
    void SetShown(bool shown);
    void PlayWarp(const engine::Node& warpTemplate);

    engine::Component& host;
    engine::Ref<CharacterModel> subject;
    engine::Vec3 intialScale = engine::kOne;
    std::vector<Painted> painted;
    engine::Routine tween;
    engine::Ref<engine::Node> telehelmWarp;
    bool teleportFxActive = false;
};
