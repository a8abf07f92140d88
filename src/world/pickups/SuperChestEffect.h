/*
 * A component that callers switch on and off while its own per-frame step carries the glow after
 * them. The wanted state and the shown brightness are kept apart, so a stop in the middle of a
 * fade turns it back from where it stands.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

/// The sparkle and the glow around a super mystery box in the celebration.
class SuperChestEffect final : public engine::Component {
public:
    static void Describe(engine::Type<SuperChestEffect>& type);

    void StartEffect();
    void StopEffect();
    void FastForwardEffect(int seconds);
    void SetVisible(bool visible);
    bool isRendering() const { return rendering; }
    // Changes the flag alone. Set to true, it makes the next `StartEffect` return without playing
    // anything.
    void setIsRendering(bool value) { rendering = value; }

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::Renderer>> glowRenderers;

private:
    struct GlowMaterial {
        std::shared_ptr<engine::Material> material;
        // The tint as authored. Every fade step scales from it, because a tint already scaled to 0
        // could not be brought back.
        engine::Color baseColor;
    };

    void Started() override;
    void Step() override;
    void ApplyGlow();

    std::vector<GlowMaterial> glowMaterials;
    double glowFactor = 0;
    bool glowShouldBeOn = false;
    bool rendering = false;
};
