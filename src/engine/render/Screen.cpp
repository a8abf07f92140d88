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

/// The kinds of draw that content makes: lit meshes, skinned or not; unlit, sky, silhouette and cloud meshes; and
/// blended or added light on meshes and on flat quads (particles, trails and widgets), plain or textured.
void AddEveryKind(DrawList& list, const std::vector<Material>& materials, const Mesh& quad, const Mesh& skinned) {
    const Mat4 joints[] = {Mat4{1}};
    for (const Material& material : materials) {
        list.Add(quad, material, Mat4{1});
        if (material.shader == Shader::lit) list.AddSkinned(skinned, material, joints);
        if (!material.opaque() && !material.backdrop) {
            list.BeginQuads(material, kZero);
            list.AddQuad({});
        }
    }
}

}  // namespace

void Screen::WarmUp() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    gl::Painter& painter = ThePainter();
    painter.BeginFrame(Display::width(), Display::height());

    const Mesh& quad = *Mesh::Load("quad");
    const Mesh skinned{"warm-up", quad.vertices(), quad.indices(), {{.name = "root", .inverseBind = Mat4{1}}}};
    const auto texture = std::make_shared<Texture>(Image::Filled(2, 2, kWhite), TextureSampling{.repeats = true});
    std::vector<Material> materials;
    for (const Shader shader : MembersOf<Shader>()) {
        const Material& plain = materials.emplace_back(shader);
        if (!plain.opaque() && !plain.backdrop) materials.emplace_back(shader).mainTexture = texture;
    }
    materials.emplace_back(Shader::blended).backdrop = true;  // Clouds.

    DrawList list;
    for (const ClearMode clear : {ClearMode::Sky, ClearMode::Color}) {  // With fog and without.
        View view{kZero, kNoRotation, Mat4{1}};
        view.clear = clear;
        list.Begin(view);
        AddEveryKind(list, materials, quad, skinned);
        list.Arrange();
        painter.Paint(list);
    }
    Finish();
}

/// Every view is gathered before any is painted: gathering may add glyphs to a texture, and a change to a texture
/// that a painted view still reads would have the driver wait for that view to be drawn.
FrameCost Screen::Draw(int scale) {
    static std::vector<DrawList> lists;
    const std::span<const View> views = Camera::LiveViews();
    if (lists.size() < views.size()) lists.resize(views.size());
    for (std::size_t i = 0; i < views.size(); ++i) Gather(lists[i], views[i]);

    gl::Painter& painter = ThePainter();
    painter.BeginFrame(Display::width() * scale, Display::height() * scale);
    for (std::size_t i = 0; i < views.size(); ++i) painter.Paint(lists[i]);
    return painter.cost();
}

void Screen::Finish() { glFinish(); }

Image Screen::Read() { return ThePainter().target().Read(); }

void Screen::Present(PixelRect area) { ThePainter().target().Present(area); }

}  // namespace engine
