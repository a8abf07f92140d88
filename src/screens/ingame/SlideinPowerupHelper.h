#pragma once

#include <string>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "progression/upgrades/PropType.h"

class SlideinPowerupButton;

/// The column of buttons that offers the player's consumables in a run's first seconds.
class SlideinPowerupHelper final : public engine::Component {
public:
    static void Describe(engine::Type<SlideinPowerupHelper>& type);
    static engine::Ref<SlideinPowerupHelper> Instance();

    /// Slides in those that the player owns, for a few seconds.
    void ShowPowerups();
    void ShowPowerup(int index);
    void HidePowerups();
    void HidePowerups(bool instant);
    void HidePowerup(bool instant, int index);
    /// Applies the consumable, and uses one up.
    void SlideinPowerupClicked(int index);

    static inline engine::ClassWide<engine::Event<>> OnScoreBoostActivated;

private:
    void Enabled() override;
    void Disabled() override;
    void Started() override { InitHelper(); }
    void CheckContent() const override;

    void InitHelper();
    void ScreenDidChange(const std::string& name);
    void UseScoreBooster(int index);
    void UseHeadstart(int index);
    int count() const { return static_cast<int>(powerupButtons.size()); }
    int Stock(int index) const;
    engine::Vec3 HiddenPosition() const { return positionOff + engine::kUp * yOff; }

    /// From the bottom up, and what each offers.
    std::vector<engine::Ref<SlideinPowerupButton>> powerupButtons;
    std::vector<PropType> types;
    /// Of the lowest button, and the pitch of the others.
    engine::Vec3 positionOff{-100, 60, 0};
    engine::Vec3 positionOn{50, 60, 0};
    double yOff = 100;

    /// The headstarts used in this run.
    int currentHeadstartGear = 0;
    bool hasInited = false;
};
