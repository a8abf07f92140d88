/*
 * Keeps the node inactive from creation until `Enable` hangs it on the model's right hand, after
 * which presses come out as events.
 */
#include "run/relays/RightHandCollider.h"

#include "engine/scene/Type.h"
#include "presentation/model/CharacterModel.h"

using namespace engine;

namespace {

constexpr Vec3 kPalm{0.8, 0, 0};

}  // namespace

ENGINE_COMPONENT(RightHandCollider);

void RightHandCollider::Describe(Type<RightHandCollider>& type) {
    type.Field("_characterModel", &RightHandCollider::_characterModel)
        .Message("Enable", &RightHandCollider::Enable)
        .Message("OnPress", &RightHandCollider::OnPress);
}

void RightHandCollider::Created() { node().SetActive(false); }

void RightHandCollider::Enable() {
    node().SetActive(true);
    // Parent first, pose second: the local values below then count from the hand bone.
    node().SetParent(_characterModel->BoneRightHand());
    node().setLocalPosition(kPalm);
    node().setLocalRotation(kNoRotation);
    node().setLocalScale(kOne);
}
