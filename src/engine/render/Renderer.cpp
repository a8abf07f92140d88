/*
 * Keeps the list of live renderers, tells components when a renderer comes into or goes out of
 * view, and manages shared and private materials. `Enabled` and `Disabled` keep the list up to
 * date, and `UpdateVisibility` walks it against the cameras' views.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

ClassWide<std::vector<Renderer*>> live;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) { type.Field("material", &Renderer::surface); }

std::span<Renderer* const> Renderer::AllLive() { return *live; }

void Renderer::UpdateVisibility() {
    const std::span<const View> views = Camera::LiveViews();
    std::vector<Ref<Renderer>> changed;
    for (Renderer* renderer : *live) {
        // `watched` has a value here, because `Enabled` settles it for whatever it puts in the
        // list.
        if (!*renderer->watched) continue;
        const bool seen = std::ranges::any_of(views, [=](const View& view) { return renderer->IsSeenFrom(view); });
        if (seen != renderer->visible) changed.push_back(renderer);
    }
    // Apart from the walk, since a listener may switch renderers on and off.
    for (const Ref<Renderer>& renderer : changed) {
        // An earlier listener may have destroyed or disabled this one, and `Disabled` has then
        // sent its own notice.
        if (renderer && renderer->activeAndEnabled()) renderer->SetVisible(!renderer->visible);
    }
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const { return surface ? surface : Material::Default(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    // Giving another material ends the ownership, so the next `material` call copies it and leaves
    // its other users unchanged.
    ownsSurface = ownsSurface && material == surface;
    surface = std::move(material);
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!std::exchange(ownsSurface, true)) surface = sharedMaterial()->Copy();
    return surface;
}

bool Renderer::IsSeenFrom(const View& view) const {
    if (!view.SeesLayer(node().layer())) return false;
    const std::optional<Bounds> box = bounds();
    return !box || view.Sees(*box, node().layer(), surface && surface->backdrop);
}

void Renderer::Enabled() {
    livePlace = live->size();
    live->push_back(this);
    if (watched) return;
    watched = std::ranges::any_of(node().GetAll<Component>(),
                                  [](const Ref<Component>& other) { return other->typeInfo().watchesVisibility; });
}

void Renderer::Disabled() {
    // The last renderer takes the freed place, which makes removal quick but changes the order.
    // Its index must be updated before the pop.
    live->back()->livePlace = livePlace;
    (*live)[livePlace] = live->back();
    live->pop_back();
    if (visible) SetVisible(false);
}

void Renderer::SetVisible(bool now) {
    // Set before anyone is told, so that a listener that disables this renderer makes `Disabled`
    // send the opposite notice.
    visible = now;
    for (const Ref<Component>& listener : node().GetAll<Component>()) {
        if (listener) listener->Guarded([&] { listener->VisibilityChanged(now); });
    }
}

}  // namespace engine
