/*
 * Changes the draw distance of one layer, then hands the camera the whole table, so the other
 * layers' distances reach it here too.
 */
#include "world/look/CameraCulling.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(CameraCulling);

void CameraCulling::Describe(Type<CameraCulling>& type) { type.Field("distances", &CameraCulling::distances); }

void CameraCulling::SetTransparentFXCullingDistance(double distance) {
    distances.at(LayerNamed("TransparentFX")) = distance;
    node().Get<Camera>()->layerCullDistances = distances;
}
