#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One of the five day cells of the daily word screen: a day's reward, and where the streak stands.
class DayHelper final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(DayType, _notset, regular, lastDay)

    static void Describe(engine::Type<DayHelper>& type);

    /// Days count from 0.
    void Init(int dayIndex);
    void RefreshDay();

    DayType dayType = DayType::_notset;
    bool ForceActive = false;   ///< Shows the last day as reached.
    bool UnlockColors = false;  ///< Leaves the cell as it is on a refresh.

private:
    using Color = engine::Color;

    void ShowRegularDay(int reachedDay, bool doneToday);
    void ShowLastDay(bool reached, bool doneToday);

    engine::Ref<engine::Label> dayLabel;
    engine::Ref<engine::Label> rewardLabel;
    engine::Ref<engine::Label> checkBackLabel;
    engine::Ref<engine::Sprite> checkMark;
    engine::Ref<engine::Sprite> backgroundInactive;

    Color ActiveDayColor = engine::kWhite;
    Color ActiveDayShadowColor = Color::FromBytes(26, 116, 30);
    Color ActiveRewardColor = engine::kWhite;
    Color ActiveRewardShadowColor = Color::FromBytes(26, 116, 30);
    Color ActiveLastDayBackgroundColor = Color::FromBytes(157, 234, 5);
    Color ActiveLastDayDayColor = engine::kWhite;
    Color ActiveLastDayDayShadowColor = Color::FromBytes(26, 116, 30);
    Color ActiveLastDayRewardShadowColor = Color::FromBytes(26, 116, 30);
    Color InactiveDayColor = Color::FromBytes(9, 42, 83);
    Color InactiveDayShadowColor = engine::kClear;
    Color InactiveRewardColor = engine::kWhite;
    Color InactiveRewardShadowColor = Color::FromBytes(0, 36, 80);
    Color InactiveLastDayBackgroundColor = Color::FromBytes(212, 145, 0);
    Color InactiveLastDayDayColor = Color::FromBytes(125, 27, 5);
    Color InactiveLastDayDayShadowColor = engine::kClear;
    Color InactiveLastDayRewardShadowColor = Color::FromBytes(252, 233, 171);

    int day = -1;
};
