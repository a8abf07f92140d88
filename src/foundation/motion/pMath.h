#pragma once

#include "engine/core/Math.h"

/// Shaping functions.
class pMath {
public:
    /// A smooth hump: 1 at 0.5, and 0 from 0 and 1 outwards.
    static double Bell(double x) { return engine::SmoothStep(0, 1, 1 - 2 * std::abs(x - 0.5)); }

    /// Maps `x` from one range onto another, stopping at its ends.
    static double Lerp(double xFrom, double xTo, double x, double yFrom, double yTo) {
        return engine::Lerp(yFrom, yTo, (x - xFrom) / (xTo - xFrom));
    }

    /// A square wave of period 1: 0 for the first half, then 1.
    static double Square(double x) { return x - std::floor(x) >= 0.5 ? 1 : 0; }
};
