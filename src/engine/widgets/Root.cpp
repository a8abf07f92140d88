/*
 * Converts between the world and pixels through the root's own space, and lists the roots that are
 * enabled. Both conversions use one scale, the picture's height over `manualHeight`, so they undo
 * each other for points in the root's plane.
 */
#include "engine/widgets/Root.h"

#include "engine/platform/Display.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/text/GlyphCache.h"
#include "engine/widgets/text/Markup.h"

namespace engine {
namespace {

ClassWide<std::vector<Ref<Root>>> liveRoots;

Vec2 ScreenMiddle() { return Vec2(Display::width(), Display::height()) / 2.0; }

}  // namespace

ENGINE_COMPONENT(Root);

void Root::Describe(Type<Root>& type) { type.Field("manualHeight", &Root::manualHeight); }

const std::vector<Ref<Root>>& Root::All() { return *liveRoots; }

Rect Root::area() const { return Rect::Around({0, 0}, {Display::aspect() * manualHeight, manualHeight}); }

double Root::pixelsPerUnit() const { return static_cast<double>(Display::height()) / manualHeight; }

Vec2 Root::ToScreen(Vec3 worldPoint) const {
    // The origin is the middle of the picture: at 1138 pixels for 569 units, a local y of 100
    // becomes 200 + 569 = 769.
    return Vec2(node().ToLocal(worldPoint)) * pixelsPerUnit() + ScreenMiddle();
}

Vec3 Root::FromScreen(Vec2 pixels) const { return node().ToWorld({(pixels - ScreenMiddle()) / pixelsPerUnit(), 0}); }

void Root::PrepareGlyphs(const Font& font, std::string_view letters, double fontSize) const {
    // Markup is off, so brackets count as letters. Only glyphs without an outline are prepared.
    for (const Letter& letter : ReadLetters(letters, false)) {
        GlyphCache::Instance().Find(font, letter.code, fontSize * pixelsPerUnit(), 0);
    }
}

void Root::Submit(DrawList& list) { ProcessInstance<Canvas>().Paint(*this, list); }

void Root::Enabled() {
    Renderer::Enabled();
    liveRoots->push_back(this);
}

void Root::Disabled() {
    Renderer::Disabled();
    std::erase(*liveRoots, Ref<Root>(this));
}

}  // namespace engine
