#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

/// The placeholder friends to collect coins from. No screen shows them, but they are part of the save. The list is
/// class-wide: the one read last is in force.
class CollectCoinsDummyData {
public:
    struct CollectCoinsDummy {
        void Collected() { hasBeenCollected = true; }
        /// "3:Friend:True:48".
        std::string ToString() const;

        int index = 0;
        std::string name;
        bool hasBeenCollected = false;
        int fakeProgress = 0;
    };

    /// An empty text, or an entry with the wrong number of parts, gives the default list. Throws for a part that
    /// can't be read.
    explicit CollectCoinsDummyData(std::string_view rawData);

    static std::string ToSerializedString();
    /// Null before any list was read.
    static const std::vector<CollectCoinsDummy>* GetDummyData();
    /// Marks the friend at that place in the list, and saves.
    static void DummyCollected(int index);
    /// True from the first collection on.
    static bool IsDirty();
};

ENGINE_ENUM(CollectCoinsCellType, FRIEND, DUMMYFRIEND, FACEBOOK_BUTTON, RECOMMEND_BUTTON, SPACE)

/// One row of a view of that list.
struct CollectCoinsCell {
    void UpdateCell() const {
        if (OnUpdateCell) OnUpdateCell();
    }

    CollectCoinsCellType cellType = CollectCoinsCellType::FRIEND;
    std::optional<CollectCoinsDummyData::CollectCoinsDummy> dummyFriend;
    bool useDarkColour = false;
    bool disableScrolling = false;
    std::function<void()> OnUpdateCell;
};

struct CollectCoinsCellReferences {};
