/*
 * Drives a character's greyed-out look and its idle clip from one freeze value between 0 and 1.
 * Initialize has to come first: it fills the animation state and the materials that SetFreeze and
 * Animate work on. Each SetFreeze compares the new value with the last to find the direction, lets
 * Animate adjust the clip, then scales the value into the shaders.
 */
#include "screens/characters/CharacterScreenController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

constexpr std::string_view kShadowNode = "shadowPlane_blob";
// Compared with the material's name, not with its shader.
constexpr std::string_view kOutfitMaterial = "Custom/Distorted/Character seperated alpha";

}  // namespace

ENGINE_COMPONENT(CharacterScreenController);

void CharacterScreenController::Initialize(const ClipAsset& idleClip, Shader characterShader, Shader outfitShader,
                                           double characterFadeFactor, double shadowFadeFactor) {
    _characterFadeFactor = characterFadeFactor;
    _shadowFadeFactor = shadowFadeFactor;
    _animation = node().GetInChildren<ClipPlayer>();
    _animation->AddClip(idleClip);
    _idleState = _animation->State(idleClip->name());
    _idleState->enabled = true;
    _idleState->speed = _idleState->weight = 1;
    _idleState->layer = 0;
    _idleState->wrap = Wrap::Loop;

    for (const Ref<Renderer>& renderer : node().GetAllInChildren<Renderer>()) {
        const std::shared_ptr<Material>& material = renderer->material();
        if (renderer->node().name() == kShadowNode) {
            // The shadow keeps its own shader and stays out of _materials, since it fades through
            // _Fade and not _ShiftColor.
            _shadowMaterial = material;
            continue;
        }
        material->shader = material->name == kOutfitMaterial ? outfitShader : characterShader;
        material->SetColor("_Color", kWhite);
        _materials.push_back(material);
    }
    // _freeze is already 1 on a new component, so neither direction is set, and Animate samples
    // the idle once and then stops it.
    SetFreeze(1);
}

void CharacterScreenController::SetFreeze(double freeze) {
    const double before = std::exchange(_freeze, Clamp01(freeze));
    Animate(/*freezing=*/before<_freeze, /*defreezing=*/before> _freeze);
    for (const auto& material : _materials) material->SetFloat("_ShiftColor", _freeze * _characterFadeFactor);
    if (_shadowMaterial) _shadowMaterial->SetFloat("_Fade", _freeze * _shadowFadeFactor);
}

/// A gradual freeze lets the idle play out to its end; a sudden one holds the pose that it has.
void CharacterScreenController::Animate(bool freezing, bool defreezing) {
    ClipState& idle = *_idleState;
    idle.enabled = true;
    if (_freeze == 1) {
        if (!_wasFreezing) _animation->Sample();
        idle.enabled = _wasFreezing;
    } else if (defreezing && !_wasDefreezing) {
        idle.wrap = Wrap::Loop;
        idle.setNormalizedTime(0);
    } else if (freezing && !_wasFreezing) {
        idle.wrap = Wrap::Clamp;
        // Dropping the whole loops keeps the pose and leaves one partial cycle to play: 3.4
        // becomes 0.4, and the clamped clip halts at its end.
        idle.setNormalizedTime(std::fmod(idle.normalizedTime(), 1));
    }
    _wasFreezing = freezing;
    _wasDefreezing = defreezing;
}
