#pragma once

#include "engine/core/KeyedCurve.h"
#include "engine/scene/Component.h"
#include "foundation/motion/CalcCircularPoint.h"

/// The turning, striped backdrop of a celebration.
class CelebrationBackground final : public engine::Component {
public:
    static void Describe(engine::Type<CelebrationBackground>& type);

    void Show(engine::Quat rotation, bool shouldAnimateStripes, bool shouldRotateBackground);
    void Hide() { setVisible(false); }
    bool visible() const;
    void setVisible(bool shown);

    void InvertParticlesDirection(bool invert);
    void SetParticleAnimationSpeed(double speed);
    double GetCelebrationAnimationCurveValue(double pos) const { return _celebrationAnimationCurve.Evaluate(pos); }

private:
    void Step() override;

    engine::Ref<engine::Node> backgroundRoot;
    /// The particle stripes.
    engine::Ref<engine::Node> celebrationCloner;
    engine::KeyedCurve _celebrationAnimationCurve;
    bool shouldRotate = false;
};

/// Sets copies of an object round a circle, when it is created.
class CelebrationClone final : public engine::Component {
public:
    static void Describe(engine::Type<CelebrationClone>& type);

private:
    void Created() override;

    engine::Ref<engine::Node> _targetObject;
    int _copyCount = 4;
    double _radius = 1;
    CalcCircularPoint::Axis _axis = CalcCircularPoint::Axis::Z;
    /// Each copy faces the centre.
    bool _alignToCloner = true;
    bool _destroyOriginal = true;
};
