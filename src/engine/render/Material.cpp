/*
 * Builds materials from JSON and supplies the values they fall back on. `ReadMaterial` settles the
 * shader first, because the constructor derives the queue and some switches from it; the file's
 * settings are then applied over those defaults. Keys that begin with an underscore become named
 * shader values, and the rest set fields of the material.
 */
#include "engine/render/Material.h"

#include "engine/core/Json.h"
#include "engine/core/Palette.h"
#include "engine/platform/Folders.h"
#include "engine/render/AssetCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Pairs a JSON key with the field it sets, so a further switch needs only an entry here.
constexpr std::pair<std::string_view, bool Material::*> kSwitches[] = {
    {"fog", &Material::fog},         {"twoSided", &Material::twoSided},   {"backdrop", &Material::backdrop},
    {"overlay", &Material::overlay}, {"billboard", &Material::billboard},
};

template <class Value>
Value Find(const OrderedMap<std::string, Value>& values, std::string_view name, Value fallback) {
    // Compares the keys one by one, which spares making a `std::string` from `name`.
    for (const auto& [key, value] : values) {
        if (key == name) return value;
    }
    return fallback;
}

int QueueOf(Shader shader) {
    switch (shader) {
        case Shader::lit:
        case Shader::unlit: return kOpaqueQueue;
        case Shader::sky: return kSkyQueue;
        // At 2600 it comes after the sky and before the transparent queue at 3000.
        case Shader::silhouette: return kSkyQueue + 100;
        default: return kTransparentQueue;
    }
}

// The JSON type decides: a number becomes a float, and anything else has to be a string that
// parses as a colour.
void ReadValue(Material& material, const std::string& name, const Json& value) {
    if (value.is_number()) return material.SetFloat(name, value.get<double>());
    const std::optional<Color> color = ParseColor(value.get<std::string>());
    if (!color) throw Error("{} is not a colour", name);
    material.SetColor(name, *color);
}

void ReadSetting(Material& material, const std::string& key, const Json& value) {
    const auto flag = std::ranges::find(kSwitches, key, [](const auto& entry) { return entry.first; });
    if (flag != std::end(kSwitches)) {
        material.*flag->second = value.get<bool>();
    } else if (key.starts_with('_')) {
        ReadValue(material, key, value);
    } else if (key == "texture") {
        material.mainTexture = Texture::Load(value.get<std::string>());
    } else if (key == "tiling") {
        material.mainTextureScale = {value.at(0).get<double>(), value.at(1).get<double>()};
    } else if (key == "queue") {
        material.renderQueue = value.get<int>();
    } else if (key != "shader") {
        // `ReadMaterial` has already used "shader", so that key is passed over. Any other unknown
        // key throws, which brings a misspelt setting to light.
        throw Error("{} is not a setting", key);
    }
}

std::shared_ptr<Material> ReadMaterial(std::string_view name, const std::string& text) try {
    const Json settings = ParseJson(text).value_or(Json{});
    const std::optional<Shader> shader = ParseEnum<Shader>(settings.value("shader", "lit"));
    if (!shader) throw Error("there is no such shader");

    auto material = std::make_shared<Material>(*shader);
    material->name = name;
    for (const auto& [key, value] : settings.items()) ReadSetting(*material, key, value);
    return material;
} catch (const std::exception& failure) {
    throw Error("The material {} is malformed: {}", name, failure.what());
}

}  // namespace

Color ShaderValues::GetColor(std::string_view name) const { return Find(colors, name, kWhite); }

double ShaderValues::GetFloat(std::string_view name) const { return Find(floats, name, 0.0); }

std::shared_ptr<Material> Material::Load(std::string_view name) {
    // The result is shared, so a change to it shows wherever that name is used; take a `Copy` to
    // change one alone.
    return CachedAsset<Material>(
        name, [name] { return ReadMaterial(name, Assets::Read(fmt::format("materials/{}.json", name))); });
}

const std::shared_ptr<Material>& Material::Default() {
    static ClassWide<std::shared_ptr<Material>> plain;
    // Made at the first call and then handed to every caller, so a change to it reaches them all.
    if (!*plain) plain = std::make_shared<Material>();
    return *plain;
}

// Members are initialised in the order of their declaration. `opaque()` reads the member `shader`,
// which must therefore stay declared before `twoSided`.
Material::Material(Shader shader)
    : shader(shader),
      renderQueue(QueueOf(shader)),
      twoSided(!opaque()),
      backdrop(shader == Shader::sky || shader == Shader::silhouette) {}

}  // namespace engine
