#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

/// The state of the link to a ranking service, which is for that service's client to fill in.
class TopRunManager final : public engine::Component {
public:
    static constexpr int kTimeOutSeconds = 30;

    /// Made on first use.
    static engine::Ref<TopRunManager> Instance();

    std::int64_t serverTime = 0;
    int maxCount = 0;
    bool registered = false;
    bool active = false;
};
