/*
 * Builds a row of slot sprites under its node, with lit ones laid over the first few to show the
 * current tier. SetupTiers remembers the type, and ResetTiers relies on that to draw the row
 * again.
 */
#include "ui/widgets/UITierHelper.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/upgrades/Upgrades.h"

using namespace engine;

namespace {

constexpr double kSlotPitch = 30;
constexpr int kSlotWidth = 24;
constexpr int kSlotHeight = 49;
constexpr int kSlotDepth = 12;

// Tiers count from 0, and tier 0 gets no slot: five tiers make four slots.
int LastTier(PropType type) { return Upgrades::upgrades->At(type).numberOfTiers - 1; }

}  // namespace

ENGINE_COMPONENT(UITierHelper);

void UITierHelper::SetupTiers(PropType type) {
    upgrade = type;
    AddSlots(LastTier(type), "slot", "up1", kSlotDepth);
    // One depth higher at the same places, so at tier 2 the first two slots are covered.
    AddSlots(PlayerInfo::Instance().GetCurrentTier(type), "ActiveSlot", "up2", kSlotDepth + 1);
}

bool UITierHelper::ResetTiers() {
    // SetupTiers only adds, so the old slots have to go first.
    node().DestroyChildren();
    SetupTiers(upgrade);
    return PlayerInfo::Instance().GetCurrentTier(upgrade) >= LastTier(upgrade);
}

void UITierHelper::AddSlots(int count, std::string_view name, std::string_view sprite, int depth) {
    for (int i = 0; i < count; ++i) {
        const Ref<Sprite> slot = Scene::Create(fmt::format("{}{}", name, i + 1), node()).Add<Sprite>();
        slot->node().setLocalPosition({kSlotPitch * i, 0, 0});
        slot->spriteName = sprite;
        slot->pivot = Pivot::BottomLeft;
        slot->setWidth(kSlotWidth);
        slot->setHeight(kSlotHeight);
        slot->depth = depth;
    }
}
