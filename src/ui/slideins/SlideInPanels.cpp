/*
 * Prepares the content of slide-in panels and then starts the movement they inherit from
 * UISlideIn. Panels with one line of text share SlideInWith, while the brag, bundle and letters
 * panels set their own widgets before calling SlideIn. Describe ties named fields to members, and
 * the text panels bind their common label under names of their own. The spinner also turns its
 * wheel in Step, independently of the text.
 */
#include "ui/slideins/SlideInPanels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"

using namespace engine;

ENGINE_COMPONENT(UISlideInTaskHelper);
ENGINE_COMPONENT(UISlideInUnlock);
ENGINE_COMPONENT(UISlideInErrorMessage);
ENGINE_COMPONENT(UISlideInTopRunTip);
ENGINE_COMPONENT(UISlideInOfferPayoutHelper);
ENGINE_COMPONENT(UISlideInSpinner);
ENGINE_COMPONENT(UISlideInBrag);
ENGINE_COMPONENT(UISlideInBundlesPack);
ENGINE_COMPONENT(UISlideInLettersHelper);
ENGINE_COMPONENT(UISlideInRankHelper);

namespace {

constexpr int kMinimumSlideInWidth = 155;
constexpr int kNotificationEdgeMargin = 22;

struct Pack {
    std::string_view name;
    LanguageKey title;
    std::string_view icon;
};

constexpr Pack kPacks[] = {
    {"pack1", LanguageKey::INAPP_DATA_BUNDLE_TIER_ONE, "icon_pack1"},
    {"pack2", LanguageKey::INAPP_DATA_BUNDLE_TIER_TWO, "icon_pack2"},
    {"pack3", LanguageKey::INAPP_DATA_BUNDLE_TIER_THREE, "icon_pack3"},
    {"pack4", LanguageKey::INAPP_DATA_BUNDLE_TIER_FOUR, "icon_pack4"},
    {"pack5", LanguageKey::INAPP_DATA_BUNDLE_TIER_FIVE, "icon_pack5"},
};

}  // namespace

// A panel without a label still slides in, so the caller's message is then dropped without
// stopping the movement.
void UISlideInText::SlideInWith(std::string text) {
    if (label) label->setText(std::move(text));
    SlideIn();
}

void UISlideInTaskHelper::Describe(Type<UISlideInTaskHelper>& type) {
    // UISlideInText has no Describe, so the text panels bind its label themselves. The pointer is
    // taken through the panel's own class because label is protected in the base.
    type.Base<UISlideIn>().Field("line1", &UISlideInTaskHelper::label);
}

void UISlideInUnlock::Describe(Type<UISlideInUnlock>& type) {
    type.Base<UISlideIn>().Field("UnlockName", &UISlideInUnlock::label);
}

void UISlideInErrorMessage::Describe(Type<UISlideInErrorMessage>& type) {
    type.Base<UISlideIn>().Field("messageLabel", &UISlideInErrorMessage::label);
}

void UISlideInTopRunTip::Describe(Type<UISlideInTopRunTip>& type) {
    type.Base<UISlideIn>().Field("_tipLabel", &UISlideInTopRunTip::label);
}

void UISlideInOfferPayoutHelper::Describe(Type<UISlideInOfferPayoutHelper>& type) {
    type.Base<UISlideIn>().Field("_price", &UISlideInOfferPayoutHelper::label);
}

void UISlideInOfferPayoutHelper::Created() {
    if (!label) Log::Error("Price label is not set in the UISlideInOfferPayouHelper");
    // The base step must still run after the error is logged, since it puts the panel at posOff
    // and hides it until it is used.
    UISlideIn::Created();
}

void UISlideInSpinner::Describe(Type<UISlideInSpinner>& type) {
    type.Base<UISlideIn>()
        .Field("messageLabel", &UISlideInSpinner::label)
        .Field("spinner", &UISlideInSpinner::spinner)
        .Field("_singleStepRotation", &UISlideInSpinner::singleStepRotation)
        .Field("_singleStepThreshold", &UISlideInSpinner::singleStepThreshold)
        .Field("numberofSteps", &UISlideInSpinner::numberofSteps);
}

void UISlideInSpinner::Step() {
    currentDuration += Time::delta();
    if (currentDuration <= singleStepThreshold) return;
    // Subtracting the threshold, rather than starting again from 0, carries the surplus over: with
    // the default of 0.1, a total of 0.13 turns the wheel once and leaves 0.03. A long frame gives
    // one turn only, and the rest is caught up in later frames.
    currentDuration -= singleStepThreshold;
    // The divisor is held at 1 or more, because numberofSteps is a described field and a remainder
    // by 0 is undefined.
    currentStep = (currentStep + 1) % std::max(numberofSteps, 1);
    // Multiplied onto the present rotation, so the turns add up. Eight default steps of -45
    // degrees make one full circle.
    spinner->node().setLocalRotation(spinner->node().localRotation() * FromEuler(singleStepRotation));
}

void UISlideInBrag::Describe(Type<UISlideInBrag>& type) {
    type.Base<UISlideIn>()
        .Field("firstLine", &UISlideInBrag::firstLine)
        .Field("secondLine", &UISlideInBrag::secondLine);
}

void UISlideInBrag::SetupSlideInBrag() {
    firstLine->setText(Strings::Get(LanguageKey::SLIDE_IN_BRAG_FIRST_LINE));
    secondLine->setText(Strings::Get(LanguageKey::SLIDE_IN_BRAG_SECOND_LINE));
    SlideIn();
}

void UISlideInBundlesPack::Describe(Type<UISlideInBundlesPack>& type) {
    type.Base<UISlideIn>()
        .Field("_packNameLabel", &UISlideInBundlesPack::packNameLabel)
        .Field("_iconPack", &UISlideInBundlesPack::iconPack);
}

void UISlideInBundlesPack::SetupSlideInOffer(std::string_view pack) {
    // The search compares only the name column. When it finds nothing, both widgets are left alone
    // and the panel slides in regardless.
    if (const Pack* known = std::ranges::find(kPacks, pack, &Pack::name); known != std::end(kPacks)) {
        packNameLabel->setText(Strings::Get(known->title));
        iconPack->spriteName = known->icon;
    }
    SlideIn();
}

void UISlideInLettersHelper::Describe(Type<UISlideInLettersHelper>& type) {
    type.Base<UISlideIn>()
        .Field("_timerLabel", &UISlideInLettersHelper::timerLabel)
        .Field("_slideInBackground", &UISlideInLettersHelper::slideInBackground);
}

void UISlideInLettersHelper::SetupLetters() {
    // A timer 100 wide would need 122 and gets the minimum of 155, while one 140 wide gets 162.
    // The width is taken at this call, so a label that grows later is not followed until the next
    // one.
    slideInBackground->setWidth(std::max(timerLabel->width() + kNotificationEdgeMargin, kMinimumSlideInWidth));
    SlideIn();
}

void UISlideInRankHelper::Describe(Type<UISlideInRankHelper>& type) {
    type.Base<UISlideIn>()
        .Field("line2", &UISlideInRankHelper::line2)
        .Field("medal", &UISlideInRankHelper::medal)
        .Field("romanNumber", &UISlideInRankHelper::romanNumber);
}
