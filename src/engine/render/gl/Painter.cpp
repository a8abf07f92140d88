/*
 * Draws a frame from one or more draw lists. `BeginFrame` comes first and resets the picture and
 * the costs; each `Paint` then clears its viewport as the view asks, uploads the list and runs its
 * calls in order. A call picks a program by its feature bits, then sets the material's values and
 * the GL state before it draws. Values that depend on the view are set once per program and pass,
 * which works because a program keeps its uniforms.
 */
#include "engine/render/gl/Painter.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Atmosphere.h"
#include "engine/render/Mesh.h"

namespace engine::gl {
namespace {

/// The height of the sky's gradient, as a tangent above the horizon.
constexpr double kSkySpan = 0.85;
/// The share of a material's falloff distance at which it begins to fade.
constexpr double kFalloffStart = 0.6;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }
void Scissor(PixelRect area) { glScissor(area.x, area.y, area.width, area.height); }
void SetRgb(GLint location, Color color) { glUniform3f(location, color.r, color.g, color.b); }

/// Sets the factor and the addend that take `from` to 0 and `to` to 1.
void SetRamp(GLint location, double from, double to) { glUniform2f(location, 1 / (to - from), from / (from - to)); }

// Each distinct sum of bits is a program of its own, compiled at first use. A lit, textured,
// opaque mesh without fog or bones gives 4 + 8 + 32 = 44.
unsigned FeaturesOf(const DrawList::Call& call, const View& view) {
    const Material& material = *call.material;
    const auto when = [](bool wanted, Feature feature) { return wanted ? feature : 0u; };
    return when(!call.mesh, kFlat) | when(call.firstBone.has_value(), kSkinned) |
           when(material.shader == Shader::lit, kLit) | when(material.shader == Shader::sky, kSky) |
           when(material.shader == Shader::silhouette, kSilhouette) | when(call.texture, kTextured) |
           when(material.opaque(), kOpaque) | when(material.backdrop, kBackdrop) |
           when(material.fog && !material.backdrop && view.clear == ClearMode::Sky, kFog);
}

/// Premultiplied; added light has no alpha, so one blend function serves every material.
Color TintOf(const Material& material) {
    Color tint = material.GetColor("_MainColor") * material.GetColor("_TintColor") * material.GetColor("_Color");
    if (material.shader == Shader::silhouette) {
        tint = tint * Atmosphere::Instance().GetColor(Atmosphere::kSilhouette).WithAlpha(1);
    }
    if (material.opaque()) return tint.WithAlpha(1);
    // A tint alpha of 0.8 with a fade of 0.25 gives 0.6, which scales the colour as well. Added
    // light then passes alpha 0, so the blend function keeps all of what lies behind it.
    const double alpha = Clamp01(tint.a * (1 - material.GetFloat("_Fade")));
    return (tint * alpha).WithAlpha(material.shader == Shader::additive ? 0 : alpha);
}

void SetMaterialValues(Program& program, const Material& material) {
    const Color tint = TintOf(material);
    glUniform4f(program["tint"], tint.r, tint.g, tint.b, tint.a);
    // Since v runs down from the picture's top, the negated offset makes a positive one sample
    // further up.
    glUniform4f(program["uvTransform"], material.mainTextureScale.x, material.mainTextureScale.y,
                material.mainTextureOffset.x, -material.mainTextureOffset.y);
    glUniform1f(program["greyness"], Clamp01(material.GetFloat("_ShiftColor")));

    const Atmosphere& air = Atmosphere::Instance();
    const double falloff = material.GetFloat("_Falloff");
    // A falloff of 100 fades from 60 to 100: the factor is 0.025 and the addend -1.5, so a depth
    // of 80 gives 0.5.
    SetRamp(program["fogRamp"], falloff > 0 ? falloff * kFalloffStart : air.fogStart,
            falloff > 0 ? falloff : air.fogEnd);
}

}  // namespace

void Painter::BeginFrame(int width, int height) {
    spent = {};
    buffers.Sweep();
    picture.Begin(width, height);
    // `glClear` obeys the scissor and the depth mask, and the last call of the frame before may
    // have left a small clip or depth writes off.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_SCISSOR_TEST);
}

void Painter::Paint(const DrawList& list) {
    // Makes the view values in every program out of date. The count runs on across frames, so a
    // program can't mistake an old pass for this one.
    ++pass;
    const ViewportRect& part = list.view().viewport;
    viewport = Target::Part(picture.whole(), part.x, part.y, part.x + part.width, part.y + part.height);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(list.view());
    buffers.Upload(list);
    const int known = programs.count();
    for (const DrawList::Call& call : list.calls) Paint(list, call);
    spent.programs += programs.count() - known;
}

void Painter::Clear(const View& view) const {
    if (view.clear == ClearMode::Nothing) return;
    // The viewport doesn't limit `glClear`; only the scissor keeps it off other cameras' parts.
    Scissor(viewport);
    glDepthMask(true);
    glClearColor(view.background.r, view.background.g, view.background.b, 1);
    // A view that clears to the sky clears depth alone here.
    glClear(GL_DEPTH_BUFFER_BIT | (view.clear == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Paint(const DrawList& list, const DrawList::Call& call) {
    Program& program = programs.With(FeaturesOf(call, list.view()));
    program.Use();
    // Stores the new pass and compares the old one, so only the program's first call in a pass
    // sets these values.
    if (std::exchange(program.pass, pass) != pass) SetViewValues(program, list.view());
    SetMaterialValues(program, *call.material);
    SetState(call);
    if (call.texture) buffers.Bind(*call.texture);
    if (call.firstBone) {
        // Passes the address of the first float; the matrices must lie one after another, and no
        // more than the shader's MAX_JOINTS may be sent.
        glUniformMatrix3x4fv(program["bones"], call.mesh->joints.size(), false, &list.bones[*call.firstBone][0].x);
    }

    if (call.mesh) {
        const int corners = static_cast<int>(call.mesh->indexCount());
        // For a mesh `first` counts instances; for flat triangles, below, it counts indices.
        buffers.Bind(*call.mesh, call.first);
        glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT, nullptr, call.count);
        spent.triangles += corners / 3 * call.count;
    } else {
        buffers.BindFlat();
        // NOLINTNEXTLINE(performance-no-int-to-ptr): with a bound buffer, GL takes the offset in the pointer.
        const auto* first = reinterpret_cast<const void*>(call.first * sizeof(std::uint32_t));
        glDrawElements(GL_TRIANGLES, call.count, GL_UNSIGNED_INT, first);
        spent.triangles += call.count / 3;
    }
    ++spent.calls;
}

void Painter::SetState(const DrawList::Call& call) const {
    const Material& material = *call.material;
    Switch(GL_BLEND, material.shader == Shader::blended || material.shader == Shader::additive);
    Switch(GL_DEPTH_TEST, !material.overlay);
    // Flat triangles are never culled, as they may face either way.
    Switch(GL_CULL_FACE, !material.twoSided && call.mesh);
    // Blended surfaces leave depth alone, so they don't hide what is drawn behind them later.
    glDepthMask(material.opaque());
    // Mirroring reverses the order of the corners, so without this the outer faces would be
    // culled.
    glFrontFace(call.mirrored ? GL_CW : GL_CCW);
    // A call's clip is a part of this viewport, not of the whole picture.
    Scissor(call.clip ? Target::Part(viewport, call.clip->x, call.clip->y, call.clip->z, call.clip->w) : viewport);
}

void Painter::SetViewValues(Program& program, const View& view) const {
    const Atmosphere& air = Atmosphere::Instance();
    glUniformMatrix4fv(program["toClip"], 1, false, glm::value_ptr(glm::mat4{view.toClip}));
    glUniform1f(program["eyeHeight"], view.eye.y);
    // The sun stays on the camera's side when it turns round, so that the menu's runner has light on his face.
    const Vec3 sun = Normalized(air.towardSun * Vec3{1, 1, Clamp(2 * view.forward.z, -1, 1)});
    glUniform3f(program["towardSun"], sun.x, sun.y, sun.z);
    SetRgb(program["sunLight"], air.sunLight);
    SetRgb(program["skyLight"], air.skyLight);
    SetRgb(program["groundLight"], air.groundLight);
    SetRgb(program["fogTint"], air.fogColor);
    SetRgb(program["skyTop"], air.GetColor(Atmosphere::kSkyTop));
    SetRgb(program["skyBottom"], air.GetColor(Atmosphere::kSkyBottom));

    // The sky is a gradient up the picture from the horizon's row, so the fog can match it for next to nothing.
    const double horizon = -view.forward.y / std::max(std::hypot(view.forward.x, view.forward.z), 0.01);
    // Turns a tangent above the view's axis into a pixel row. With a viewport 1000 high from row
    // 0, a vertical scale of 2 and no shift, 0.25 gives 1000 * 1.5 / 2 = 750.
    const auto rowOf = [&](double tangent) {
        return viewport.y + viewport.height * (1 + tangent * view.projection[1][1] - view.projection[2][1]) / 2;
    };
    // Looking down makes `forward.y` negative and the horizon's tangent positive, so the gradient
    // starts higher in the picture.
    const double start = horizon + air.GetFloat(Atmosphere::kSkyOffset);
    SetRamp(program["skyRamp"], rowOf(start), rowOf(start + kSkySpan));
}

}  // namespace engine::gl
