#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "bake/common/Yaml.h"
#include "engine/core/Enum.h"

enum class LanguageKey;

// The values that several tables share. Each reader refuses a bad one by file and line.
namespace bake {

/// The member called `name`, which was written at `place`.
template <engine::NamedEnum E>
E MemberNamed(std::string_view name, const Yaml& place) {
    const std::optional<E> member = engine::ParseEnum<E>(name);
    if (!member) place.Fail("there is no {} \"{}\"", engine::TableOf<E>().name(), name);
    return *member;
}

template <engine::NamedEnum E>
E Member(const Yaml& name) {
    return MemberNamed<E>(name.Text(), name);
}

/// The text key that is `stem` followed by `suffix`.
LanguageKey TextKey(const Yaml& stem, std::string_view suffix = {});
LanguageKey TextKeyOr(const Yaml& stem, std::string_view suffix, LanguageKey fallback);

int AtLeast(int least, const Yaml& number);

/// The one member of `record` with any of these keys, or null. Refuses a record with two of them.
const Yaml::Member* OneOf(const Yaml& record, std::initializer_list<std::string_view> keys);

/// A button's background and icon colours.
std::pair<engine::Color, engine::Color> ButtonColours(const Yaml& pair);

/// The names in the baked sprite atlas.
class SpriteNames {
public:
    SpriteNames();

    std::string Require(const std::string& name, const Yaml& place) const;
    std::string Require(const Yaml& name) const { return Require(name.Text(), name); }

private:
    std::set<std::string> names;
};

}  // namespace bake
