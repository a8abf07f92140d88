#pragma once

#include "bake/common/Baker.h"
#include "bake/common/Yaml.h"
#include "engine/core/Wave.h"

namespace bake::sounds {

/// Performs one recipe. Its tracks may name any member of `instruments`.
engine::Wave Render(const Yaml& sound, const Yaml& instruments);

/// Bakes each sound of content/sounds that is out of date.
void BakeAll(const Job& job);

}  // namespace bake::sounds
