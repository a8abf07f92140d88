/*
 * Builds a table of names and values from the source text of an enum's member list, and looks
 * members up either way. The names are views into that text, so it must outlive the table.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

/// Takes the text up to the next `separator` off the front of `text`, without the spaces around it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    while (piece.starts_with(' ')) piece.remove_prefix(1);
    while (piece.ends_with(' ')) piece.remove_suffix(1);
    return piece;
}

bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

EnumTable::EnumTable(EnumDeclaration declaration) : enumName(declaration.name) {
    for (int value = 0; !declaration.members.empty(); ++value) {
        std::string_view member = TakeUntil(declaration.members, ',');
        std::string_view memberName = TakeUntil(member, '=');
        const std::string_view number = TakeUntil(member, ',');
        // Without a number, `from_chars` leaves `value` as the loop counted it; with one, counting
        // goes on from there: `A, B = 4, C` gives 0, 4, 5.
        std::from_chars(number.data(), number.data() + number.size(), value);
        if (memberName.ends_with('_')) memberName.remove_suffix(1);
        declared.push_back({memberName, value});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    // A member whose value is its position is found without a search. A negative value becomes a
    // huge index here and falls through to the search.
    const auto index = static_cast<std::size_t>(value);
    if (index < declared.size() && declared[index].value == value) return declared[index].name;
    const auto found = std::ranges::find(declared, value, &Member::value);
    return found == declared.end() ? std::string_view{} : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name, Case letterCase) const {
    // An exact match anywhere wins over an earlier member that differs only in case.
    for (const Member& member : declared) {
        if (member.name == name) return member.value;
    }
    if (letterCase == Case::Exact) return std::nullopt;
    for (const Member& member : declared) {
        if (std::ranges::equal(member.name, name, SameLetter)) return member.value;
    }
    return std::nullopt;
}

}  // namespace engine
