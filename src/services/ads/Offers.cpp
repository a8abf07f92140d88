/*
 * Stores an offer's picture, telling listeners of changes, and formats its fields as text.
 */
#include "services/ads/Offers.h"

#include <fmt/core.h>

void TapjoyOffer::setTexture(std::shared_ptr<engine::Texture> picture) {
    // Compares pointers, not pixels. The new picture is stored before the event, so listeners
    // already read it.
    if (picture == icon) return;
    icon = std::move(picture);
    textureChanged.Raise();
}

std::string TapjoyOffer::FormatToString() const {
    return fmt::format(
        "Tapjoy Offer content: name= {0}, cost= {1}, amount= {2}, payout= {3}, redirectURL= {4}, iconURL= {5}, "
        "iconURLMedium= {6}, storeID= {7}, type= {8}",
        name, cost, amount, payout, redirectURL, iconURL, iconURLMedium, storeID, type);
}
