#pragma once

#include <array>
#include <limits>

#include "engine/core/KeyedCurve.h"
#include "engine/core/Math.h"

/// A keyed path through space, which holds its end points before its first key and after its last.
class Curve {
public:
    /// With smooth tangents.
    void AddKey(double t, engine::Vec3 value);
    void AddKey(double t, engine::Vec3 value, engine::Vec3 inTangent, engine::Vec3 outTangent);
    /// Replaces a key, leaving `min` and `max` as they are.
    void MoveKey(int index, double t, engine::Vec3 value, engine::Vec3 inTangent = engine::kZero,
                 engine::Vec3 outTangent = engine::kZero);
    void SmoothTangents(int index, double weight);

    engine::Vec3 Evaluate(double t) const { return {axes[0].Evaluate(t), axes[1].Evaluate(t), axes[2].Evaluate(t)}; }

    /// The earliest and the latest time of the keys added.
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

private:
    static constexpr int kAxes = 3;

    void Include(double t);

    std::array<engine::KeyedCurve, kAxes> axes;
};
