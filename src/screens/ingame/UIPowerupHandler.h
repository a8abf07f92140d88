#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class UIPowerupHelper;

/// Keeps a timer slot for each active power-up, in two columns at the foot of the display. A slot's column follows
/// its own index, and its row that of the power-up.
class UIPowerupHandler final : public engine::Component {
public:
    static void Describe(engine::Type<UIPowerupHandler>& type);

    /// For the power-up of index `i`: how many gaps lie under its row, and how high the rows under it are.
    static int getNumberOfSpaces(int i) { return i / kColumns + 1; }
    double getSliderHights(int i, int slotPosition) const;

private:
    static constexpr int kColumns = 2;

    void Step() override;
    void AddSlot();
    void Place(int slotIndex, int powerupIndex) const;
    void Retire(UIPowerupHelper& slot) const;

    engine::Ref<engine::Node> slotTemplate;
    engine::Vec3 _offScreenPosition{0, -1000, 0};
    int _screenOffset = 26;
    int _bottomOffset = 5;

    /// The latest power-up has the first. Spare ones are inactive.
    std::vector<engine::Ref<UIPowerupHelper>> slots;
};
