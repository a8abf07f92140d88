/*
 * Expands YAML node trees into JSON. ReadContent has to fill the template and resource maps first,
 * because Expand looks names up in them. Apply then works recursively: it lays down the template
 * named by "use", writes the node's own keys over it, appends the children and finally patches
 * descendants through "override". Use, AddChildren and AddRepeated lead back to Apply and pass the
 * depth along, so one counter bounds nested templates and children alike.
 */
#include "bake/scenes/TreeExpander.h"

#include <cctype>

#include "engine/core/Json.h"

namespace bake {
namespace {

using engine::Json;

// Each template use, child or override adds one level, so a chain of templates and a deep tree
// draw on the same limit.
constexpr int kDeepestNesting = 100;
constexpr std::string_view kPlainKeys[] = {"name", "active", "layer", "tag", "position", "rotation", "scale"};
constexpr std::string_view kStructureKeys[] = {"use", "with", "params", "override", "children", "repeat", "if"};

bool IsAmong(std::string_view key, std::span<const std::string_view> keys) { return std::ranges::count(keys, key) > 0; }

void AddNamed(std::map<std::string, Yaml>& known, const Yaml& additions) {
    for (const auto& [name, source] : additions.members()) {
        // emplace leaves an existing entry alone, so the message can point at both definitions.
        const auto [entry, isNew] = known.emplace(name, source);
        if (!isNew) source.Fail("\"{}\" is already defined at {}", name, entry->second.where());
    }
}

Json ScalarToJson(const Yaml& value) {
    const std::string& text = value.Text();
    // Quoted digits stay text. Quoted text that still holds "$(" goes on to the next check, since
    // a variable in it was not replaced.
    if (value.isQuoted() && text.find("$(") == std::string::npos) return text;
    if (text.starts_with('$') || text.find("$(") != std::string::npos) value.Fail("\"{}\" has no value", text);
    const Json literal = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Only a number that prints back exactly as written is kept as one: 12 becomes a number, while
    // 1.50 would print as 1.5 and so stays text.
    return (literal.is_boolean() || literal.is_number()) && literal.dump() == text ? literal : Json(text);
}

bool IsLeftOut(const Yaml& source) {
    // Searches for the key itself, so that an "if" with an empty value, which converts to null,
    // leaves the node out, while a missing "if" keeps it.
    const auto condition = std::ranges::find(source.members(), "if", &Yaml::Member::key);
    if (condition == source.members().end()) return false;
    const Json value = ToJson(condition->value);
    // NOLINTNEXTLINE(readability-container-size-empty): a Json's empty() is false for an empty text.
    return value.is_null() || value == false || value == 0 || value == "";
}

/// A second component of one class is written "Class#label".
void MergeComponent(Json& node, const std::string& key, const Yaml& fields) {
    // Creates the entry as null when it is absent; push_back below turns it into an array.
    Json& components = node["components"];
    auto found = std::find_if(components.begin(), components.end(), [&](const Json& c) { return c["key"] == key; });
    if (fields.isScalar() && fields.Text() == "remove") {
        if (found == components.end()) fields.Fail("there is no {} to remove", key);
        components.erase(found);
        return;
    }
    if (found == components.end()) {
        // The whole key identifies the component and the part before '#' is its type: "Light#left"
        // has type "Light". Without a '#', substr takes the whole key.
        components.push_back({{"key", key}, {"type", key.substr(0, key.find('#'))}});
        // push_back may move the array, so the iterator is taken afresh.
        found = components.end() - 1;
    }
    (*found)["at"] = fields.where();
    for (const auto& [field, value] : fields.members()) {
        // Fields merge one by one, and an empty value leaves standing what a template wrote.
        if (value) (*found)["fields"][field] = ToJson(value);
    }
}

/// By names joined with "/", each at any depth under the one before.
Json* FindDescendant(Json& node, std::string_view path) {
    // Indexing a node without children would add an empty entry to it.
    if (!node.contains("children")) return nullptr;
    const std::size_t slash = path.find('/');
    // Direct children are tried before deeper ones, so the nearer match wins. For "Arm/Hand", a
    // child "Arm" without a "Hand" below it is passed over and the search goes on.
    for (Json& child : node["children"]) {
        if (child.value("name", "") != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return &child;
        if (Json* found = FindDescendant(child, path.substr(slash + 1))) return found;
    }
    for (Json& child : node["children"]) {
        if (Json* found = FindDescendant(child, path)) return found;
    }
    return nullptr;
}

void SetPlainKey(Json& node, const std::string& key, const Yaml& value) {
    if (!value) return;
    Json converted = ToJson(value);
    // A name such as 12 must stay text, because FindDescendant reads names as strings.
    if (key == "name") converted = value.Text();
    // Shift indexes three coordinates, so [3, 4] becomes [3, 4, 0].
    if (key == "position" && converted.size() == 2) converted.push_back(0);
    node[key] = std::move(converted);
}

void Shift(Json& node, engine::Vec3 offset) {
    const Json old = node.value("position", Json{0, 0, 0});
    // ScalarToJson leaves a number such as 1.50 as text, so coordinates can arrive as strings.
    const auto number = [](const Json& n) { return n.is_string() ? std::stod(n.get<std::string>()) : n.get<double>(); };
    node["position"] = {number(old.at(0)) + offset.x, number(old.at(1)) + offset.y, number(old.at(2)) + offset.z};
}

}  // namespace

Json ToJson(const Yaml& value) {
    if (value.isScalar()) return ScalarToJson(value);
    Json result = value.isList() ? Json::array() : value.isMap() ? Json::object() : Json();
    if (value.isList()) {
        for (const Yaml& item : value.items()) result.push_back(ToJson(item));
    } else {
        for (const auto& [key, member] : value.members()) result[key] = ToJson(member);
    }
    return result;
}

void TreeExpander::ReadContent(const Job& job) {
    for (const std::string_view folder : {"scenes", "track", "screens"}) {
        for (const std::string& path : job.Files(folder)) {
            const Yaml file = Yaml::Load(path);
            file.AllowOnly({"templates", "resources", "layers"});
            // All three folders share these maps, so a name may be defined only once across them.
            AddNamed(templates, file["templates"]);
            AddNamed(resourceSources, file["resources"]);
        }
    }
}

Json TreeExpander::Expand(const Yaml& source) const {
    Json node = Json::object();
    Apply(node, source, 0);
    return node;
}

void TreeExpander::Apply(Json& node, const Yaml& source, int depth) const {
    if (depth > kDeepestNesting) source.Fail("a template uses itself");
    // The template comes first so that the node's own keys, written below, replace its values.
    if (const Yaml use = source["use"]) Use(node, use, source["with"], depth + 1);
    // Set after Use, which leaves the template's place here.
    node["at"] = source.where();
    for (const auto& [key, value] : source.members()) {
        if (IsAmong(key, kStructureKeys)) continue;
        if (IsAmong(key, kPlainKeys)) {
            SetPlainKey(node, key, value);
        } else if (value.isMap() || (!key.empty() && std::isupper(key.front()))) {  // Not every class is capitalised.
            // A capitalised key needs no map, which lets "Light: remove" through.
            MergeComponent(node, key, value);
        } else {
            value.Fail("unknown key \"{}\"", key);
        }
    }
    AddChildren(node, source["children"], depth + 1);
    // Overrides come last so that they reach the template's children as well as the node's own.
    // The target is looked up anew for each, since an earlier override may have added children and
    // moved others.
    for (const auto& [path, changes] : source["override"].members()) {
        Json* target = FindDescendant(node, path);
        if (!target) changes.Fail("there is no \"{}\" to override", path);
        Apply(*target, changes, depth + 1);
    }
}

void TreeExpander::Use(Json& node, const Yaml& name, const Yaml& arguments, int depth) const {
    const auto found = templates.find(name.Text());
    if (found == templates.end()) name.Fail("unknown template \"{}\"", name.Text());
    const Yaml& body = found->second;
    const Yaml parameters = body["params"];

    Yaml::Variables variables;
    for (const auto& [key, value] : arguments.members()) {
        if (std::ranges::count(parameters.members(), key, &Yaml::Member::key) == 0) {
            value.Fail("\"{}\" has no parameter \"{}\"", name.Text(), key);
        }
        // An empty argument is dropped, so the parameter's default applies.
        if (value) variables.emplace(key, value);
    }
    // emplace keeps the arguments already given. Defaults are filled in order, so one may refer to
    // the parameters before it.
    for (const auto& [key, fallback] : parameters.members()) variables.emplace(key, fallback.Substituted(variables));
    // In a chain of templates the outermost sets this default name, since the inner calls find it
    // present.
    if (!node.contains("name")) node["name"] = name.Text();
    Apply(node, body.Substituted(variables), depth);
}

void TreeExpander::AddChildren(Json& parent, const Yaml& source, int depth) const {
    if (source.isList()) {
        // Nested lists are flattened into the same parent.
        for (const Yaml& item : source.items()) AddChildren(parent, item, depth);
    } else if (source && source["repeat"]) {
        // Checked before "if", whose condition may use the loop variable; AddRepeated tests it on
        // each copy.
        AddRepeated(parent, source, depth);
    } else if (source && !IsLeftOut(source)) {
        Apply(parent["children"].emplace_back(Json::object()), source, depth);
    }
}

void TreeExpander::AddRepeated(Json& parent, const Yaml& source, int depth) const {
    const Yaml repeat = source["repeat"];
    repeat.AllowOnly({"count", "each", "step", "as"});
    const Yaml each = repeat["each"];
    const int count = each ? static_cast<int>(each.items().size()) : repeat.Required("count").Integer();
    for (int i = 0; i < count; ++i) {
        // The copy still holds "repeat", which Apply skips as a structure key.
        const Yaml copy = source.Substituted({{repeat["as"].Text("i"), each ? each.items()[i] : Yaml::FromNumber(i)}});
        if (IsLeftOut(copy)) continue;
        Json& child = parent["children"].emplace_back(Json::object());
        Apply(child, copy, depth);
        // Uses the index, not the number of copies kept, so a copy left out leaves a gap: with a
        // step of [2, 0, 0], index 3 moves by 6.
        if (repeat["step"]) Shift(child, repeat["step"].Vector() * static_cast<double>(i));
    }
}

}  // namespace bake
