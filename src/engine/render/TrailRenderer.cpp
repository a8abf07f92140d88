/*
 * Records where the node has been and draws it as a strip of quads turned toward the eye.
 * `LateStep` drifts, ages and drops the points before it adds the node's present place, and
 * `Submit` joins each point to the next. Disabling empties the path, so a trail that is switched
 * on again doesn't stretch from its old place.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("drift", &TrailRenderer::drift);
}

void TrailRenderer::Disabled() {
    Renderer::Disabled();
    Clear();
}

void TrailRenderer::LateStep() {
    // While time stands still no point would age out, yet one would be added at each step.
    if (Time::delta() == 0) return;
    const Vec3 carried = node().world().basis * drift * Time::delta();
    for (Point& point : path) point = {point.position + carried, point.age + Time::delta()};
    std::erase_if(path, [this](const Point& point) { return point.age >= time; });
    path.push_back({node().position(), 0});
}

void TrailRenderer::Submit(DrawList& list) {
    if (path.size() < 2) return;
    const double scale = glm::length(node().world().basis[0]);
    const auto edge = [&](std::size_t i, int side) -> DrawList::Corner {
        // The heading runs between both neighbours, which smooths the bends; at either end the
        // point stands in for its missing neighbour.
        const Vec3 heading = path[std::min(i + 1, path.size() - 1)].position - path[i > 0 ? i - 1 : 0].position;
        const Vec3 across = Normalized(glm::cross(heading, list.view().SightLineTo(path[i].position)));
        const double t = path[i].age / time;
        // Sides 0 and 1 lie half a width either way. With the default widths, a point at half its
        // time is 0.5 wide.
        return {path[i].position + across * ((side - 0.5) * scale * Lerp(startWidth, endWidth, t)),
                {t, side},
                Lerp(startColor, endColor, t)};
    };
    list.BeginQuads(*sharedMaterial(), node().position());
    for (std::size_t i = 1; i < path.size(); ++i)
        list.AddQuad({edge(i - 1, 0), edge(i - 1, 1), edge(i, 1), edge(i, 0)});
}

}  // namespace engine
