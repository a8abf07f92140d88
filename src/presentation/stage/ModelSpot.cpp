/*
 * Each late step turns, scales and moves the shared popup anchor by undoing the stance, so the
 * posed model lands on this node.
 */
#include "presentation/stage/ModelSpot.h"

#include "engine/scene/Type.h"
#include "presentation/stage/UIModelController.h"

using namespace engine;

ENGINE_COMPONENT(ModelSpot);

void ModelSpot::Describe(Type<ModelSpot>& type) {
    type.Field("stancePosition", &ModelSpot::stancePosition).Field("stanceRotation", &ModelSpot::stanceRotation);
}

void ModelSpot::LateStep() {
    Node& anchor = *UIModelController::Instance()->TutorialPopupAnchor;
    const Quat rotation = node().rotation() * Inverse(FromEuler(stanceRotation));
    const double scale = node().worldScale().y;
    anchor.setRotation(rotation);
    anchor.setLocalScale(Vec3{scale});
    // At scale 2, unturned, a stance x of 10 sets the anchor 20 lower in x.
    anchor.setPosition(node().position() - rotation * stancePosition * scale);
}
