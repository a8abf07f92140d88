/*
 * Copies meshes, textures and per-list data into OpenGL objects and binds them for drawing.
 * `Upload` refills the shared stream buffers for a draw list and must run before that list's calls
 * are bound. Meshes and textures are looked up by object id: a mesh is sent once, a texture again
 * whenever its revision differs. `Sweep` drops the entries whose objects have died.
 */
#include "engine/render/gl/Buffers.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {
namespace {

/// As the vertex shader numbers them. An instance takes three places.
enum Location : GLuint { kPosition, kUv, kColor, kNormal, kJoints, kWeights, kInstance };

// The attribute is recorded in the bound vertex array and keeps the buffer that is bound to
// GL_ARRAY_BUFFER now, so both must be right before the call.
template <class Vertex>
void Describe(GLuint location, int size, GLenum type, std::size_t offset, bool normalized = false) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): with a bound buffer, GL takes the offset in the pointer.
    glVertexAttribPointer(location, size, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void DescribeCommon() {
    Describe<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true);
}

// Replaces the buffer's whole store. With GL_ELEMENT_ARRAY_BUFFER it also ties the buffer to the
// bound vertex array, so the caller must have bound the right one.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

/// Makes the bound texture of `image`, or writes it at x, y when `whole` is false. Premultiplied white is alpha in
/// every channel, so an alpha-only picture sends its alpha alone.
void Send(const Texture& texture, const Image& image, int x, int y, bool whole) {
    const bool alphaOnly = texture.sampling().alphaOnly;
    std::vector<std::uint8_t> alpha(alphaOnly ? image.bytes.size() / 4 : 0);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = image.bytes[4 * i + 3];
    const GLenum format = alphaOnly ? GL_RED : GL_RGBA;
    const void* bytes = alphaOnly ? alpha.data() : image.bytes.data();
    // GL expects rows padded to 4 bytes by default, so a one-channel picture 5 wide would be read
    // as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, image.width, image.height, 0, format,
                     GL_UNSIGNED_BYTE, bytes);
    } else {
        // This call makes no storage; it needs a texture whose storage already covers the area.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, format, GL_UNSIGNED_BYTE, bytes);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void UploadBound(const Texture& texture) {
    if (texture.pixels().bytes.empty()) {
        for (const auto& [x, y, piece] : texture.pieces()) Send(texture, piece, x, y, /*whole=*/false);
    } else {
        Send(texture, texture.pixels(), 0, 0, /*whole=*/true);
    }
    if (texture.sampling().alphaOnly) {
        // Only red is stored, so the other channels are made to read it too, which gives the
        // shader premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // Must come after the pixels are sent, since it may free them.
    texture.Uploaded();
    const bool repeats = texture.sampling().repeats;
    const bool mipmaps = texture.sampling().mipmaps;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // GL's default filter expects mipmaps; without them the texture would be incomplete and sample
    // as black, so the filter is set in either case.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

// Leaves the new vertex array and vertex buffer bound, which the attribute calls that follow rely
// on.
Buffers::Geometry Buffers::Geometry::Make() {
    Geometry made;
    glGenVertexArrays(1, &made.layout);
    glGenBuffers(1, &made.vertices);
    glGenBuffers(1, &made.indices);
    glBindVertexArray(made.layout);
    glBindBuffer(GL_ARRAY_BUFFER, made.vertices);
    return made;
}

void Buffers::Geometry::Free() const {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

Buffers::Buffers() : flat(Geometry::Make()) {
    DescribeCommon<FlatVertex>();
    glGenBuffers(1, &instances);
}

void Buffers::Upload(const DrawList& list) {
    // The index buffer's binding belongs to the vertex array. Without this, the fill below would
    // put the flat indices into the layout of whichever mesh was bound last.
    BindFlat();
    Fill(GL_ARRAY_BUFFER, flat.vertices, list.flatVertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, flat.indices, list.flatIndices, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, instances, list.instances, GL_STREAM_DRAW);
}

Buffers::Geometry Buffers::Upload(const Mesh& mesh) {
    const Geometry geometry = Geometry::Make();
    Fill(GL_ARRAY_BUFFER, geometry.vertices, mesh.vertices(), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, mesh.indices(), GL_STATIC_DRAW);
    mesh.Uploaded();
    DescribeCommon<MeshVertex>();
    Describe<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    Describe<MeshVertex>(kJoints, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, joints));
    Describe<MeshVertex>(kWeights, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, weights), true);
    // A divisor of 1 moves these attributes on once per instance rather than per vertex. Their
    // pointers are set at each `Bind`.
    for (int row = 0; row < 3; ++row) glVertexAttribDivisor(kInstance + row, 1);
    return geometry;
}

void Buffers::Bind(const Mesh& mesh, int firstInstance) {
    const auto [entry, isNew] = meshes.try_emplace(mesh.id());
    if (isNew) entry->second = Upload(mesh);
    glBindVertexArray(entry->second.layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (int row = 0; row < 3; ++row) {
        // OpenGL ES 3.0 can't start at a later instance, so the pointers are shifted instead:
        // instance 5, row 2 starts at (15 + 2) * 16 = 272 bytes.
        Describe<DrawList::Rows>(kInstance + row, 4, GL_FLOAT, (3 * firstInstance + row) * sizeof(glm::vec4));
    }
}

void Buffers::Bind(const Texture& texture) {
    Picture& picture = textures[texture.id()];
    if (picture.handle == 0) glGenTextures(1, &picture.handle);
    glBindTexture(GL_TEXTURE_2D, picture.handle);
    // A new entry holds revision -1 and textures count from 0, so the first bind uploads.
    if (std::exchange(picture.revision, texture.revision()) != texture.revision()) UploadBound(texture);
}

void Buffers::Sweep() {
    const auto freeIfDead = [](const auto& entry) {
        // The GL objects must go before the entry is erased, as it holds their only handles.
        if (!entry.first.alive()) entry.second.Free();
        return !entry.first.alive();
    };
    std::erase_if(meshes, freeIfDead);
    std::erase_if(textures, freeIfDead);
}

}  // namespace engine::gl
