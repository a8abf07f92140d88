#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Label;
class Sprite;
class TouchArea;

/// What the local advert client shows in place of a video. No frames are run while it is up, so the client steps it,
/// and it reads the touches itself.
class AdvertCard final : public Component {
public:
    enum class Outcome { Showing, Watched, Skipped };

    static constexpr double kSeconds = 3;

    static void Describe(Type<AdvertCard>& type);
    /// Puts up "Prefabs/AdvertCard". Destroying its node takes it down.
    static Ref<AdvertCard> Show();

    /// One frame of real time, with that frame's input.
    Outcome Advance();

private:
    void Created() override { ShowTimeLeft(); }

    bool WasSkipped();
    void ShowTimeLeft();

    Ref<Label> countdown;
    Ref<Sprite> dial;
    Ref<TouchArea> skip;
    int frames = 0;
    bool pressedOnSkip = false;
};

}  // namespace engine
