#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {
class DrawList;
class Mesh;
class Texture;
}  // namespace engine

namespace engine::gl {

/// The graphics card's copies of meshes and textures, each made when it is first drawn, and of the draw list.
class Buffers {
public:
    Buffers();

    void Upload(const DrawList& list);
    /// Binds the mesh, with the draw list's instances from `firstInstance` on.
    void Bind(const Mesh& mesh, int firstInstance);
    /// Binds the draw list's flat triangles.
    void BindFlat() const { glBindVertexArray(flat.layout); }
    void Bind(const Texture& texture);

    /// Frees the copies of meshes and textures that no longer exist.
    void Sweep();

private:
    struct Geometry {
        static Geometry Make();
        void Free() const;

        GLuint layout = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
    };
    struct Picture {
        void Free() const { glDeleteTextures(1, &handle); }

        GLuint handle = 0;
        int revision = -1;
    };
    struct HashOfId {
        std::size_t operator()(ObjectId id) const { return id.slot; }
    };

    static Geometry Upload(const Mesh& mesh);

    std::unordered_map<ObjectId, Geometry, HashOfId> meshes;
    std::unordered_map<ObjectId, Picture, HashOfId> textures;
    Geometry flat;
    GLuint instances = 0;
};

}  // namespace engine::gl
