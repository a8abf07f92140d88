#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Adds a copy of each template as a child, at its start.
class UIDynamicContent final : public engine::Component {
public:
    static void Describe(engine::Type<UIDynamicContent>& type);

    std::vector<engine::Ref<engine::Node>> PanelElements;

private:
    void Started() override;
};

/// Stands a trophy among the menus' models for as long as it is enabled.
class UITrophies final : public engine::Component {
public:
    static void Describe(engine::Type<UITrophies>& type);

    engine::Ref<engine::Node> trophyTemplate;

private:
    void Enabled() override;
    void Disabled() override;

    engine::Ref<engine::Node> trophyMedalSmart;
};
