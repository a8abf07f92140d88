/*
 * Hangs copies of a cloud template along the sky, turns clouds to the camera's rotation, and
 * slides a texture sideways for another kind of cloud. Placement happens once, in `Started`. The
 * other two components work step by step on something they fetched in `Created`, and their steps
 * do nothing without it.
 */
#include "world/effects/Clouds.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(Clouds);
ENGINE_COMPONENT(Cloud);
ENGINE_COMPONENT(JetPackCloud);

namespace {

constexpr double kWidestSwing = 45;

}  // namespace

void Clouds::Describe(Type<Clouds>& type) {
    type.Field("skyLength", &Clouds::skyLength)
        .Field("cloudDistance", &Clouds::cloudDistance)
        .Field("numberOfClouds", &Clouds::numberOfClouds)
        .Field("cloudSize", &Clouds::cloudSize)
        .Field("cloudTemplate", &Clouds::cloudTemplate);
}

void Clouds::Started() {
    for (int i = 0; i < numberOfClouds; ++i) {
        const Quat swing = AngleAxis(Random::Range(-kWidestSwing, kWidestSwing), kForward);
        // Turning about the forward axis leaves the distance along the track alone. With the
        // default 1700 and 10 clouds, cloud 3 hangs 510 along and the last one 1530.
        const Vec3 place = swing * (kUp * cloudDistance + kForward * (skyLength * i / numberOfClouds));
        Scene::Clone(*cloudTemplate, place, kNoRotation).setLocalScale(Vec3{cloudSize});
    }
}

void Cloud::Created() {
    if (const Ref<Camera> camera = Camera::Main()) cameraTransform = camera->node();
}

void Cloud::Step() {
    if (cameraTransform) node().setRotation(cameraTransform->rotation());
}

void JetPackCloud::Describe(Type<JetPackCloud>& type) {
    type.Field("scrollSpeed", &JetPackCloud::scrollSpeed).Field("startOffset", &JetPackCloud::startOffset);
}

void JetPackCloud::Created() {
    material = node().Get<Renderer>()->material();
    material->mainTextureOffset = {startOffset, 0};
}

void JetPackCloud::Step() {
    if (!material) return;
    // The remainder keeps the offset under one texture width: 0.995 plus a move of 0.01 gives
    // 0.005.
    material->mainTextureOffset = {std::fmod(material->mainTextureOffset.x + Time::delta() * scrollSpeed, 1), 0};
}
