#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/OrderedMap.h"

// A data table is JSON whose nested lists and records are stored as strings of JSON, so every level of it is flat.
namespace table {

/// One value of a level. Asking for a kind that it does not have throws.
class Value {
public:
    using Content = std::variant<std::monostate, std::int64_t, bool, std::string>;

    template <std::convertible_to<Content> T>
    Value(T value) : held(std::move(value)) {}

    const std::string& Text() const;
    int Integer() const;
    bool Flag() const;
    const Content& content() const { return held; }

private:
    Content held;
};

using List = std::vector<Value>;
using Object = engine::OrderedMap<std::string, Value>;
/// An object's members as they are written, so a key may come twice.
using Members = std::vector<Object::Entry>;

/// None when the text is malformed or holds another kind of value.
std::optional<List> TryParseList(std::string_view text);
std::optional<Object> TryParseObject(std::string_view text);
std::optional<Members> TryParseMembers(std::string_view text);
/// These throw instead.
List ParseList(std::string_view text);
Object ParseObject(std::string_view text);

/// The top level of a packaged table; none when it is missing, too.
std::optional<List> LoadList(std::string_view path);
std::optional<Object> LoadObject(std::string_view path);
std::optional<Members> LoadMembers(std::string_view path);

std::string ToText(const List& list);
std::string ToText(const Object& object);

/// The folder under which `Save` writes. The game never reads from it.
std::string AuthoringFolder();
/// Writes the authoring copy of a table. A failure is logged.
bool Save(std::string_view path, const std::string& text, std::string_view ending = "\n");

/// Throws unless `name` is exactly that of a member.
template <engine::NamedEnum E>
E MemberNamed(std::string_view name) {
    if (const std::optional<E> member = engine::ParseEnum<E>(name)) return *member;
    throw engine::Error("\"{}\" is not a member of {}", name, engine::TableOf<E>().name());
}

/// What `parse` makes of each text of the list.
template <class Parse>
auto ParseEach(const List& list, Parse parse) {
    std::vector<decltype(parse(std::string_view()))> items;
    for (const Value& value : list) items.push_back(parse(value.Text()));
    return items;
}

/// A list of the texts that `textOf` gives.
template <class Items, class TextOf>
std::string ListText(const Items& items, TextOf textOf) {
    List list;
    for (const auto& item : items) list.emplace_back(std::string(textOf(item)));
    return ToText(list);
}

/// An object of what `valueOf` gives, under the names of the map's keys.
template <class Key, class Item, class ValueOf>
std::string ObjectText(const engine::OrderedMap<Key, Item>& map, ValueOf valueOf) {
    Object object;
    for (const auto& [key, item] : map) object.Set(std::string(engine::NameOf(key)), valueOf(item));
    return ToText(object);
}

}  // namespace table
