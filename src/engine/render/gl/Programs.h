#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string_view>

namespace engine::gl {

/// The switches of the shader source, as bits.
enum Feature : unsigned {
    kFlat = 1 << 0,
    kSkinned = 1 << 1,
    kLit = 1 << 2,
    kTextured = 1 << 3,
    kFog = 1 << 4,
    kOpaque = 1 << 5,
    kBackdrop = 1 << 6,
    kSky = 1 << 7,
    kSilhouette = 1 << 8,
};

class Program {
public:
    /// Throws when the driver refuses the source.
    explicit Program(unsigned features);

    void Use() const { glUseProgram(handle); }
    /// The location of a uniform, named by a literal. Setting one that this program lacks does nothing.
    GLint operator[](std::string_view uniform);

    /// The pass whose shared values the program holds.
    int pass = -1;

private:
    GLuint handle;
    std::map<std::string_view, GLint> locations;
};

/// Each program is built when it is first needed.
class Programs {
public:
    Program& With(unsigned features) { return built.try_emplace(features, features).first->second; }
    int count() const { return static_cast<int>(built.size()); }

private:
    std::map<unsigned, Program> built;
};

}  // namespace engine::gl
