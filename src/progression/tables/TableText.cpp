/*
 * Converts between JSON text and the flat levels of a table. Reading goes through ParseJson and
 * FromJson one level at a time; a nested level arrives as a text that the caller parses again. The
 * Try functions report a mismatch as none, ParseList and ParseObject build on them and throw, and
 * the Load functions feed them packaged assets. Writing goes the opposite way through JsonOf, and
 * Save puts the result in the authoring folder.
 */
#include "progression/tables/TableText.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

using namespace engine;

namespace table {

namespace {

template <class T>
const T& Expect(const Value::Content& content, std::string_view kind) {
    if (const T* value = std::get_if<T>(&content)) return *value;
    throw Error("A table holds something else where {} is expected", kind);
}

// Null, decimals and directly nested lists or objects have no kind here and become an empty value,
// which throws only when a getter asks for it.
Value FromJson(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_boolean()) return json.get<bool>();
    return std::monostate();
}

struct JsonOf {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

const std::string& Value::Text() const { return Expect<std::string>(held, "a text"); }
// The cast narrows from 64 bits, so a table's integers have to fit an int.
int Value::Integer() const { return static_cast<int>(Expect<std::int64_t>(held, "an integer")); }
bool Value::Flag() const { return Expect<bool>(held, "a flag"); }

std::optional<List> TryParseList(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_array()) return std::nullopt;
    List list;
    for (const Json& element : *json) list.push_back(FromJson(element));
    return list;
}

std::optional<Object> TryParseObject(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    Object object;
    for (const auto& member : json->items()) object.Set(member.key(), FromJson(member.value()));
    return object;
}

std::optional<Members> TryParseMembers(std::string_view text) {
    // This check must come first: Json::parse throws on malformed text, and in a top-level list a
    // value would reach `members.back()` with no key before it.
    if (!TryParseObject(text)) return std::nullopt;
    Members members;
    // Depth 1 is the object's own level. {"a":1,"a":2} gives two entries: each key event adds one,
    // and the value event after it fills it in. A nested object or list raises no value event at
    // this depth, so its entry stays empty.
    std::ignore = Json::parse(text, [&members](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key)
            members.emplace_back(parsed.get<std::string>(), std::monostate());
        if (depth == 1 && event == Json::parse_event_t::value) members.back().second = FromJson(parsed);
        return true;
    });
    return members;
}

List ParseList(std::string_view text) {
    if (std::optional<List> list = TryParseList(text)) return *std::move(list);
    throw Error("A table holds something else where a list is expected: {:.60}", text);
}

Object ParseObject(std::string_view text) {
    if (std::optional<Object> object = TryParseObject(text)) return *std::move(object);
    throw Error("A table holds something else where an object is expected: {:.60}", text);
}

std::optional<List> LoadList(std::string_view path) { return TryParseList(Assets::Text(path).value_or("")); }
std::optional<Object> LoadObject(std::string_view path) { return TryParseObject(Assets::Text(path).value_or("")); }
std::optional<Members> LoadMembers(std::string_view path) { return TryParseMembers(Assets::Text(path).value_or("")); }

std::string ToText(const List& list) {
    Json json = Json::array();
    for (const Value& value : list) json.push_back(std::visit(JsonOf{}, value.content()));
    return ToJsonText(json);
}

std::string ToText(const Object& object) {
    Json json = Json::object();
    for (const auto& [key, value] : object) json[key] = std::visit(JsonOf{}, value.content());
    return ToJsonText(json);
}

std::string AuthoringFolder() { return Folders::data() + "/Resources"; }

bool Save(std::string_view path, const std::string& text, std::string_view ending) {
    try {
        // The path "Text/Task/x" ends up as "Text/Task/x.txt" under the authoring folder.
        WriteFile(fmt::format("{}/{}.txt", AuthoringFolder(), path), text + std::string(ending));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Could not write the table {}: {}", path, error.what());
        return false;
    }
}

}  // namespace table
