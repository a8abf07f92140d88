#pragma once

#include "engine/scene/Component.h"
#include "foundation/motion/Curve.h"

/// The handle of a `CurvePoint`'s tangent.
class CurvePointTangent final : public engine::Component {};

/// One key of a curve that is laid out as nodes.
class CurvePoint final : public engine::Component {
public:
    static void Describe(engine::Type<CurvePoint>& type);
    /// Through the local positions of the points under that node, in their order.
    static Curve CreateCurve(const engine::Node& curvePointsParent, engine::Vec3 offset = engine::kZero);

    double t = 0;
    bool smoothTangents = true;
    engine::Ref<CurvePointTangent> customIn;
    engine::Ref<CurvePointTangent> customOut;
    double weight = 50;

private:
    engine::Vec3 TangentTo(engine::Ref<CurvePointTangent> handle) const;
};
