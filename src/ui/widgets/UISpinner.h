#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// Turns a waiting sign, on real time. The sprite shows only while it turns.
class UISpinner final : public engine::Component {
public:
    static void Describe(engine::Type<UISpinner>& type);

    void StartSpinning() { SetSpinning(true); }
    void StopSpinning() { SetSpinning(false); }
    bool IsAnimating() const { return spinning; }

private:
    void Created() override;
    void Enabled() override;
    void Step() override;
    void SetSpinning(bool on);

    /// That of its own node when it is not set.
    engine::Ref<engine::Sprite> sprite;
    /// In degrees a second.
    double speed = 0;
    bool rotateClockWise = false;
    bool startManually = false;
    bool spinning = false;
};
