#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The menus' coin and key counters, which follow the profile. Each segment's background grows leftward with its
/// count, and the keys' segment stands to the left of the coins'.
class CoinBoxSizer final : public engine::Component {
public:
    static void Describe(engine::Type<CoinBoxSizer>& type);

    /// The funds flag and the offsets have no effect.
    void Init(bool fundsEnabled, bool coinsEnabled, bool keysEnabled, double xOffset, double yOffset, double zOffset);
    void EnableElements(bool fundsEnabled, bool coinsEnabled, bool keysEnabled);

    void OnCoinsChanged();
    void OnKeysChanged();
    /// Whether the coin count follows the profile. The key count always does.
    bool updateAutomatically() const { return followsCoins; }
    void setUpdateAutomatically(bool follow);

    void AdjustCoinsSegmentSize();
    void AdjustKeysSegmentSize();

    /// Asks for a video, for coins and for keys in turn.
    void FreeCoinsOnClick();

private:
    void Enabled() override;
    void Disabled() override;

    void Refresh();
    void PlaceSegments();

    engine::Ref<engine::Sprite> grayFGCoins;
    engine::Ref<engine::Sprite> coinIcon;
    engine::Ref<engine::Sprite> grayFGKeys;
    engine::Ref<engine::Sprite> keyIcon;
    engine::Ref<engine::Node> coinsParent;
    engine::Ref<engine::Node> keysParent;
    engine::Ref<engine::Label> coinAmountLabel;
    engine::Ref<engine::Label> keyAmountLabel;
    /// How much wider than its count each background is.
    double coinsPadding = 25;
    double keysPadding = 13;
    double depthOffset = -1;

    /// The room that the coin icon takes at the right end of the keys' background, as last laid out.
    double coinIconOffset = 0;
    bool followsCoins = true;
    bool isInitialized = false;
};
