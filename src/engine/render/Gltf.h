/*
 * Parses binary glTF with tinygltf and reads its accessors as doubles. A `Column` follows an
 * accessor to its view and buffer once and checks the whole range there, so that a read needs only
 * an element check and a step by `stride`. It keeps a reference and a pointer into the model,
 * which must therefore outlive it unchanged.
 */
#pragma once

#include <tiny_gltf.h>
#include <glm/ext/vector_double4.hpp>

#include <algorithm>
#include <cstring>

#include "engine/core/Error.h"

// What the readers of meshes and of clips share. Only they include this.
namespace engine {

/// One accessor's elements, whatever their stored type.
class Column {
public:
    Column(const tinygltf::Model& model, int index) : accessor(model.accessors.at(index)) {
        const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
        stride = accessor.ByteStride(view);
        width = tinygltf::GetNumComponentsInType(accessor.type);
        componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);

        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Bounding the offsets and the count first keeps a huge one from wrapping the sum below
        // round to a small number. An empty accessor is refused before `size() - 1` could wrap.
        // The last element needs only its own bytes: three of 12 bytes at a stride of 16 take 2 *
        // 16 + 12 = 44.
        if (stride <= 0 || size() == 0 || std::max({view.byteOffset, accessor.byteOffset, size()}) > buffer.size() ||
            start + (size() - 1) * stride + width * componentSize > buffer.size()) {
            throw Error("an accessor lies outside its buffer");
        }
        data = buffer.data() + start;
    }

    std::size_t size() const { return accessor.count; }

    /// A component that the elements lack reads as 1, the alpha of a colour without one.
    double operator()(std::size_t element, int component) const {
        if (element >= size()) throw Error("an accessor is too short");
        if (component >= width) return 1;
        const unsigned char* at = data + element * stride + component * componentSize;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                // A normalized 65535 reads as 1.0, a plain one as 65535.
                return Read<std::uint16_t>(at) / (accessor.normalized ? 65535.0 : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *at / (accessor.normalized ? 255.0 : 1);
            default: throw Error("an accessor has an unsupported component type");
        }
    }

    glm::dvec4 operator[](std::size_t i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }

private:
    template <class T>
    static T Read(const unsigned char* at) {
        // Copied bytewise because `at` need not be aligned for `T`.
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* data = nullptr;
    int stride = 0;
    int width = 0;
    int componentSize = 0;
};

inline tinygltf::Model ParseGlb(std::string_view file) {
    tinygltf::Model model;
    std::string failure;
    std::string warning;
    if (!tinygltf::TinyGLTF{}.LoadBinaryFromMemory(&model, &failure, &warning,
                                                   reinterpret_cast<const unsigned char*>(file.data()), file.size())) {
        // Only the first line of the parser's message is kept; without a line break, `find`
        // returns `npos` and all of it is.
        throw Error("{}", failure.substr(0, failure.find('\n')));
    }
    return model;
}

}  // namespace engine
