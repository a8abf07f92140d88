#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class Texture;

/// How a surface is coloured. `sky` and `silhouette` lie behind everything and take the global sky colours.
ENGINE_ENUM(Shader, lit, unlit, additive, blended, sky, silhouette);

/// Colours and numbers by name.
class ShaderValues {
public:
    /// White when it was never set.
    Color GetColor(std::string_view name) const;
    /// 0 when it was never set.
    double GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { colors.Set(std::string(name), value); }
    void SetFloat(std::string_view name, double value) { floats.Set(std::string(name), value); }

private:
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, double> floats;
};

/// Draw order: lower queues first. From `kSkyQueue` on, farther things in a queue are drawn before nearer ones.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kSkyQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

/// A shader with its settings; docs/formats/materials.md lists the values that shaders read.
class Material : public ShaderValues {
public:
    /// "materials/<name>.json". Everyone who loads a name shares one material.
    static std::shared_ptr<Material> Load(std::string_view name);
    /// Plain lit vertex colours: what a renderer without a material draws with.
    static const std::shared_ptr<Material>& Default();

    /// Has the queue and the switches that suit the shader.
    explicit Material(Shader shader = Shader::lit);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    bool opaque() const { return shader == Shader::lit || shader == Shader::unlit; }

    std::string name;
    Shader shader;
    int renderQueue;
    std::shared_ptr<Texture> mainTexture;
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    bool fog = true;
    bool twoSided;
    /// Drawn behind everything else, however far away it is.
    bool backdrop;
    /// Drawn over everything else that its camera has drawn.
    bool overlay = false;
    /// The mesh is turned as the camera is, whatever its node's rotation.
    bool billboard = false;
};

}  // namespace engine
