#pragma once

#include "engine/scene/Component.h"

class CharacterCamera;

/// Takes another node's local position and rotation at the end of every frame.
class CopyTransform final : public engine::Component {
public:
    static void Describe(engine::Type<CopyTransform>& type);

    engine::Ref<engine::Node> transformToCopy;

private:
    void LateStep() override;
};

/// Keeps one node level with another across the track.
class SyncPositionHelper final : public engine::Component {
public:
    static void Describe(engine::Type<SyncPositionHelper>& type);

    engine::Ref<engine::Node> fromObject;
    engine::Ref<engine::Node> toObject;

private:
    void Started() override;
    void LateStep() override;
};

/// A backdrop that drifts as the run camera moves, and whose model grows with its local x.
class MoveGameObject final : public engine::Component {
public:
    static void Describe(engine::Type<MoveGameObject>& type);

    /// In its own axes, for each unit that the camera travels.
    engine::Vec3 vector = engine::kZero;
    double scaleFactor = 1;
    engine::Ref<engine::Node> model;
    double startScale = 1;
    engine::Ref<CharacterCamera> followCamera;

private:
    void Step() override;
};

/// Speeds a runner's clip up with the game, at an event in that clip. Only the first such event of a launch counts.
class RunnerAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<RunnerAnimation>& type);
    void SetAnimationSpeedEvent();

    double AnimationSpeedUpFactor = 0.5;
};

/// Names the node that this one belongs with. It moves nothing.
class PointConstraint final : public engine::Component {
public:
    static void Describe(engine::Type<PointConstraint>& type);

    engine::Ref<engine::Node> master;
};

/// Marks an obstacle for its track piece to find.
class FlagObject final : public engine::Component {};

/// A marker without behaviour.
class DebugTimeControls final : public engine::Component {};
