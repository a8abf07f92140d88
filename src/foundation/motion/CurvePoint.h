#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/motion/Curve.h"

/// Marks the node whose children are the points of a curve.
class CurveParent final : public engine::Component {
public:
    static void Describe(engine::Type<CurveParent>& type);

    /// For a tool that draws the curve.
    engine::Color color = engine::Color::FromBytes(255, 0, 0);
};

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
