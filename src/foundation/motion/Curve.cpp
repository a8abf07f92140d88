/*
 * Keeps a path as three scalar curves, one per axis, which get each key at the same time and so
 * agree on its index.
 */
#include "foundation/motion/Curve.h"

using namespace engine;

void Curve::AddKey(double t, Vec3 value) {
    for (int i = 0; i < kAxes; ++i) axes[i].AddSmoothKey(t, value[i]);
    Include(t);
}

void Curve::AddKey(double t, Vec3 value, Vec3 inTangent, Vec3 outTangent) {
    for (int i = 0; i < kAxes; ++i) axes[i].AddKey({t, value[i], inTangent[i], outTangent[i]});
    Include(t);
}

void Curve::MoveKey(int index, double t, Vec3 value, Vec3 inTangent, Vec3 outTangent) {
    for (int i = 0; i < kAxes; ++i) axes[i].MoveKey(index, {t, value[i], inTangent[i], outTangent[i]});
}

void Curve::SmoothTangents(int index, double weight) {
    for (KeyedCurve& axis : axes) axis.SmoothTangents(index, weight);
}

void Curve::Include(double t) {
    // The first key sets both ends, as they start at opposite infinities.
    min = std::min(min, t);
    max = std::max(max, t);
}
