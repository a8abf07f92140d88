/*
 * Keeps one class-wide set of layer numbers, which the first call to Instance looks up unless Init
 * has already done so.
 */
#include "run/Layers.h"

#include <optional>

#include "engine/core/ClassWide.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

namespace {

engine::ClassWide<std::optional<Layers>> table;

}  // namespace

// Building a Layers runs its member initialisers, which do the lookups.
void Layers::Init() { table = Layers{}; }

const Layers& Layers::Instance() {
    if (!*table) Init();
    return **table;
}

int Layers::FindLayer(std::string_view name) {
    const int layer = engine::LayerNamed(name);
    if (layer < 0) engine::Log::Error("Could not find layer '{}'.", name);
    return layer;
}
