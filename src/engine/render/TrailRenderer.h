#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the path that its node has taken. The texture's u runs from the node to the tail.
class TrailRenderer final : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { path.clear(); }
    void Submit(DrawList& list) override;

    /// Seconds of game time that a point of the path lasts.
    double time = 0.3;
    double startWidth = 1;
    double endWidth = 0;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    /// Carries the path away, in the node's axes, so that something standing still can seem to move.
    Vec3 drift = kZero;

private:
    struct Point {
        Vec3 position;
        double age;
    };

    void Disabled() override;
    void LateStep() override;

    /// The oldest first.
    std::vector<Point> path;
};

}  // namespace engine
