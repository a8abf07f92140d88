#pragma once

#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// The button that offers keys for a video, and then cools down, whatever came of the video.
class RestorePurchaseHelper final : public engine::Component {
public:
    static void Describe(engine::Type<RestorePurchaseHelper>& type);

    void OnClick();
    bool IsCoolingDownOver() const;
    /// Minutes and seconds, as "02:59".
    std::string GetCoolingDownTime() const;
    /// When the cool-down ends, as it is stored; empty before the first press.
    static std::string NextFreeTimeStr();
    static void SetNextFreeTimeStr(const std::string& text);
    /// The button has one job, so it keeps no callback.
    void setOnClickDelegate(const std::function<void()>& /*callback*/) {}

private:
    void Created() override;
    void Step() override;

    engine::Ref<engine::Label> FreeDelayTime;
    /// On the local clock.
    engine::DateTime NextFreeDTime;
};
