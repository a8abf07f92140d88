/*
 * Small components that place nodes or adjust their animation. Several take a node's position from
 * another node or from the camera's speed, frame by frame, and RunnerAnimation sets clip speeds
 * when an animation event arrives. Each Describe registers fields by name, and RunnerAnimation's
 * also ties the event's name to its handler. Where a needed node is not set, the component logs it
 * and disables itself.
 */
#include "foundation/utility/SceneHelpers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"

using namespace engine;

ENGINE_COMPONENT(CopyTransform);
ENGINE_COMPONENT(SyncPositionHelper);
ENGINE_COMPONENT(MoveGameObject);
ENGINE_COMPONENT(RunnerAnimation);
ENGINE_COMPONENT(PointConstraint);
ENGINE_COMPONENT(FlagObject);
ENGINE_COMPONENT(DebugTimeControls);

namespace {

constexpr std::string_view kSpeedEvent = "SetAnimationSpeedEvent";

// One flag for all RunnerAnimation components: the first event to arrive sets it, and later ones
// do nothing.
ClassWide<bool> addedListeners;

/// Says so once, rather than failing in every frame.
void DisableForLackOf(Component& component, std::string_view field) {
    Log::Error("{}: {} is not set. Disabling self", component.node().path(), field);
    component.SetEnabled(false);
}

bool RaisesSpeedEvent(const ClipState& state) {
    return state.enabled && std::ranges::count(state.clip()->events, kSpeedEvent, &AnimationClip::Cue::message) > 0;
}

}  // namespace

void CopyTransform::Describe(Type<CopyTransform>& type) {
    type.Field("transformToCopy", &CopyTransform::transformToCopy);
}

void CopyTransform::LateStep() {
    if (!transformToCopy) return DisableForLackOf(*this, "transformToCopy");
    // Local values are copied, so each node stays relative to its own parent. The scale is left
    // alone.
    node().setLocalPosition(transformToCopy->localPosition());
    node().setLocalRotation(transformToCopy->localRotation());
}

void SyncPositionHelper::Describe(Type<SyncPositionHelper>& type) {
    type.Field("fromObject", &SyncPositionHelper::fromObject).Field("toObject", &SyncPositionHelper::toObject);
}

void SyncPositionHelper::Started() {
    // LateStep uses both nodes without a check and relies on this one.
    if (fromObject && toObject) return;
    Log::Error("SyncPositionHelper: Both from and to must be set. Disabling self");
    SetEnabled(false);
}

void SyncPositionHelper::LateStep() {
    const Vec3 position = toObject->position();
    // Takes over x alone; y and z stay the target's own.
    toObject->setPosition({fromObject->position().x, position.y, position.z});
}

void MoveGameObject::Describe(Type<MoveGameObject>& type) {
    type.Field("vector", &MoveGameObject::vector)
        .Field("scaleFactor", &MoveGameObject::scaleFactor)
        .Field("model", &MoveGameObject::model)
        .Field("startScale", &MoveGameObject::startScale)
        .Field("followCamera", &MoveGameObject::followCamera);
}

void MoveGameObject::Step() {
    if (!model) return DisableForLackOf(*this, "model");
    // Looked up again in each step until there is a camera. Until then, and while its speed is not
    // above 0, the node neither moves nor changes scale.
    if (!followCamera) followCamera = CharacterCamera::Instance();
    if (!followCamera || followCamera->speed <= 0) return;
    // `vector` is in the node's own axes. At length 1 the node moves as fast as the camera.
    node().setPosition(node().position() + node().rotation() * vector * followCamera->speed * Time::delta());
    // With a start scale of 1 and a factor of 0.1, a local x of 5 gives 1.5 on all axes.
    model->setLocalScale(Vec3(startScale + node().localPosition().x * scaleFactor));
}

void RunnerAnimation::Describe(Type<RunnerAnimation>& type) {
    type.Field("AnimationSpeedUpFactor", &RunnerAnimation::AnimationSpeedUpFactor)
        .Message(kSpeedEvent, &RunnerAnimation::SetAnimationSpeedEvent);
}

void RunnerAnimation::SetAnimationSpeedEvent() {
    if (std::exchange(*addedListeners, true)) return;
    // A normalized speed of 1 leaves clips at 1. At 1.5 with a factor of 0.5 they play at 1.25.
    const double speed = (Game::Instance()->NormalizedGameSpeed() - 1) * AnimationSpeedUpFactor + 1;
    for (const Ref<ClipState>& state : node().GetInChildren<ClipPlayer>()->States()) {
        // Changes just the enabled clips that carry the event; the others keep their speed.
        if (RaisesSpeedEvent(*state)) state->speed = speed;
    }
}

void PointConstraint::Describe(Type<PointConstraint>& type) { type.Field("master", &PointConstraint::master); }
