/*
 * Looks up layer numbers by name in the asset "layers.json", and packs authored lists of layers
 * into bit masks.
 */
#include "engine/scene/Layer.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Json.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Reader.h"

namespace engine {
namespace {

struct LayerNames {
    LayerNames() : numbers(ParseJson(Assets::Read("layers.json")).value_or(nullptr)) {
        if (!numbers.is_object()) throw Error("The asset \"layers.json\" is malformed");
    }

    Json numbers;
};

}  // namespace

int LayerNamed(std::string_view name) { return ProcessInstance<LayerNames>().numbers.value(std::string(name), -1); }

LayerMask LayerMask::Read(const Reader& source) {
    // Starts from no layers, not from the default of all; layers 1 and 3 then give 2 + 8 = 10.
    LayerMask mask{0};
    for (const Reader& item : source.Items()) mask.bits |= 1U << item.Layer();
    return mask;
}

}  // namespace engine
