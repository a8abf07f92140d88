#pragma once

#include "engine/render/Renderer.h"
#include "engine/widgets/Rect.h"

namespace engine {

class Font;

/// The top of a tree of widgets. Its origin is the middle of the picture, which is `manualHeight` of its units high.
/// The cameras that see its widgets' layers must be orthographic, centred on it and as high.
class Root final : public Renderer {
public:
    static void Describe(Type<Root>& type);

    /// Every root that is active and enabled.
    static const std::vector<Ref<Root>>& All();

    /// The height and the area that the picture shows, in units.
    int activeHeight() const { return manualHeight; }
    Rect area() const;
    double pixelsPerUnit() const;

    /// Between the world and pixels from the bottom left of the picture.
    Vec2 ToScreen(Vec3 worldPoint) const;
    Vec3 FromScreen(Vec2 pixels) const;

    /// Rasterises these letters now, so that their first showing does not stall.
    void PrepareGlyphs(const Font& font, std::string_view letters, double fontSize) const;

    /// Each widget has a layer of its own, so every camera is asked.
    bool IsSeenFrom(const View& /*view*/) const override { return true; }
    void Submit(DrawList& list) override;

    int manualHeight = 569;

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
