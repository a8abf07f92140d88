/*
 * Turns JSON values into the numbers, vectors, curves, layers and node references that fields ask
 * for, and writes plain values back. Reader and Writer only point at a JSON value, so the document
 * must outlive them. Lookups hand the owner node down to the readers they return, since relative
 * references start from it. A value of the wrong kind throws an Error, while an absent one passes
 * through map and list access as if it were empty.
 */
#include "engine/scene/Reader.h"

#include "engine/core/Json.h"
#include "engine/core/Palette.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Fits = std::function<bool(const Node&)>;

// Stands in for a missing member. A Reader keeps a pointer, so the null it points to has to
// outlive it.
const Json kAbsent;

// Takes one step per loop: "../Arm" goes to the parent, then to what Find gives for "Arm". An
// empty path yields the node itself, and a failed step ends the walk with an empty reference.
Ref<Node> Follow(Ref<Node> node, std::string_view path) {
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        if (step != ".") node = step == ".." ? node->parent() : node->Find(step);
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return node;
}

/// Breadth first through `scope`, leaving out the branch that was searched before.
Ref<Node> FindWithin(Node& scope, const Node* searched, std::string_view path, const Fits& fits) {
    const std::string_view first = path.substr(0, path.find('/'));
    // For "Arm/Hand" this leaves "Hand", to be followed from each node named "Arm". Without a
    // slash the minimum keeps the offset in range and the rest is empty, so the named node itself
    // is the match.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    std::vector<Node*> queue{&scope};
    // The queue grows inside the loop, so it is walked by index; iterators would not survive a
    // reallocation.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node& node = *queue[i];
        if (node.name() == first) {
            if (const Ref<Node> found = Follow(node, rest); found && fits(*found)) return found;
        }
        for (int c = 0; c < node.childCount(); ++c) {
            if (&node.child(c) != searched) queue.push_back(&node.child(c));
        }
    }
    return {};
}

// Searches the owner's own branch, then climbs, skipping at each level the branch just finished.
// Nearer matches therefore win, and no branch is searched twice.
Ref<Node> FindNearest(Ref<Node> owner, std::string_view path, const Fits& fits) {
    const Node* searched = nullptr;
    for (Ref<Node> scope = owner; scope; searched = scope.get(), scope = scope->parent()) {
        if (const Ref<Node> found = FindWithin(*scope, searched, path, fits)) return found;
    }
    return {};
}

// A single number fills every axis, so 2 reads as (2, 2, 2) for a Vec3. A list must have exactly
// as many numbers as there are axes.
template <class Vector>
Vector ReadVector(const Reader& source) {
    if (!source.isList()) return Vector{source.Number()};
    const std::vector<Reader> items = source.Items();
    if (std::ssize(items) != Vector::length()) throw Error("{} numbers are expected", Vector::length());
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = items[axis].Number();
    return vector;
}

}  // namespace

bool Reader::present() const { return !value->is_null(); }
bool Reader::isList() const { return value->is_array(); }
bool Reader::isMap() const { return value->is_object(); }

// Looking up a key in an absent value gives another absent one, so nested optional maps can be
// read without checking each level.
Reader Reader::operator[](std::string_view key) const {
    if (present() && !isMap()) throw Error("a map is expected");
    const auto member = value->find(key);
    return Reader{member == value->end() ? kAbsent : *member, ownerNode};
}

std::vector<std::string> Reader::Keys() const {
    if (present() && !isMap()) throw Error("a map is expected");
    std::vector<std::string> keys;
    for (auto member = value->begin(); member != value->end(); ++member) keys.push_back(member.key());
    return keys;
}

void Reader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        if (std::ranges::find(keys, key) == keys.end()) throw Error("unknown key \"{}\"", key);
    }
}

// An absent value gives no items, and a lone value gives itself as the one item.
std::vector<Reader> Reader::Items() const {
    if (present() && !isList()) return {*this};
    std::vector<Reader> items;
    items.reserve(value->size());
    for (const Json& item : *value) items.emplace_back(item, ownerNode);
    return items;
}

bool Reader::Flag() const {
    if (!value->is_boolean()) throw Error("true or false is expected");
    return value->get<bool>();
}

double Reader::Number() const { return value->is_number() ? value->get<double>() : NumberOf(Text()); }

std::int64_t Reader::Integer() const {
    // Stored integers skip the path through double, which would round large ones beyond 2^53.
    // Below, 3.0 passes as 3 and 3.5 throws.
    if (value->is_number_integer()) return value->get<std::int64_t>();
    const double number = Number();
    if (TruncateToInt(number) != number) throw Error("{} is not a whole number", number);
    return TruncateToInt(number);
}

std::string Reader::Text() const {
    if (!present() || value->is_structured()) throw Error("a single value is expected");
    // Numbers and booleans come back as their JSON spelling, so 12 reads as "12".
    return value->is_string() ? value->get<std::string>() : value->dump();
}

Vec2 Reader::Vector2() const { return ReadVector<Vec2>(*this); }
Vec3 Reader::Vector3() const { return ReadVector<Vec3>(*this); }

Color Reader::Colour() const {
    const std::optional<Color> color = ParseColor(Text());
    if (!color) throw Error("\"{}\" is not a colour", Text());
    return *color;
}

KeyedCurve Reader::Curve() const {
    KeyedCurve curve;
    for (const Reader& item : Items()) {
        const std::vector<Reader> key = item.Items();
        if (key.size() < 2 || key.size() > 4) throw Error("a curve's key has two to four numbers");
        // A key is time, value and optional slopes. With three numbers, key[2] is also the last,
        // so it serves both sides; with four, the last is the outgoing slope; with two, both are
        // 0.
        const double in = key.size() > 2 ? key[2].Number() : 0;
        const double out = key.size() > 2 ? key.back().Number() : 0;
        if (curve.AddKey({key[0].Number(), key[1].Number(), in, out}) < 0) throw Error("two keys share a time");
    }
    return curve;
}

int Reader::Layer() const {
    const int layer = value->is_number() ? TruncateToInt(Number()) : LayerNamed(Text());
    if (layer < 0 || layer >= kLayerCount) throw Error("there is no layer \"{}\"", Text());
    return layer;
}

Node& Reader::FindNode(const Fits& fits) const {
    const std::string path = Text();
    const Fits accepts = fits ? fits : [](const Node&) { return true; };
    const Ref<Node> node = path.starts_with('@')   ? Scene::Template(path.substr(1))
                           : path.starts_with('.') ? Follow(ownerNode, path)
                                                   : FindNearest(ownerNode, path, accepts);
    // Only the nearest-match search applies the test while looking, so templates and relative
    // paths are tested here.
    if (!node || !accepts(*node)) throw Error("\"{}\" refers to nothing of the right kind", path);
    return *node;
}

void Writer::Set(bool flag) const { *value = flag; }
void Writer::Set(std::int64_t integer) const { *value = integer; }
void Writer::Set(double number) const { *value = number; }
void Writer::Set(const std::string& text) const { *value = text; }
void Writer::Set(Vec2 vector) const { *value = {vector.x, vector.y}; }
void Writer::Set(Vec3 vector) const { *value = {vector.x, vector.y, vector.z}; }
void Writer::SetEmptyList() const { *value = Json::array(); }
// The new Writer points into the list, and a further Append may move its elements, so finish one
// item before appending the next.
Writer Writer::Append() const { return Writer{value->emplace_back()}; }
Writer Writer::Member(const std::string& key) const { return Writer{(*value)[key]}; }

}  // namespace engine
