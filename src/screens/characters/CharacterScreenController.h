#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"

/// Greys a posed character out and brings its idle to a halt, or lets it come back to life.
class CharacterScreenController final : public engine::Component {
public:
    /// Leaves the character frozen. The factors say how far the body and its shadow fade then.
    void Initialize(const engine::ClipAsset& idleClip, engine::Shader characterShader, engine::Shader outfitShader,
                    double characterFadeFactor, double shadowFadeFactor);
    /// From 0, alive, to 1, frozen.
    void SetFreeze(double freeze);

private:
    void Animate(bool freezing, bool defreezing);

    engine::Ref<engine::ClipPlayer> _animation;
    engine::Ref<engine::ClipState> _idleState;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    std::shared_ptr<engine::Material> _shadowMaterial;
    double _characterFadeFactor = 0.6;
    double _shadowFadeFactor = 0.7;
    double _freeze = 1;
    bool _wasFreezing = false;
    bool _wasDefreezing = false;
};
