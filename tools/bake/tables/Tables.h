#pragma once

#include "bake/common/Baker.h"
#include "bake/tables/Reading.h"

// Each reader checks one content file and fills the game's own tables from it; the game's writers then give them
// their packaged form. The locale and the sprites have to be baked first.
namespace bake {

/// After the boxes.
void ReadTaskKinds(const Yaml& file);
/// After the kinds.
void ReadTaskSets(const Yaml& file);
void ReadUpgrades(const Yaml& file, const SpriteNames& sprites);
void ReadCharacters(const Yaml& file, const SpriteNames& sprites);
void ReadHelmets(const Yaml& file, const SpriteNames& sprites);
void ReadBoxes(const Yaml& file);
void ReadDailyRewards(const Yaml& file);

void BakeTables(const Job& job);

}  // namespace bake
