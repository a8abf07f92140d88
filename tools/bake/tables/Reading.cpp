/*
 * Turns YAML values into the keys, numbers and colours of the tables, and checks sprite names
 * against the baked atlas.
 */
#include "bake/tables/Reading.h"

#include <algorithm>

#include "engine/platform/Folders.h"
#include "foundation/text/LanguageKey.h"
#include "progression/tables/TableText.h"

namespace bake {

LanguageKey TextKey(const Yaml& stem, std::string_view suffix) {
    return MemberNamed<LanguageKey>(stem.Text() + std::string(suffix), stem);
}

// A key that doesn't exist gives the fallback instead of an error.
LanguageKey TextKeyOr(const Yaml& stem, std::string_view suffix, LanguageKey fallback) {
    return engine::ParseEnum<LanguageKey>(stem.Text() + std::string(suffix)).value_or(fallback);
}

int AtLeast(int least, const Yaml& number) {
    if (number.Integer() < least) number.Fail("this has to be at least {}", least);
    return number.Integer();
}

// Gives null when none of the keys is there, so the caller decides whether that is an error. The
// result points into the record, which has to outlive it.
const Yaml::Member* OneOf(const Yaml& record, std::initializer_list<std::string_view> keys) {
    const Yaml::Member* found = nullptr;
    for (const Yaml::Member& member : record.members()) {
        if (std::ranges::count(keys, member.key) == 0) continue;
        if (found) member.value.Fail("give either {} or {}", found->key, member.key);
        found = &member;
    }
    return found;
}

std::pair<engine::Color, engine::Color> ButtonColours(const Yaml& pair) {
    if (pair.items().size() != 2) pair.Fail("give a background colour and an icon colour");
    return {pair.items()[0].Colour(), pair.items()[1].Colour()};
}

SpriteNames::SpriteNames() {
    // The atlas index has to be baked before this runs, since its keys are the sprite names.
    for (const auto& [name, frame] : table::ParseObject(engine::Assets::Read("sprites/atlas.json"))) names.insert(name);
}

std::string SpriteNames::Require(const std::string& name, const Yaml& place) const {
    if (!names.contains(name)) place.Fail("there is no sprite \"{}\"", name);
    return name;
}

}  // namespace bake
