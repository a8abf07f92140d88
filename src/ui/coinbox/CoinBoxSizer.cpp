/*
 * Shows the coin and key amounts and lays out their two segments from right to left. Profile
 * events and Refresh set only the texts, while the two Adjust messages measure the labels, resize
 * the backgrounds and end in PlaceSegments. The right edge of the coins' background is the fixed
 * point from which the other positions are worked out. Init has to come before the counts are
 * first filled in, and subscriptions last only while the component is enabled.
 */
#include "ui/coinbox/CoinBoxSizer.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/game/Game.h"
#include "services/ads/QuorvSdk.h"

using namespace engine;

ENGINE_COMPONENT(CoinBoxSizer);

namespace {

void SetLocalX(const Widget& widget, double x) {
    const Vec3 place = widget.node().localPosition();
    widget.node().setLocalPosition({x, place.y, place.z});
}

}  // namespace

void CoinBoxSizer::Describe(Type<CoinBoxSizer>& type) {
    using Self = CoinBoxSizer;
    type.Field("_grayFGCoins", &Self::grayFGCoins)
        .Field("_coinIcon", &Self::coinIcon)
        .Field("_grayFGKeys", &Self::grayFGKeys)
        .Field("_keyIcon", &Self::keyIcon)
        .Field("_coinsParent", &Self::coinsParent)
        .Field("_keysParent", &Self::keysParent)
        .Field("coinAmountLabel", &Self::coinAmountLabel)
        .Field("keyAmountLabel", &Self::keyAmountLabel)
        .Field("COINS_FG_SCALE_OFFSET", &Self::coinsPadding)
        .Field("KEYS_FG_SCALE_OFFSET", &Self::keysPadding)
        .Field("_depthOffset_default", &Self::depthOffset)
        .Message("AdjustCoinsSegmentSize", &Self::AdjustCoinsSegmentSize)
        .Message("_AdjustKeysSegmentSize", &Self::AdjustKeysSegmentSize)
        .Message("FreeCoinsOnClick", &Self::FreeCoinsOnClick);
}

void CoinBoxSizer::Init(bool fundsEnabled, bool coinsEnabled, bool keysEnabled, double /*xOffset*/, double /*yOffset*/,
                        double /*zOffset*/) {
    EnableElements(fundsEnabled, coinsEnabled, keysEnabled);
    // The depth goes to the parent node, so this component's node must have one. Its x and y are
    // kept.
    Node& anchor = *node().parent();
    anchor.setLocalPosition({anchor.localPosition().x, anchor.localPosition().y, depthOffset});
    // Only the first Init fills in the counts. Later calls just switch the segments and set the
    // depth again.
    if (!std::exchange(isInitialized, true)) Refresh();
}

void CoinBoxSizer::EnableElements(bool /*fundsEnabled*/, bool coinsEnabled, bool keysEnabled) {
    coinsParent->SetActive(coinsEnabled);
    keysParent->SetActive(keysEnabled);
}

void CoinBoxSizer::Enabled() {
    PlayerInfo::Instance().onCoinsChanged.Subscribe(this, &CoinBoxSizer::OnCoinsChanged);
    PlayerInfo::Instance().onKeysChanged.Subscribe(this, &CoinBoxSizer::OnKeysChanged);
    // Changes made while the component was disabled raised no call here, so the counts are read
    // again. Before Init this is left to Init itself.
    if (isInitialized) Refresh();
}

void CoinBoxSizer::Disabled() {
    PlayerInfo::Instance().onCoinsChanged.UnsubscribeAll(this);
    PlayerInfo::Instance().onKeysChanged.UnsubscribeAll(this);
}

void CoinBoxSizer::OnCoinsChanged() {
    // A hidden segment's label is left alone, as is the coin label while it does not follow the
    // profile.
    if (!followsCoins || !coinsParent->activeSelf()) return;
    coinAmountLabel->setText(std::to_string(PlayerInfo::Instance().amountOfCoins()));
}

void CoinBoxSizer::OnKeysChanged() {
    if (keysParent->activeSelf()) keyAmountLabel->setText(std::to_string(PlayerInfo::Instance().amountOfKeys()));
}

void CoinBoxSizer::setUpdateAutomatically(bool follow) {
    followsCoins = follow;
    // Catches up on what changed in the meantime. Switching it off leaves the last count standing.
    if (follow) Refresh();
}

void CoinBoxSizer::Refresh() {
    OnCoinsChanged();
    OnKeysChanged();
}

void CoinBoxSizer::AdjustCoinsSegmentSize() {
    // With the default padding of 25, a label 55 wide gives a background of 80.
    if (coinsParent->activeSelf()) grayFGCoins->setWidth(RoundToInt(coinsPadding + coinAmountLabel->width()));
    PlaceSegments();
}

void CoinBoxSizer::AdjustKeysSegmentSize() {
    if (keysParent->activeSelf()) {
        // The background also runs under part of the coin icon, so that room is added: 13 + 20 + a
        // label of 27 gives 60. The offset comes from the last layout and is 0 before the first
        // one.
        grayFGKeys->setWidth(RoundToInt(keysPadding + coinIconOffset + keyAmountLabel->width()));
    }
    PlaceSegments();
}

void CoinBoxSizer::PlaceSegments() {
    const bool coinsShown = coinsParent->activeSelf();
    const double coinIconWidth = coinsShown ? coinIcon->width() : 0;
    const double coinsWidth = coinsShown ? grayFGCoins->width() : 0;
    const double keysWidth = keysParent->activeSelf() ? grayFGKeys->width() : 0;
    // Two thirds of the icon's width with the coins shown, one third with them hidden: an icon 30
    // wide gives 20 or 10.
    coinIconOffset = coinIcon->width() * (coinsShown ? 2 : 1) / 3.0;

    const Vec3 rightEdge = grayFGCoins->node().localPosition();
    // The line where the two segments meet. With the right edge at 100 and coins 80 wide it is 20,
    // so a coin icon 30 wide goes to 5 and the key label, at an offset of 20, to 0. Keys 60 wide
    // with an icon of 24 put the key icon at -52. With the coins hidden their width counts as 0
    // and the keys move up to 100.
    const double seam = rightEdge.x - coinsWidth;
    coinIcon->node().setLocalPosition({seam - coinIconWidth / 2, rightEdge.y, rightEdge.z});
    SetLocalX(*grayFGKeys, seam);
    SetLocalX(*keyAmountLabel, seam - coinIconOffset);
    SetLocalX(*keyIcon, seam - keysWidth - keyIcon->width() / 2.0);
}

void CoinBoxSizer::FreeCoinsOnClick() {
    // The exchange returns the old flag and flips it in one step: true asks for coins now and
    // makes the next click ask for keys. The turn passes with the click, whatever comes of the
    // video.
    const bool coinsTurn = std::exchange(*Game::coinandkey, !*Game::coinandkey);
    QuorvSdk::Instance().ShowRewardAd(coinsTurn ? QuorvSdk::kRewardCoins : QuorvSdk::kRewardKeys);
}
