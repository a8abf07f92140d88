#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Material;
class View;

/// Draws something for each camera that sees its node's layer, while it is enabled. Components beside it that
/// override `VisibilityChanged` hear when the first camera gains sight of it and when the last one loses it.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// Every renderer that is enabled on an active node, in no particular order.
    static std::span<Renderer* const> AllLive();
    /// Sends the visibility notices of this frame.
    static void UpdateVisibility();

    /// A change to it shows on everything that shares it. Plain lit colours when none was given.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy, made on first use.
    const std::shared_ptr<Material>& material();

    /// In the world. A renderer without any is drawn whenever its layer is.
    virtual std::optional<Bounds> bounds() const { return std::nullopt; }
    virtual bool IsSeenFrom(const View& view) const;

    /// Called only when a frame is drawn, so the game must not depend on anything that it does.
    virtual void Submit(DrawList& list) = 0;

protected:
    /// An override must call these.
    void Enabled() override;
    void Disabled() override;

private:
    void SetVisible(bool now);

    std::shared_ptr<Material> surface;
    bool ownsSurface = false;
    std::size_t livePlace = 0;
    bool visible = false;
    /// Whether anything on the node wants visibility notices; settled when the renderer is first enabled.
    std::optional<bool> watched;
};

}  // namespace engine
