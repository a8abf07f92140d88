#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Mesh;

/// All the triangles of a binary glTF file as one mesh, mirrored in x from its right-handed space into ours.
/// Throws, naming the model, when the file is malformed.
std::shared_ptr<Mesh> ReadGlbMesh(std::string_view name, std::string_view file);

}  // namespace engine
