#pragma once

#include "engine/scene/Component.h"
#include "run/RunRecords.h"

class Character;
class CharacterCamera;
class Game;
class Track;

/// One way of getting along the track. While it is current, its routine moves the runner and the camera each frame,
/// and it receives the player's gestures and the runner's fatal hits.
class CharacterState : public engine::Component {
public:
    virtual engine::Routine Begin();
    virtual void HandleCriticalHit(bool /*isShake*/) {}
    virtual void HandleDoubleTap() {}
    virtual void HandleSwipe(SwipeDir /*direction*/) {}
    virtual bool PauseActiveModifiers() const { return false; }

protected:
    void Created() override;

    /// Answers a sideways swipe with a lane change that takes `length` units of track, and ignores any other.
    void Steer(SwipeDir direction, double length);
    /// Reads the controls, carries the runner on through whatever is there, and gives his new place at track level.
    engine::Vec3 FlyForward(double speed);
    /// Lifts the runner out of the world's reach and holds the power-ups that belong on the ground.
    void LeaveGround();

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<Track> track;
};
