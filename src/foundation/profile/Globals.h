#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Text.h"

/// The text forms of the profile's maps and lists, and a few app-wide values. The map readers skip what they can't
/// read, and take an enumeration's names in their exact case.
class Globals {
public:
    using Texts = std::vector<std::string>;
    using TextMap = engine::OrderedMap<std::string, std::string>;

    static const std::string& GetUserDataPath();
    /// The game's store page, from the preference "AppStoreURL". Empty until there is one.
    static std::string AppStoreURL();

    /// Notes that an event was added to a clip of that player; false when the same was noted before.
    static bool TryAddAnimationEvent(const engine::Object& animation, std::string_view clipName,
                                     const auto& animationEvent) {
        return TryAdd({animation.id(), std::string(clipName), animationEvent.time, animationEvent.message});
    }

    /// "normal,True,bouncer,False".
    template <class E>
    static std::string convertEnumBoolDictionaryToString(const engine::OrderedMap<E, bool>& map) {
        return WriteMap(map, ',', ",", engine::BoolText);
    }
    template <class E>
    static engine::OrderedMap<E, bool> convertStringToEnumBoolDictionary(std::string_view text) {
        return ReadMap<E, bool>(Pairs(text), engine::ParseBool);
    }

    /// "clown,2,otto,1".
    template <class E>
    static std::string convertEnumIntDictionaryToString(const engine::OrderedMap<E, int>& map) {
        return WriteMap(map, ',', ",", std::identity{});
    }
    template <class E>
    static engine::OrderedMap<E, int> convertStringToEnumIntDictionary(std::string_view text) {
        return ReadMap<E, int>(Pairs(text), engine::ParseInt);
    }

    /// "clown-1,2;otto-3". An element that is no number reads as 0.
    template <class E>
    static std::string convertEnumIntArrayDictionaryToString(const engine::OrderedMap<E, std::vector<int>>& map) {
        return WriteMap(map, '-', ";", [](const std::vector<int>& list) {
            return engine::Join(convertAllIntToString(list), ",", std::identity{});
        });
    }
    template <class E>
    static engine::OrderedMap<E, std::vector<int>> convertStringToEnumIntArrayDictionary(std::string_view text) {
        return ReadMap<E, std::vector<int>>(DashedPairs(text), LenientInts);
    }

    /// "order1,item1,order2,item2".
    static std::string convertStringStringDictionaryToString(const TextMap& map);
    static TextMap convertStringToStringStringDictionary(std::string_view text);

    static Texts convertAllIntToString(const std::vector<int>& values);
    static Texts convertAllBoolToString(const std::vector<bool>& values);
    /// These two throw for a text that they can't read.
    static std::vector<int> convertAllStringToInt(const Texts& texts);
    static std::vector<bool> convertAllStringToBool(const Texts& texts);

private:
    using TextPairs = std::vector<TextMap::Entry>;

    struct AddedAnimationEventInfo {
        engine::ObjectId animation;
        std::string clipName;
        double time;
        std::string functionName;

        bool operator==(const AddedAnimationEventInfo&) const = default;
    };

    static bool TryAdd(const AddedAnimationEventInfo& info);
    static TextPairs Pairs(std::string_view text);
    static TextPairs DashedPairs(std::string_view text);
    static std::optional<std::vector<int>> LenientInts(std::string_view text);

    static std::string WriteMap(const auto& map, char afterKey, std::string_view betweenEntries, auto textOf) {
        return engine::Join(map, betweenEntries, [&](const auto& entry) {
            return fmt::format("{}{}{}", engine::NameOf(entry.first), afterKey, textOf(entry.second));
        });
    }

    template <class E, class Value>
    static engine::OrderedMap<E, Value> ReadMap(const TextPairs& pairs, auto parse) {
        engine::OrderedMap<E, Value> map;
        for (const auto& [name, text] : pairs) {
            const std::optional<E> key = engine::ParseEnum<E>(name);
            if (const std::optional<Value> value = parse(text); key && value) map.Set(*key, *value);
        }
        return map;
    }
};
