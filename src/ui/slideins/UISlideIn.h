#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// A banner's panel: it springs in from above the picture, stays, springs out and asks for the next banner, all on
/// real time. A subclass fills in its labels and calls `SlideIn`.
class UISlideIn : public engine::Component {
public:
    static void Describe(engine::Type<UISlideIn>& type);

    /// The callback is called once the panel has had time to arrive.
    virtual void SlideIn(std::function<void()> onDidShowCallback = {});
    virtual void SlideOut();
    virtual void ReadyForNewMessage();
    void SetupSlideIn() { SlideIn(); }
    /// Keeps the panel active, out of sight, for two frames. To be run by a component on another node.
    engine::Routine PreloadSlideIn();

    engine::Vec3 posOff{0, 65, 0};
    engine::Vec3 posOn{0, -115, 0};

protected:
    void Created() override;

private:
    engine::Routine StayThenSlideOut();
    engine::Routine MakeWay();
    static engine::Routine InvokeDidShowCallback(std::function<void()> callback);
    void MoveTo(engine::Vec3 place, engine::Routine countdown);

    bool inUse = false;
    engine::Routine timer;
};
