/*
 * Finds the component in the scene, or makes a node that carries a new one.
 */
#include "ui/ranking/TopRunManager.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(TopRunManager);

Ref<TopRunManager> TopRunManager::Instance() {
    const Ref<TopRunManager> existing = SceneInstance<TopRunManager>();
    return existing ? existing : Scene::Create("TopRunManager").Add<TopRunManager>();
}
