/*
 * Writes a model or a clip as a glTF document and returns its binary form. Document gathers the
 * numbers in one buffer, and its Store methods return accessor indices, which the mesh, skin and
 * animation then refer to. The mirroring of x reaches into positions, normals, bone places,
 * rotations and the corner order of triangles, and these must change together or the result no
 * longer fits. The model's mesh node has to be added before the others, because AddSkin attaches
 * the skin to the first node.
 */
#include "bake/models/Glb.h"

#include <tiny_gltf.h>

#include <cstring>
#include <map>
#include <sstream>

namespace bake {

using engine::Quat;
using engine::Vec3;

namespace {

// For data that is neither vertices nor indices, such as animation keys and bind matrices.
constexpr int kNoTarget = 0;
constexpr int kVertexData = TINYGLTF_TARGET_ARRAY_BUFFER;

using Floats = std::vector<float>;
using Bytes = std::vector<std::uint8_t>;

Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }

void Append(Floats& list, Vec3 v) { list.insert(list.end(), {float(v.x), float(v.y), float(v.z)}); }

template <class Number>
constexpr int kComponentType = std::is_same_v<Number, float> ? TINYGLTF_COMPONENT_TYPE_FLOAT
                               : sizeof(Number) == 1         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE
                               : sizeof(Number) == 2         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                                             : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;

/// A glTF document with one buffer and one scene.
struct Document {
    tinygltf::Model gltf;
    std::map<std::pair<int, Floats>, int> sharedKeys;

    Document() {
        gltf.asset.version = "2.0";
        gltf.buffers.emplace_back();
        gltf.scenes.emplace_back();
        gltf.defaultScene = 0;
    }

    /// Stores the numbers and gives their accessor's index.
    template <class Number>
    int Store(const std::vector<Number>& numbers, int type, int target) {
        std::vector<unsigned char>& buffer = gltf.buffers[0].data;
        tinygltf::BufferView& view = gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = numbers.size() * sizeof(Number);
        view.target = target;
        // Padding to a multiple of 4 lets the next view start aligned, whatever its number type.
        // Three 16-bit indices fill 6 bytes and take up 8, while byteLength stays 6.
        buffer.resize((view.byteOffset + view.byteLength + 3) / 4 * 4);
        std::memcpy(&buffer[view.byteOffset], numbers.data(), view.byteLength);

        tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
        accessor.bufferView = gltf.bufferViews.size() - 1;
        accessor.componentType = kComponentType<Number>;
        accessor.type = type;
        accessor.count = numbers.size() / tinygltf::GetNumComponentsInType(type);
        return gltf.accessors.size() - 1;
    }

    /// Most of a rig's channels hold the same resting values, so those are stored once.
    int StoreKeys(const Floats& values, int type) {
        // The type belongs to the key because equal numbers can be cut up differently: twelve
        // zeros are four VEC3 or three VEC4.
        const auto [entry, isNew] = sharedKeys.try_emplace({type, values});
        if (isNew) entry->second = Store(values, type, kNoTarget);
        return entry->second;
    }

    /// Positions and times must state their range.
    int StoreWithRange(const Floats& numbers, int type, int target) {
        const int index = Store(numbers, type, target);
        const int width = tinygltf::GetNumComponentsInType(type);
        // These are fetched after Store, which grows the accessor list and could move it. Number i
        // belongs to component i % width, so x, y and z get separate ranges.
        std::vector<double>& low = gltf.accessors[index].minValues;
        std::vector<double>& high = gltf.accessors[index].maxValues;
        low.assign(width, INFINITY);
        high.assign(width, -INFINITY);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            low[i % width] = std::min<double>(low[i % width], numbers[i]);
            high[i % width] = std::max<double>(high[i % width], numbers[i]);
        }
        return index;
    }

    // Takes four bytes for each vertex, to be read as fractions from 0 to 1: 255 means 1.
    int StoreFractions(const Bytes& bytes) {
        const int index = Store(bytes, TINYGLTF_TYPE_VEC4, kVertexData);
        gltf.accessors[index].normalized = true;
        return index;
    }

    // Gives an index rather than a reference, since adding nodes can move the list. A parent must
    // already have been added; without one the node stands at the scene's root.
    int AddNode(const std::string& name, int parent = -1) {
        const int index = gltf.nodes.size();
        gltf.nodes.emplace_back().name = name;
        (parent < 0 ? gltf.scenes[0].nodes : gltf.nodes[parent].children).push_back(index);
        return index;
    }

    std::string ToBytes() const {
        std::ostringstream stream;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, stream, false, true);
        return stream.str();
    }
};

int StoreTriangles(Document& document, const Model& model) {
    std::vector<std::uint32_t> indices = model.indices;
    // Mirroring reverses the way a triangle faces, so its corners (0, 1, 2) are stored as (0, 2,
    // 1) to turn it back.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);  // Mirrored.
    constexpr int kTarget = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    // glTF keeps the index 65535 out of use. With 65534 vertices the highest index is 65533 and 16
    // bits will do; from 65535 vertices on, 32 are used.
    if (model.vertices.size() >= UINT16_MAX) return document.Store(indices, TINYGLTF_TYPE_SCALAR, kTarget);
    return document.Store(std::vector<std::uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR, kTarget);
}

/// Only the bones that carry something are joints.
void AddSkin(Document& document, const Model& model, tinygltf::Primitive& primitive) {
    const int top = document.AddNode("skeleton");
    const int firstBone = top + 1;
    for (const Rig::Bone& bone : model.rig.bones) {
        // Bone i becomes node firstBone + i, which the joints below rely on. A parent of -1 gives
        // the "skeleton" node, and other parents must come before their children.
        const int node = document.AddNode(bone.name, firstBone + bone.parent);
        const Vec3 position = Mirrored(bone.localPosition);
        document.gltf.nodes[node].translation = {position.x, position.y, position.z};
    }

    tinygltf::Skin& skin = document.gltf.skins.emplace_back();
    Floats inverseBinds;
    Bytes joints;
    Bytes weights;
    for (const Model::Vertex& vertex : model.vertices) {
        // Joints are numbered as vertices first need them: vertices on bones 4, 2 and 4 get joints
        // 0, 1 and 0. A search that finds nothing gives the list's size, the number of the joint
        // to be added.
        const std::uint8_t joint = std::ranges::find(skin.joints, firstBone + vertex.bone) - skin.joints.begin();
        if (joint == skin.joints.size()) {
            skin.joints.push_back(firstBone + vertex.bone);
            // The matrix is written column by column, with the translation last. The bones' nodes
            // have no rotation or scale of their own, so a shift by the negated model position
            // undoes their resting place.
            inverseBinds.insert(inverseBinds.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
            Append(inverseBinds, -Mirrored(model.rig.bones[vertex.bone].modelPosition));
            inverseBinds.push_back(1);
        }
        joints.insert(joints.end(), {joint, 0, 0, 0});
        // One bone carries the whole vertex, so the first weight is full and the others are 0.
        weights.insert(weights.end(), {UINT8_MAX, 0, 0, 0});
    }
    skin.inverseBindMatrices = document.Store(inverseBinds, TINYGLTF_TYPE_MAT4, kNoTarget);
    primitive.attributes["JOINTS_0"] = document.Store(joints, TINYGLTF_TYPE_VEC4, kVertexData);
    primitive.attributes["WEIGHTS_0"] = document.StoreFractions(weights);
    document.gltf.nodes.front().skin = 0;
}

// glTF has no fields of its own for wrapping and events, so they travel as extras. An absent
// value, component or event list is left out rather than written empty.
tinygltf::Value Extras(const Clip& clip) {
    using tinygltf::Value;
    Value::Array events;
    for (const Clip::Event& event : clip.events) {
        Value::Object fields{{"time", Value(event.time)}, {"message", Value(event.message)}};
        if (event.value) fields["value"] = Value(*event.value);
        if (!event.component.empty()) fields["component"] = Value(event.component);
        events.emplace_back(fields);
    }
    Value::Object extras{{"wrap", Value(clip.wrap)}};
    if (!events.empty()) extras["events"] = Value(events);
    return Value(extras);
}

Floats MirroredRotations(const std::vector<Quat>& rotations) {
    Floats numbers;
    // Mirroring x keeps a turn about x and reverses turns about y and z. glTF wants w last.
    for (const Quat q : rotations) numbers.insert(numbers.end(), {float(q.x), float(-q.y), float(-q.z), float(q.w)});
    return numbers;
}

// Scales are passed with `mirror` off, since a stretch along x is the same on both sides.
Floats Flattened(const std::vector<Vec3>& vectors, bool mirror) {
    Floats numbers;
    for (const Vec3 v : vectors) Append(numbers, mirror ? Mirrored(v) : v);
    return numbers;
}

}  // namespace

std::string ToGlb(const Model& model, const std::string& name) {
    Floats positions;
    Floats normals;
    Bytes colors;
    for (const Model::Vertex& vertex : model.vertices) {
        Append(positions, Mirrored(vertex.position));
        Append(normals, Mirrored(vertex.normal));
        std::ranges::copy(vertex.color.ToBytes(), std::back_inserter(colors));
    }

    Document document;
    document.AddNode(name);
    document.gltf.nodes.front().mesh = 0;
    tinygltf::Primitive& primitive = document.gltf.meshes.emplace_back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = StoreTriangles(document, model);
    primitive.attributes["POSITION"] = document.StoreWithRange(positions, TINYGLTF_TYPE_VEC3, kVertexData);
    primitive.attributes["NORMAL"] = document.Store(normals, TINYGLTF_TYPE_VEC3, kVertexData);
    primitive.attributes["COLOR_0"] = document.StoreFractions(colors);
    if (!model.rig.bones.empty()) AddSkin(document, model, primitive);
    return document.ToBytes();
}

std::string ToGlb(const Clip& clip) {
    Document document;
    tinygltf::Animation& animation = document.gltf.animations.emplace_back();
    animation.name = clip.name;
    animation.extras = Extras(clip);
    const int allTimes =
        document.StoreWithRange({clip.times.begin(), clip.times.end()}, TINYGLTF_TYPE_SCALAR, kNoTarget);
    const int bothEnds = document.StoreWithRange({0, float(clip.times.back())}, TINYGLTF_TYPE_SCALAR, kNoTarget);

    const auto addChannel = [&](int node, const std::string& path, Floats values, int type) {
        if (values.empty()) return;
        const int width = tinygltf::GetNumComponentsInType(type);
        // Comparing the list with itself one key further on shows whether the value ever changes.
        // A constant VEC3 with 31 keys shrinks from 93 numbers to 6, timed by `bothEnds`. This
        // needs two keys or more, which a built clip has.
        const bool isConstant = std::equal(values.begin() + width, values.end(), values.begin());
        if (isConstant) values.resize(2 * width);
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = isConstant ? bothEnds : allTimes;
        sampler.output = document.StoreKeys(values, type);
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = animation.samplers.size() - 1;
        channel.target_node = node;
        channel.target_path = path;
    };
    for (const Clip::Track& track : clip.tracks) {
        // The nodes are stored without their hierarchy, so a name is what tells which one a
        // channel moves.
        const int node = document.AddNode(track.node);
        addChannel(node, "translation", Flattened(track.positions, true), TINYGLTF_TYPE_VEC3);
        addChannel(node, "rotation", MirroredRotations(track.rotations), TINYGLTF_TYPE_VEC4);
        addChannel(node, "scale", Flattened(track.scales, false), TINYGLTF_TYPE_VEC3);
    }
    return document.ToBytes();
}

}  // namespace bake
