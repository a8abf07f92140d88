#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Scatters clouds over the start of the track, each swung to one side.
class Clouds final : public engine::Component {
public:
    static void Describe(engine::Type<Clouds>& type);

    double skyLength = 1700;
    double cloudDistance = 200;
    int numberOfClouds = 10;
    double cloudSize = 50;
    engine::Ref<engine::Node> cloudTemplate;

private:
    void Started() override;
};

/// Faces the main camera while it can be seen.
class Cloud final : public engine::Component {
private:
    void Created() override;
    void Step() override;
    void VisibilityChanged(bool visible) override { SetEnabled(visible); }

    engine::Ref<engine::Node> cameraTransform;
};

/// Scrolls the texture of the renderer on its node.
class JetPackCloud final : public engine::Component {
public:
    static void Describe(engine::Type<JetPackCloud>& type);

    /// Texture widths a second.
    double scrollSpeed = 0.5;
    double startOffset = 0;

private:
    void Created() override;
    void Step() override;

    std::shared_ptr<engine::Material> material;
};
