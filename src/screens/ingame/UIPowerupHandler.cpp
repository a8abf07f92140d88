/*
 * Each frame this matches the pool of timer slots to the run's active power-ups. Step walks the
 * list from its newest entry, adds a slot when the pool is too small, passes the power-up to the
 * slot and has Place work out its position. Slots beyond the count are retired but stay in the
 * pool for reuse, so the pool doesn't shrink.
 */
#include "screens/ingame/UIPowerupHandler.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Layout.h"
#include "run/stats/GameStats.h"
#include "screens/ingame/UIPowerupHelper.h"

using namespace engine;

namespace {

/// Leaves the corner to the helmet button.
constexpr double kRightColumnOffset = -120;

bool IsInRightColumn(int slotIndex) { return slotIndex % 2 == 1; }

}  // namespace

ENGINE_COMPONENT(UIPowerupHandler);

void UIPowerupHandler::Describe(Type<UIPowerupHandler>& type) {
    using Self = UIPowerupHandler;
    type.Field("slotTemplate", &Self::slotTemplate)
        .Field("_offScreenPosition", &Self::_offScreenPosition)
        .Field("_screenOffset", &Self::_screenOffset)
        .Field("_bottomOffset", &Self::_bottomOffset);
}

double UIPowerupHandler::getSliderHights(int i, int slotPosition) const {
    const int row = i / kColumns;
    return slots.at(slotPosition)->getSliderHeight() * row;
}

void UIPowerupHandler::Step() {
    const GameStats::Powerups& powerups = GameStats::Instance().GetActivePowerups();
    const bool inMystery = std::ranges::count(powerups, PropType::mysteryPowerup, &ActiveProp::type) > 0;
    const int count = static_cast<int>(powerups.size());
    for (int slotIndex = 0; slotIndex < count; ++slotIndex) {
        // The index rises by one a turn and AddSlot appends one slot, so slots[slotIndex] exists
        // from here on.
        if (slotIndex == std::ssize(slots)) AddSlot();
        // With three power-ups, slot 0 (left) takes index 2 in row 1, slot 1 (right) index 1 in
        // row 0, and slot 2 (left) index 0 in row 0. The two in a row get neighbouring slots,
        // hence different columns.
        const int powerupIndex = count - 1 - slotIndex;
        const ActiveProp& powerup = *powerups[powerupIndex];
        // While a mystery power-up runs, a helmet isn't written to its slot, which keeps its
        // earlier content but is still shown and placed.
        if (powerup.type != PropType::helmet || !inMystery) slots[slotIndex]->SetPowerupSlot(powerup);
        slots[slotIndex]->node().SetActive(true);
        Place(slotIndex, powerupIndex);
    }
    for (int spare = count; spare < std::ssize(slots); ++spare) Retire(*slots[spare]);
}

void UIPowerupHandler::AddSlot() {
    Node& slot = Scene::AddChild(node(), *slotTemplate);
    slot.setLocalPosition(_offScreenPosition);
    // Read before the push, the size is the new slot's own index.
    const bool onTheRight = IsInRightColumn(static_cast<int>(slots.size()));
    Anchor& corner = *slot.GetOrAdd<Anchor>();
    corner.side = onTheRight ? Pivot::BottomRight : Pivot::BottomLeft;
    corner.pixelOffset.x = onTheRight ? kRightColumnOffset : 0;
    slots.push_back(slot.Get<UIPowerupHelper>());
}

void UIPowerupHandler::Place(int slotIndex, int powerupIndex) const {
    UIPowerupHelper& slot = *slots[slotIndex];
    const int x = IsInRightColumn(slotIndex) ? _screenOffset / 2 - slot.getSliderWidth() : _screenOffset;
    const int gap = _screenOffset / 4;
    // Index 2 lies above one row and two gaps. With the default offset of 26 a gap is 26 / 4 = 6,
    // so y is one row height + 12 + 5.
    const double y = getSliderHights(powerupIndex, slotIndex) + getNumberOfSpaces(powerupIndex) * gap + _bottomOffset;
    slot.setContainerPosition(x, y, 0);
}

void UIPowerupHandler::Retire(UIPowerupHelper& slot) const {
    // Step calls this every frame for each spare slot; the check limits the reset to the frame in
    // which the slot falls out of use.
    if (!slot.node().activeSelf()) return;
    slot.HidePowerupSlot();
    slot.node().setLocalPosition(_offScreenPosition);
    slot.node().SetActive(false);
}
