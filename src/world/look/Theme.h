#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class CameraCulling;

namespace engine {
class Material;
}

/// The colours of the sky, the fog and the pickups' glow.
class Theme : public engine::Component {
public:
    static void Describe(engine::Type<Theme>& type);

    /// Sets the sky's global shader values, dimmed by `rate`.
    void ApplySkyGradient(double rate) const;
    void HandleApplicationResumed() { ApplySkyGradient(1); }

    engine::Color fogColor;
    engine::Color fogGradientTop;
    engine::Color fogGradientBottom;
    engine::Color fogSilhouetteColor;
    double fogGradientOffset = 0;
    std::shared_ptr<engine::Material> glowGold;
    engine::Color glowGoldColor;
    /// Where the glow has faded away, and so where its layer stops being drawn.
    double glowGoldFalloff = 200;
    engine::Ref<CameraCulling> cameraCulling;

protected:
    void Created() override;
    /// Applies the whole theme; `glow` is the material that the pickups will draw with.
    void Apply(engine::Material* glow);
};

/// A fixed theme, which works on the shared materials themselves.
class OnlyOneTheme final : public Theme {
public:
    static void Describe(engine::Type<OnlyOneTheme>& type);

    void SetShaderStates() const { ApplySkyGradient(1); }

private:
    void Created() override;
};
