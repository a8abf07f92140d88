#pragma once

#include <string>
#include <string_view>

#include "foundation/profile/ProfileData.h"

/// The payload of a save, as docs/formats/save.md lays it out.
class ProfileFormat {
public:
    static std::string Write(ProfileData data);

    /// Fills a new player's `data`. Throws, leaving it half filled, when the payload is rejected as a whole.
    /// Returns false when the pending rewards were damaged and had to be dropped.
    static bool Read(std::string_view payload, ProfileData& data);
};
