#pragma once

#include "engine/scene/Component.h"
#include "foundation/utility/Variable.h"

class Character;
class CoinPull;

/// Fetches the coins and power-ups of the runner's own lane from under a high jump or a glide. Its users share one
/// switch, so each asks `ShouldBeActive` before it lets go.
class LongMagnet final : public engine::Component {
public:
    static void Describe(engine::Type<LongMagnet>& type);

    void Activate() { longMagnetSuction.Add(this); }
    void Deactivate() { longMagnetSuction.Remove(this); }
    bool ShouldBeActive() const;
    void DeactivateUnlessNeeded();
    bool isOn() const { return longMagnetSuction.Value(); }

private:
    void Started() override;
    void HandleIsInGame(bool inGame);
    void SwitchSuction(bool on);
    void CoinHit(engine::Collider& collider);
    engine::Routine Pull(CoinPull pull);

    /// At the starting speed.
    double pullSpeed = 200;

    engine::Ref<Character> character;
    VariableBool longMagnetSuction;
};
