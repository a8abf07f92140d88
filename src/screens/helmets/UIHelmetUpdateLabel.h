#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Shows how many helmets the player has. New ones are counted in one at a time, each with a flash and a rising "+1".
class UIHelmetUpdateLabel final : public engine::Component {
public:
    static void Describe(engine::Type<UIHelmetUpdateLabel>& type);

    void UpdateLabels();
    void SpawnScrollingLabel();

private:
    void Enabled() override;
    void Disabled() override;
    void ShowAmount(int amount);
    engine::Routine CountUp();
    engine::Routine Flash();

    engine::Ref<engine::Label> amountLabel;
    engine::Ref<engine::Sprite> blinkSprite;
    engine::Ref<engine::Node> scrollingLabelTemplate;

    int _lastAmountSet = 0;
    bool isCountingUp = false;
};
