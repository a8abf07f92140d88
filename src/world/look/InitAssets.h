#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "world/look/Theme.h"

namespace engine {
class Renderer;
}

/// The scene's theme. It leaves the shared materials alone, and hands renderers copies of them.
class InitAssets final : public Theme {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    static void Describe(engine::Type<InitAssets>& type);
    /// Logs an error when the scene has none.
    static engine::Ref<InitAssets> Instance();
    static MaterialPtr CloneMaterial(const engine::Material& material);

    /// Gives each renderer the run-time form of its material, where that has one.
    void NotifyInitMaterials(std::span<const engine::Ref<engine::Renderer>> renderers) const;
    /// A fresh copy of a per-renderer material, the one prepared copy of the glow, and otherwise none.
    MaterialPtr GetRuntimeMaterial(const MaterialPtr& material) const;

    std::vector<MaterialPtr> perRendererMaterials;
    engine::Event<> OnInitMaterials;

private:
    void Created() override;
    void Started() override;

    std::map<MaterialPtr, MaterialPtr> materialCopies;
};

/// Hands the renderers on and under its node to the theme.
class InitMaterials final : public engine::Component {
private:
    void Started() override;
};
