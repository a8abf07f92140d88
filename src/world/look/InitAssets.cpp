/*
 * Swaps renderers' shared materials for copies of them. `Created` fills a map from original to
 * copy, `Started` applies the theme to the glow's copy and raises the event, and each
 * `InitMaterials` passes its renderers through `NotifyInitMaterials`. Lookups find nothing until
 * the map is filled.
 */
#include "world/look/InitAssets.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(InitAssets);
ENGINE_COMPONENT(InitMaterials);

void InitAssets::Describe(Type<InitAssets>& type) {
    type.Base<Theme>().Field("perRendererMaterials", &InitAssets::perRendererMaterials);
}

Ref<InitAssets> InitAssets::Instance() {
    const Ref<InitAssets> theme = SceneInstance<InitAssets>();
    if (!theme) Log::Error("Could not find ThemeAssets instance.");
    return theme;
}

InitAssets::MaterialPtr InitAssets::CloneMaterial(const Material& material) {
    MaterialPtr copy = material.Copy();
    copy->name = "clone_" + material.name;
    return copy;
}

void InitAssets::NotifyInitMaterials(std::span<const Ref<Renderer>> renderers) const {
    for (const Ref<Renderer>& renderer : renderers) {
        // Copies are not keys of the map, so a renderer that already has one is left alone on a
        // second pass.
        if (MaterialPtr copy = GetRuntimeMaterial(renderer->sharedMaterial())) {
            renderer->setSharedMaterial(std::move(copy));
        }
    }
}

InitAssets::MaterialPtr InitAssets::GetRuntimeMaterial(const MaterialPtr& material) const {
    const auto prepared = materialCopies.find(material);
    if (prepared == materialCopies.end()) return nullptr;
    return std::ranges::count(perRendererMaterials, material) > 0 ? CloneMaterial(*material) : prepared->second;
}

void InitAssets::Created() {
    Theme::Created();
    const auto prepare = [this](const MaterialPtr& material) {
        // A material listed twice keeps its first copy; null entries get none.
        if (material) materialCopies.try_emplace(material, CloneMaterial(*material));
    };
    std::ranges::for_each(perRendererMaterials, prepare);
    prepare(glowGold);
}

void InitAssets::Started() {
    Apply(glowGold ? materialCopies.at(glowGold).get() : nullptr);
    OnInitMaterials.Raise();
}

void InitMaterials::Started() {
    if (const Ref<InitAssets> theme = InitAssets::Instance()) {
        // Inactive renderers are included, as this pass is made at the start and would miss those
        // shown later.
        theme->NotifyInitMaterials(node().GetAllInChildren<Renderer>(Inactive::Include));
    }
}
