/*
 * Draws the product rows of the coin store and the countdown of a discount. A row saves its
 * authored look when created, and ShowNoDiscount puts that look back before writing the product's
 * data over it. CoinButtonHelper ties a row to a product index through Init and sets the row up
 * again on the step after it is enabled. The timer works apart from the rows and reports the end
 * of its discount to the nodes above.
 */
#include "ui/store/StoreRows.h"

#include "engine/core/Format.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/shop/InAppData.h"
#include "ui/store/CoinScreen.h"

using namespace engine;

ENGINE_COMPONENT(DiscountButton);
ENGINE_COMPONENT(CoinButtonHelper);
ENGINE_COMPONENT(UIDiscountTimer);

namespace {

const InAppProfile& Product(int index) { return InAppData::inAppData().at(index); }

// Any type other than Coin is worded as an amount of keys.
std::string AmountText(const InAppProfile& product) {
    return product.type == InAppData::DataType::Coin
               ? Format(Strings::Get(LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_COINS), product.amountOfCoins)
               : Format(Strings::Get(LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_KEYS), product.amountOfKeys);
}

}  // namespace

void DiscountButton::Describe(Type<DiscountButton>& type) {
    type.Field("icon", &DiscountButton::icon)
        .Field("description", &DiscountButton::description)
        .Field("price", &DiscountButton::price)
        .Field("fillGraySprite", &DiscountButton::fillGraySprite)
        .Field("content", &DiscountButton::content);
}

void DiscountButton::Created() {
    // Has to be saved before the first ShowNoDiscount, which writes these values back to the
    // widgets.
    authored = {.fillName = fillGraySprite->spriteName,
                .fillWidth = fillGraySprite->width(),
                .fillHeight = fillGraySprite->height(),
                .contentPosition = content->localPosition(),
                .descriptionPosition = description->node().localPosition(),
                .pricePosition = price->node().localPosition(),
                .descriptionColor = description->color};
}

void DiscountButton::ShowNoDiscount(int productIndex, const std::string& backupDescription) {
    fillGraySprite->spriteName = authored.fillName;
    fillGraySprite->setWidth(authored.fillWidth);
    fillGraySprite->setHeight(authored.fillHeight);
    content->setLocalPosition(authored.contentPosition);
    price->node().setLocalPosition(authored.pricePosition);
    description->node().setLocalPosition(authored.descriptionPosition);
    description->color = authored.descriptionColor;

    const InAppProfile& product = Product(productIndex);
    // The product's description is a text key; if its text is empty, the caller's backup is shown,
    // which for a store row is the amount of coins or keys.
    const std::string& text = Strings::Get(product.description);
    description->setText(text.empty() ? backupDescription : text);
    icon->spriteName = product.iconName;
    price->setText(product.price);
}

void CoinButtonHelper::Describe(Type<CoinButtonHelper>& type) {
    type.Base<DiscountButton>().Message("OnClick", &CoinButtonHelper::OnClick);
}

void CoinButtonHelper::Init(int sendIndex) {
    index = sendIndex;
    inited = true;
    // Needs the first row to be in the table and named already, which holds because
    // CoinScreen::FillTable adds it ahead of the products.
    onDisplayParent = node().parent()->Find(CoinScreen::RowName(0));
    Setup();
}

void CoinButtonHelper::UpdatePrice() { price->setText(Product(index).price); }

void CoinButtonHelper::Enabled() {
    // Before Init there is no product index to draw. Setup can move the node to another parent, so
    // it is left to the next Step and not run during enabling.
    if (inited) scheduleSetup = true;
}

void CoinButtonHelper::Step() {
    // The exchange clears the flag as it reads it, so several enablings between two steps cost one
    // Setup.
    if (std::exchange(scheduleSetup, false)) Setup();
}

void CoinButtonHelper::Setup() {
    ShowNoDiscount(index, AmountText(Product(index)));
    // A row that sits inside the first row moves up to that row's parent, back among the other
    // rows.
    if (onDisplayParent && node().parent() == onDisplayParent) node().SetParent(onDisplayParent->parent());
}

void UIDiscountTimer::Step() {
    const TimeSpan left = endTime - Clock::UtcNow();
    // Enabling resets the end time to 1970, so a real end time has to be set after that and before
    // the next step, or the discount is ended here.
    if (left <= TimeSpan{}) {
        node().SendUpwards("ForceEndDiscount");
        return;
    }
    // One day, 2 hours, 3 minutes and 4 seconds reads "1 day 02:03:04"; zero or two days take the
    // plural "days".
    node().Get<Label>()->setText(Format("{0:0} day{1} {2:00}:{3:00}:{4:00}", left.days(), left.days() == 1 ? "" : "s",
                                        left.hours(), left.minutes(), left.seconds()));
}
