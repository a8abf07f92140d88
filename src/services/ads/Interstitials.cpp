/*
 * Holds the one table of ad locations, handing out copies and changing an entry only to stamp when
 * its ad was last shown.
 */
#include "services/ads/Interstitials.h"

#include "engine/core/ClassWide.h"

namespace {

// `EntryOf` uses the id's value as the index, so the entries must stand in the order of
// `LocationID`.
engine::ClassWide<std::array<Location, 3>> showLocations{std::array{
    Location{.id = LocationID::DisableShow},
    Location{.id = LocationID::front_screen_after_tweens, .defaultEnabled = true},
    Location{.id = LocationID::gameover_after_countup, .defaultTimeLimitToNextShow = 300},
}};

Location& EntryOf(LocationID id) { return showLocations->at(static_cast<std::size_t>(id)); }

}  // namespace

Location InterstitialLocations::GetLocation(LocationID locationID) { return EntryOf(locationID); }

Location InterstitialLocations::SetLocationLastShownAdTimeStamp(const Location& location, engine::DateTime timeStamp) {
    Location& entry = EntryOf(location.id);
    entry.lastShownAdTimeStamp = timeStamp;
    return entry;
}
