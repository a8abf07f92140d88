#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine

/// The lines that rush past the camera during headstarts and on a speed helmet. They are added light, so they fade
/// by going black. Fades may overlap.
class SpeedStripes final : public engine::Component {
public:
    static void Describe(engine::Type<SpeedStripes>& type);

    void Activate() { Activate(_fadeInTime); }
    void Deactivate() { Deactivate(_fadeInTime); }
    void Activate(double time);
    void Deactivate(double time);
    /// Off at once.
    void Reset();

    double _fadeInTime = 0.5;
    std::vector<engine::Ref<engine::Renderer>> _renderes;
    std::shared_ptr<engine::Material> _originalMaterial;

private:
    void Created() override;
    void FollowTheRun();
    void SetStrength(double strength);
    void ShowRenderers(bool shown);

    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::Material> _material;
    engine::Color _originalColor;
};
