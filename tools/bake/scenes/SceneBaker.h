#pragma once

#include "bake/common/Baker.h"

namespace bake {

/// Bakes the layers, the materials and every node tree, then loads each tree as the game would, to refuse what the
/// game could not use.
void BakeScenes(const Job& job);

}  // namespace bake
