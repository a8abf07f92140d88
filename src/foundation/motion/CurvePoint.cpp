/*
 * Builds a Curve from points laid out as nodes, with each one's local position as the key's value
 * and its handles as the tangents.
 */
#include "foundation/motion/CurvePoint.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(CurveParent);
ENGINE_COMPONENT(CurvePointTangent);
ENGINE_COMPONENT(CurvePoint);

void CurveParent::Describe(Type<CurveParent>& type) { type.Field("color", &CurveParent::color); }

void CurvePoint::Describe(Type<CurvePoint>& type) {
    type.Field("t", &CurvePoint::t)
        .Field("smoothTangents", &CurvePoint::smoothTangents)
        .Field("customIn", &CurvePoint::customIn)
        .Field("customOut", &CurvePoint::customOut)
        .Field("weight", &CurvePoint::weight);
}

Curve CurvePoint::CreateCurve(const Node& curvePointsParent, Vec3 offset) {
    Curve curve;
    for (int index = 0; const Ref<CurvePoint>& point : curvePointsParent.GetAllInChildren<CurvePoint>()) {
        // Negated, so that a handle placed behind the point gives a tangent running forward
        // through it.
        curve.AddKey(point->t, point->node().localPosition() + offset, -point->TangentTo(point->customIn),
                     point->TangentTo(point->customOut));
        if (point->smoothTangents) curve.SmoothTangents(index, point->weight);
        ++index;
    }
    return curve;
}

Vec3 CurvePoint::TangentTo(Ref<CurvePointTangent> handle) const {
    // The handle's local position is read in this point's space, and the weight scales the world
    // offset; with no handle the tangent is zero.
    return handle ? (node().ToWorld(handle->node().localPosition()) - node().position()) * weight : kZero;
}
