/*
 * Turns lists and maps into flat text and back, and remembers which animation events were added.
 * The readers first split a text into pairs, by position or by dash, and the templates in the
 * header then parse each pair into typed entries. Plain lists are strict and throw, whereas
 * `LenientInts` puts in a 0.
 */
#include "foundation/profile/Globals.h"

#include "engine/core/ClassWide.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"

using namespace engine;

namespace {

template <class To>
std::vector<To> Converted(const auto& values, auto convert) {
    std::vector<To> converted;
    converted.reserve(std::size(values));
    for (const auto& value : values) converted.emplace_back(convert(value));
    return converted;
}

// `Value` is deduced from the parser passed in. One unreadable text abandons the whole list.
template <class Value>
std::vector<Value> ParseAll(const Globals::Texts& texts, std::optional<Value> (*parse)(std::string_view)) {
    return Converted<Value>(texts, [parse](const std::string& text) {
        if (const std::optional<Value> value = parse(text)) return *value;
        throw Error("The list can't hold \"{}\"", text);
    });
}

}  // namespace

const std::string& Globals::GetUserDataPath() { return Folders::data(); }

std::string Globals::AppStoreURL() { return Preferences::GetString("AppStoreURL"); }

// One comma serves both between key and value and between entries, so the reader goes by position
// alone. Neither keys nor values may contain a comma.
std::string Globals::convertStringStringDictionaryToString(const TextMap& map) {
    return Join(map, ",", [](const TextMap::Entry& entry) { return entry.first + ',' + entry.second; });
}

Globals::TextMap Globals::convertStringToStringStringDictionary(std::string_view text) {
    TextMap map;
    for (const auto& [key, value] : Pairs(text)) map.Set(key, value);
    return map;
}

Globals::Texts Globals::convertAllIntToString(const std::vector<int>& values) {
    return Converted<std::string>(values, [](int value) { return std::to_string(value); });
}

Globals::Texts Globals::convertAllBoolToString(const std::vector<bool>& values) {
    return Converted<std::string>(values, BoolText);
}

std::vector<int> Globals::convertAllStringToInt(const Texts& texts) { return ParseAll(texts, ParseInt); }

std::vector<bool> Globals::convertAllStringToBool(const Texts& texts) { return ParseAll(texts, ParseBool); }

// All four fields have to match: the same function on the same clip at another time counts as new.
bool Globals::TryAdd(const AddedAnimationEventInfo& info) {
    auto& added = ProcessInstance<std::vector<AddedAnimationEventInfo>>();
    if (std::ranges::find(added, info) != added.end()) return false;
    added.push_back(info);
    return true;
}

Globals::TextPairs Globals::Pairs(std::string_view text) {
    const Texts pieces = Split(text, ',');
    TextPairs pairs;
    // Steps over key and value together and drops an unpaired last piece: "a,1,b" gives only a
    // with 1. Writing `i + 1 <` avoids subtracting from an unsigned size, which would wrap at 0.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) pairs.emplace_back(pieces[i], pieces[i + 1]);
    return pairs;
}

Globals::TextPairs Globals::DashedPairs(std::string_view text) {
    TextPairs pairs;
    for (const std::string& entry : Split(text, ';')) {
        // "clown-1,2;otto-3" gives clown with "1,2" and otto with "3". An entry with a second dash
        // has three parts and is skipped.
        if (const Texts parts = Split(entry, '-'); parts.size() == 2) pairs.emplace_back(parts[0], parts[1]);
    }
    return pairs;
}

// Never empty; the optional is there to fit the parser that `ReadMap` expects. "1,x,3" gives 1, 0,
// 3, so later elements keep their places.
std::optional<std::vector<int>> Globals::LenientInts(std::string_view text) {
    return Converted<int>(Split(text, ','), [](const std::string& piece) { return ParseInt(piece).value_or(0); });
}
