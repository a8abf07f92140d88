/*
 * Describes an offer as text fields plus a picture that can arrive later. Code that shows offers
 * can work through the base class alone, subscribing to `textureChanged` and reading `texture()`
 * when it is raised.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace engine {
class Texture;
}

/// What every offer of an offer wall has.
class IOfferWallOffer {
public:
    // Virtual, so that an offer can be deleted through a pointer to the base.
    virtual ~IOfferWallOffer() = default;

    // Refers to the offer's own pointer: copy it to keep the picture beyond the offer's life or
    // the next `setTexture`.
    virtual const std::shared_ptr<engine::Texture>& texture() const = 0;
    virtual void setTexture(std::shared_ptr<engine::Texture> picture) = 0;

    engine::Event<> textureChanged;
    std::string amount;
    std::string iconURL;
    std::string iconURLMedium;
    std::string name;
    std::string redirectURL;
    bool shouldDownloadTexture = false;
};

class TapjoyOffer final : public IOfferWallOffer {
public:
    ENGINE_MEMBER_ENUM(TapjoyOfferTypes, None, ActionOffer, Announcement, App, DeeplinkOffer, EmailOffer, GenericOffer,
                       MraidOffer, OfferpalOffer, RatingOffer, ReengagementOffer, SurveyOffer, VideoOffer);

    const std::shared_ptr<engine::Texture>& texture() const override { return icon; }
    void setTexture(std::shared_ptr<engine::Texture> picture) override;

    std::string FormatToString() const;

    std::string cost;
    std::string payout;
    std::string storeID;
    std::string type;

private:
    std::shared_ptr<engine::Texture> icon;
};
