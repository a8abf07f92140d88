#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Brings the game up as the first scene is created, and saves it as it quits. A step of the start-up that throws
/// skips the later ones.
class GlobalInit final : public engine::Component {
public:
    static void Describe(engine::Type<GlobalInit>& type);
    /// The first one created.
    static engine::Ref<GlobalInit> Instance();
    /// In their fixed order. The profile needs them before its first use.
    static void LoadTables();

    /// The material of the jetpack's wings, by character.
    std::vector<std::shared_ptr<engine::Material>> wingmat;

private:
    void Created() override;
    void AppQuitting() override;
};
