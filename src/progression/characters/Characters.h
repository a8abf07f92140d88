#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "progression/tasks/TaskTarget.h"

enum class LanguageKey;

/// The catalogue of playable characters.
class Characters {
public:
    ENGINE_MEMBER_ENUM(CharacterType, clown, strong, nijia, darcy, rocco, otto, lee, vega, turtlefok, remy, juno, milo,
                       catalina, none)
    ENGINE_MEMBER_ENUM(UnlockType, free, symbols, coins, keys)

    struct Model {
        /// None for a text that is not an object with at least one key.
        static std::optional<Model> Parse(std::string_view text);
        static std::string ToJson(const Model& model);

        LanguageKey name{};
        std::string modelName;
        int Price = 0;  ///< Symbols, coins or keys, by `unlockType`.
        UnlockType unlockType = UnlockType::free;
        std::string symbolName;
        std::string symbolSprite2dName;
        TaskTarget taskTargetKey = TaskTarget::none;  ///< Reported when the character or an outfit is bought for coins.
        int order = 0;
    };

    /// False, changing nothing, when the table is missing or empty; throws when it is malformed.
    static bool LoadFile();
    static bool SaveFile();

    static inline engine::ClassWide<engine::OrderedMap<CharacterType, Model>> characterData;
    /// The characters in display order.
    static inline engine::ClassWide<std::vector<CharacterType>> characterOrder;
};
