/*
 * Gives the offset of each of a number of copies spaced evenly on a circle about the chosen axis,
 * starting from the first of the other two axes.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

/// Places spread evenly on a circle around an axis.
class CalcCircularPoint {
public:
    ENGINE_MEMBER_ENUM(Axis, X, Y, Z)

    explicit CalcCircularPoint(int count, Axis axis = Axis::Z, double radius = 1)
        : copyCount(count), axis(axis), radius(radius) {}

    engine::Vec3 CalcCenterOffset(int index) const {
        constexpr float kHalfTurn = 3.141593F;
        // With four copies, index 1 is a quarter turn: about (0, radius, 0) around Z.
        const double angle = 2.0 * kHalfTurn * index / copyCount;
        const double c = std::cos(angle) * radius;
        const double s = std::sin(angle) * radius;
        switch (axis) {
            case Axis::X: return {0, c, s};
            case Axis::Y: return {c, 0, s};
            case Axis::Z: return {c, s, 0};
        }
        return engine::kZero;
    }

private:
    int copyCount;
    Axis axis;
    double radius;
};
