#pragma once

#include <string>

#include "engine/core/Enum.h"

namespace engine {
struct SystemInfo;
}

/// The device, as far as the game adapts to it.
class DeviceInfo {
public:
    ENGINE_MEMBER_ENUM(PerformanceLevel, Low, Medium, High)
    ENGINE_MEMBER_ENUM(FormFactor, iPhone, iPad, small, medium, large, iPhone5, iPhone6, iPhone6Plus)

    static DeviceInfo& Instance();
    DeviceInfo();
    explicit DeviceInfo(const engine::SystemInfo& system);

    /// Low or High; Low gets the lighter effects.
    PerformanceLevel performanceLevel;
    std::string deviceModel;
    double dpi;
    FormFactor formFactor = FormFactor::small;
    bool isHighres = false;
};
