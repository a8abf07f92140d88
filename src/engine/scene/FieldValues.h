/*
 * Reads, dumps and remaps one field value, choosing the branch from its C++ type at compile time.
 * ReadValue fills a value from authored content, WriteValue puts it out again, and RemapValue
 * turns references to cloned originals into references to their copies. Lists, optionals and
 * described types recurse, the last through the fields that TypeOf gives. The order of the
 * branches matters, since a type can fit several of them. A kind that ReadValue lacks fails to
 * compile, while the other two pass over kinds they don't handle.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/core/Enum.h"
#include "engine/scene/TypeInfo.h"

// How each kind of field is read, dumped and remapped. Type.h lists the kinds.
namespace engine {

template <class T>
const TypeInfo& TypeOf();

template <class V>
concept Described = requires(Type<V>& type) {
    V::Describe(type);
};

template <class V>
concept SelfReading = requires(const Reader& source) {
    V::Read(source);
};

template <class V, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class V>
inline constexpr bool kIsArray = false;
template <class Item, std::size_t N>
inline constexpr bool kIsArray<std::array<Item, N>> = true;

template <class T>
void ReadReference(Ref<T>& reference, const Reader& source) {
    if constexpr (std::same_as<T, Node>) {
        reference = source.FindNode();
    } else {
        // The search asks for a node that has a T, so that Get finds one there. A subclass counts,
        // as Get goes by dynamic_cast.
        reference =
            source.FindNode([](const Node& node) { return static_cast<bool>(node.Get<T>()); }).template Get<T>();
    }
}

template <NamedEnum E>
E ReadEnum(const Reader& source) {
    const std::optional<E> member = ParseEnum<E>(source.Text());
    if (!member) throw Error("\"{}\" is not a {}", source.Text(), TableOf<E>().name());
    return *member;
}

template <class V>
void ReadValue(V& value, const Reader& source) {
    // Tested before the integers, because std::integral holds for bool too.
    if constexpr (std::same_as<V, bool>) {
        value = source.Flag();
    } else if constexpr (std::integral<V>) {
        value = static_cast<V>(source.Integer());
    } else if constexpr (std::floating_point<V>) {
        value = static_cast<V>(source.Number());
    } else if constexpr (std::same_as<V, std::string>) {
        value = source.Text();
    } else if constexpr (std::same_as<V, Vec2>) {
        value = source.Vector2();
    } else if constexpr (std::same_as<V, Vec3>) {
        value = source.Vector3();
    } else if constexpr (std::same_as<V, Color>) {
        value = source.Colour();
    } else if constexpr (std::same_as<V, KeyedCurve>) {
        value = source.Curve();
    } else if constexpr (NamedEnum<V>) {
        value = ReadEnum<V>(source);
    } else if constexpr (kIsA<V, Ref>) {
        ReadReference(value, source);
    } else if constexpr (kIsA<V, std::shared_ptr>) {
        value = V::element_type::Load(source.Text());
    } else if constexpr (kIsA<V, std::optional>) {
        ReadValue(value.emplace(), source);
    } else if constexpr (kIsA<V, std::vector> || kIsArray<V>) {
        const std::vector<Reader> items = source.Items();
        // A vector takes the authored length, so the limit below can only stop an array. For a
        // std::array of 4, 5 items throw, while 2 items leave the last two elements as they were.
        if constexpr (!kIsArray<V>) value = V(items.size());
        if (items.size() > value.size()) throw Error("at most {} items are expected", value.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].present()) ReadValue(value[i], items[i]);
        }
    } else if constexpr (SelfReading<V>) {
        // Comes before the described types, so a type's own Read wins over its field list.
        value = V::Read(source);
    } else {
        static_assert(Described<V>, "This kind of field can't be authored");
        // Only the authored keys are visited, so the other fields keep the values they had.
        for (const std::string& key : source.Keys()) TypeOf<V>().ReadField(&value, key, source[key]);
    }
}

template <class V>
void WriteValue(const V& value, const Writer& out) {
    // The integer types other than bool widen to one 64-bit kind; bool goes on to the next branch.
    if constexpr (std::integral<V> && !std::same_as<V, bool>) {
        out.Set(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_arithmetic_v<V> || std::same_as<V, std::string> || std::same_as<V, Vec2> ||
                         std::same_as<V, Vec3>) {
        out.Set(value);
    } else if constexpr (std::same_as<V, Color>) {
        out.Set(value.ToHex());
    } else if constexpr (NamedEnum<V>) {
        out.Set(std::string(NameOf(value)));
    } else if constexpr (std::same_as<V, Binding>) {
        out.Set(value.message);
    } else if constexpr (std::same_as<V, Ref<Node>>) {
        if (value) out.Set(value->path());
    } else if constexpr (kIsA<V, Ref>) {
        // The qualified call reaches Component's node() even if the subclass has a member of that
        // name.
        if (value) out.Set(value->Component::node().path());
    } else if constexpr (kIsA<V, std::optional>) {
        if (value) WriteValue(*value, out);
    } else if constexpr (requires { std::string(value->name()); }) {
        if (value) out.Set(std::string(value->name()));
    } else if constexpr (kIsA<V, std::vector> || kIsArray<V>) {
        out.SetEmptyList();
        for (const auto& item : value) WriteValue(item, out.Append());
    } else if constexpr (Described<V>) {
        TypeOf<V>().Write(&value, out);
    }
}

template <class V>
void RemapValue(V& value, const CloneMap& copies) {
    if constexpr (kIsA<V, Ref>) {
        const auto copy = copies.find(value.get());
        // A reference that leads out of the cloned part isn't in the map and keeps its target. If
        // A and its child B are cloned, a reference to B moves to B's copy, but one to an outside
        // C stays.
        if (copy != copies.end()) value = static_cast<decltype(value.get())>(copy->second);
    } else if constexpr (std::same_as<V, Binding>) {
        RemapValue(value.target, copies);
    } else if constexpr (kIsA<V, std::optional>) {
        if (value) RemapValue(*value, copies);
    } else if constexpr (kIsA<V, std::vector> || kIsArray<V>) {
        for (auto& item : value) RemapValue(item, copies);
    } else if constexpr (Described<V>) {
        for (const std::unique_ptr<FieldInfo>& field : TypeOf<V>().fields) field->Remap(&value, copies);
    }
}

}  // namespace engine
