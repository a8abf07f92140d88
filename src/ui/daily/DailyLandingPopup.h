#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One day of the log-in streak: its award, and whether it is claimed, today's or still to come.
class DailyLandingHelp final : public engine::Component {
public:
    static void Describe(engine::Type<DailyLandingHelp>& type);

    /// Days count from 1.
    void Init(int dayId);
    void Refresh();

private:
    engine::Ref<engine::Label> dayLbl;
    engine::Ref<engine::Label> rewardLbl;
    engine::Ref<engine::Sprite> checkMskSpr;
    engine::Ref<engine::Sprite> backgroundInactive;
    engine::Color dayLblActive;
    engine::Color rewardLblActive;
    engine::Color dayLblInactive;
    engine::Color rewardLblInactive;
    int dayIndex = 0;
};

/// The days of the log-in streak, and the button that claims today's award.
class DailyLandingPopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<DailyLandingPopup>& type);

    void Init() override;
    void Show() override;
    void OnReceiceClick();

private:
    void Refresh();

    /// In day order.
    std::vector<engine::Ref<DailyLandingHelp>> helps;
    engine::Ref<engine::Node> receiveGo;
    engine::Ref<engine::Node> waitTomorrowGo;
};
