#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

namespace engine {

class Font;

/// The top of a tree of widgets. Its origin is the middle of the picture, which is `manualHeight` of its units high.
/// The cameras that see its widgets' layers must be orthographic, centred on it and as high.
class Root final : public Component {
public:
    static void Describe(Type<Root>& type);

    /// The height and the area that the picture shows, in units.
    int activeHeight() const { return manualHeight; }
    Rect area() const;
    double pixelsPerUnit() const;

    /// Between the world and pixels from the bottom left of the picture.
    Vec2 ToScreen(Vec3 worldPoint) const;
    Vec3 FromScreen(Vec2 pixels) const;

    /// Rasterises these letters now, so that their first showing does not stall.
    void PrepareGlyphs(const Font& font, std::string_view letters, double fontSize) const;

    int manualHeight = 569;

    /// Every root that is active and enabled.
    static const std::vector<Ref<Root>>& All();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
