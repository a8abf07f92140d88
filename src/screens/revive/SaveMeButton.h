#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

class SaveMePopup;

/// The two ways to accept the revive offer.
class SaveMeButton final : public engine::Component {
public:
    static void Describe(engine::Type<SaveMeButton>& type);
    /// The revive itself, however it was paid for. It doubles the price of the next.
    static void ReviveGameSuc();

    /// Pays in keys, or sends a player who has too few to get more.
    void OnClick();
    /// The run controller revives the runner when the video has been watched to its end.
    void WatchVideoOnClick();

private:
    void Enabled() override;

    engine::Ref<engine::Label> saveMePrice;
    engine::Ref<SaveMePopup> saveMePopup;
};

/// Shows the keys in hand, and leaves the offer for the quick store. The offer comes back afterwards, on a fresh clock.
class SaveMeCoinScreenButton final : public engine::Component {
public:
    static void Describe(engine::Type<SaveMeCoinScreenButton>& type);

    void OnClick();

private:
    void Enabled() override;

    engine::Ref<engine::Label> keysLabel;
};
