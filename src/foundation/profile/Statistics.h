#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

ENGINE_ENUM(Stat, NotSet, Diamond, Goldbar, GoldChainClock, GoldChainDollar, GoldSkull, Headphones, LpBlack, TapeBlack,
            CoinsFriends, AllCoinsJetpack, OwnCharacters, TaskSetCompleted, TaskCompleted, TopRunRank1, TopRunRank2,
            TopRunRank3, TopRunRank4, TopRunRank5, TopRunRank6, TopRunRank7, TopRunRank8, TopRunRank9, TopRunRank10,
            TopRunRank5orBetter, PickupPowerup, PokeFriend, KeysCollected, TopRunRank0, ChestesOpened,
            TopRunFriendsBeaten, WordyWeekendChallengesCompleted)

/// The player's lifetime counters.
class Statistics {
public:
    int Item(Stat stat) const { return values.at(Index(stat)); }
    void SetItem(Stat stat, int value);
    void Increment(Stat stat) { SetItem(stat, Item(stat) + 1); }
    /// By the counter's name in any case; these throw for an unknown one.
    int Item(std::string_view name) const;
    void SetItem(std::string_view name, int value);

    void Clear() { Copy({}); }
    void Copy(const Statistics& source);

    /// The handler is what `Event::Subscribe` takes, and is called with the counter and its new value.
    void AddStatChangedHandler(Stat stat, auto... handler) { changed.at(Index(stat)).Subscribe(handler...); }
    void RemoveStatChangedHandler(Stat stat, auto... handler) { changed.at(Index(stat)).Unsubscribe(handler...); }
    bool AnyListenerForStat(Stat stat) const { return !changed.at(Index(stat)).empty(); }

    /// The counters that are not 0: "TaskCompleted=12;KeysCollected=3".
    std::string ToString() const;
    /// Skips unknown names with a warning; throws for a piece that is not "name=number".
    static Statistics Parse(std::string_view text);

    /// Set by every real change, and never cleared.
    bool dirty = false;

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Stat::WordyWeekendChallengesCompleted) + 1;
    static std::size_t Index(Stat stat) { return static_cast<std::size_t>(stat); }

    std::array<int, kCount> values{};
    std::array<engine::Event<Stat, int>, kCount> changed;
};
