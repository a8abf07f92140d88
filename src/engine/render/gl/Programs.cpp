/*
 * Builds a GL program for one set of feature bits and finds its uniforms by name. The constructor
 * compiles both stages with the same defines, so that what the vertex stage puts out matches what
 * the fragment stage takes in, and then links them.
 */
#include "engine/render/gl/Programs.h"

#include "engine/core/Error.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/ShaderSource.h"

namespace engine::gl {
namespace {

constexpr std::pair<Feature, const char*> kFeatureNames[] = {
    {kFlat, "FLAT"},     {kSkinned, "SKINNED"},   {kLit, "LIT"}, {kTextured, "TEXTURED"},     {kFog, "FOG"},
    {kOpaque, "OPAQUE"}, {kBackdrop, "BACKDROP"}, {kSky, "SKY"}, {kSilhouette, "SILHOUETTE"},
};

void Attach(GLuint program, GLenum stage, const char* source, unsigned features) {
    // GLSL wants the version line before all else, so the sources themselves carry none. Bits 1 +
    // 8 add FLAT and TEXTURED after it.
    std::string text = fmt::format("#version 300 es\n#define MAX_JOINTS {}\n", Mesh::kMaxJoints);
    for (const auto& [feature, name] : kFeatureNames) {
        if (features & feature) text += fmt::format("#define {}\n", name);
    }
    text += source;

    const GLuint shader = glCreateShader(stage);
    const char* const characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[256] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw Error("The graphics driver refuses a shader: {}", reason);
    }
    glAttachShader(program, shader);
    // The shader is only marked here; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(unsigned features) : handle(glCreateProgram()) {
    Attach(handle, GL_VERTEX_SHADER, kVertexShader, features);
    Attach(handle, GL_FRAGMENT_SHADER, kFragmentShader, features);
    glLinkProgram(handle);
    GLint linked = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) throw Error("The graphics driver can't link the shaders");
}

// The map keeps only a view of the name, so its characters must outlive the program and end in a
// null. A missing uniform's -1 is kept too, so the driver is asked once per name.
GLint Program::operator[](std::string_view uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(handle, uniform.data());
    return entry->second;
}

}  // namespace engine::gl
