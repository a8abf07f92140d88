/*
 * Shows or hides a halo's renderer together with the component. `Created` looks the renderer up,
 * then at the low performance level strips halos whose parent or grandparent is named as a coin.
 */
#include "world/look/Glow.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "foundation/options/DeviceInfo.h"

using namespace engine;

ENGINE_COMPONENT(Glow);

void Glow::Describe(Type<Glow>& type) { type.Field("meshRenderer", &Glow::meshRenderer); }

void Glow::SetVisible(bool visible) {
    if (!meshRenderer) return;
    meshRenderer->SetEnabled(visible);
    SetEnabled(visible);
}

void Glow::Created() {
    meshRenderer = node().GetInChildren<MeshRenderer>();
    if (DeviceInfo::Instance().performanceLevel != DeviceInfo::PerformanceLevel::Low || !IsOnCoin()) return;
    node().DestroyChildren();
    // The renderer may sit on this node itself, where destroying the children does not reach it.
    if (meshRenderer) meshRenderer->Destroy();
    SetEnabled(false);
}

bool Glow::IsOnCoin() const {
    // Case counts: `coin_3` matches and `Coin` does not.
    const auto isCoin = [](Ref<Node> owner) { return owner && owner->name().find("coin") != std::string::npos; };
    const Ref<Node> parent = node().parent();
    return parent && (isCoin(parent) || isCoin(parent->parent()));
}
