#include "engine/render/Screen.h"

#include "engine/platform/Display.h"
#include "engine/platform/GlContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Painter.h"

namespace engine {
namespace {

gl::Painter& ThePainter() {
    GlContext::Require();
    static gl::Painter painter;
    return painter;
}

/// A sheet across the whole view. It is drawn after the solid things, so only the pixels that show it cost time.
void AddSky(DrawList& list) {
    constexpr double kDistance = 10;
    constexpr double kSize = 500;
    static const Material sky{Shader::sky};
    const View& view = list.view();
    list.Add(*Mesh::Load("quad"), sky, Compose(view.eye + view.forward * kDistance, view.rotation, Vec3{kSize}));
}

void Gather(DrawList& list, const View& view) {
    list.Begin(view);
    if (view.clear == ClearMode::Sky) AddSky(list);
    for (Renderer* renderer : Renderer::AllLive()) {
        if (renderer->IsSeenFrom(view)) renderer->Guarded([&] { renderer->Submit(list); });
    }
    list.Arrange();
}

}  // namespace

void Screen::WarmUp() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    gl::Painter& painter = ThePainter();
    painter.BeginFrame(Display::width(), Display::height());

    const auto texture = std::make_shared<Texture>(Image::Filled(2, 2, kWhite), TextureSampling{.repeats = true});
    DrawList list;
    for (const Shader shader : {Shader::lit, Shader::unlit, Shader::blended, Shader::additive}) {
        const Material plain{shader};
        Material textured{shader};
        textured.mainTexture = texture;

        list.Begin({kZero, kNoRotation, Mat4{1}});
        list.Add(*Mesh::Load("quad"), plain, Mat4{1});
        if (!plain.opaque()) {
            list.Add(*Mesh::Load("quad"), textured, Mat4{1});
            list.BeginQuads(textured, kZero);
            list.AddQuad({});
        }
        list.Arrange();
        painter.Paint(list);
    }
    Finish();
}

FrameCost Screen::Draw(int scale) {
    static DrawList list;
    gl::Painter& painter = ThePainter();
    painter.BeginFrame(Display::width() * scale, Display::height() * scale);
    for (const View& view : Camera::LiveViews()) {
        Gather(list, view);
        painter.Paint(list);
    }
    return painter.cost();
}

void Screen::Finish() { glFinish(); }

Image Screen::Read() { return ThePainter().target().Read(); }

void Screen::Present(PixelRect area) { ThePainter().target().Present(area); }

}  // namespace engine
