#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an `enum class` with its members' names. A member may be given a decimal value (`Stop = 4`), and a
/// trailing underscore is no part of its name (`NULL_`). Inside a class, use ENGINE_MEMBER_ENUM.
#define ENGINE_ENUM(Name, ...)       \
    enum class Name { __VA_ARGS__ }; \
    [[maybe_unused]] constexpr engine::EnumDeclaration DeclarationOf(Name) { return {#Name, #__VA_ARGS__}; }

#define ENGINE_MEMBER_ENUM(Name, ...) \
    enum class Name { __VA_ARGS__ };  \
    friend constexpr engine::EnumDeclaration DeclarationOf(Name) { return {#Name, #__VA_ARGS__}; }

namespace engine {

struct EnumDeclaration {
    std::string_view name;
    std::string_view members;
};

enum class Case { Exact, Ignored };

/// One enumeration's members, by name and by value.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(EnumDeclaration declaration);

    std::string_view name() const { return enumName; }
    std::span<const Member> members() const { return declared; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, Case letterCase) const;

private:
    std::string_view enumName;
    std::vector<Member> declared;
};

template <class E>
concept NamedEnum = requires(E value) {
    DeclarationOf(value);
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table{DeclarationOf(E{})};
    return table;
}

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, Case letterCase = Case::Exact) {
    const std::optional<int> value = TableOf<E>().ValueOf(name, letterCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order of declaration.
template <NamedEnum E>
const std::vector<E>& MembersOf() {
    static const std::vector<E> members = [] {
        std::vector<E> all;
        for (const EnumTable::Member& member : TableOf<E>().members()) all.push_back(static_cast<E>(member.value));
        return all;
    }();
    return members;
}

}  // namespace engine
