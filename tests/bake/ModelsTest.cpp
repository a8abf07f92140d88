/*
 * Builds models and clips from small YAML recipes and checks geometry, bone bindings, keyed tracks
 * and the lines named in errors. Recipes appends a two-handed rig to the given text and uses that
 * one file as the library for parts, rigs, poses and clips. Volume reduces a mesh to one number
 * that shows both gaps and reversed faces.
 */
#include <gmock/gmock.h>

#include "bake/models/Clip.h"
#include "bake/models/Model.h"

namespace bake {
namespace {

using engine::Vec3;

/// One file that holds parts, rigs, poses and clips.
struct Recipes {
    // The rig goes after the text, so lines named in errors still count from the start of the
    // text.
    explicit Recipes(const std::string& text) : files{Yaml::Parse(text + kRig, "toy.yaml")} {}

    Model BuildModel() const { return Model::Build(files[0]["model"], {files, "parts"}, {files, "rigs"}); }
    Clip BuildClip() const {
        // Only the last clip is built. An earlier one serves as its source, as reach does for
        // other.
        return Clip::Build(files[0]["clips"].members().back(), {{files, "clips"}, {files, "poses"}, {files, "rigs"}});
    }

    static constexpr const char* kRig =
        "\nrigs: {pair: {children: [{name: leftHand, position: [-2, 0, 0]}, {name: rightHand, position: [2, 0, 0]}]}}";
    std::vector<Yaml> files;
};

/// Negative if the faces look inward, and wrong if any is missing.
double Volume(const Model& model) {
    double volume = 0;
    for (std::size_t i = 0; i < model.indices.size(); i += 3) {
        // The shift moves the origin off the faces. A missing face in a plane through the origin
        // would add 0 and go unnoticed, while for a closed mesh the shift changes nothing.
        const auto corner = [&](int k) { return model.vertices[model.indices[i + k]].position + Vec3{3, 5, 7}; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Models, SolidsAreClosedAndFaceOutward) {
    // The volumes come from geometry. A bevel of 1 turns the box of side 2 into a unit sphere,
    // 4.19. Two mirrors and a repeat of 2 make eight boxes of 8, so 64, and the negative scale
    // must not turn them inside out.
    const std::pair<std::string, double> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 1, round: 16", 4.19},
        {"box: 2, scale: [-1, 1, 1], mirror: [x, z], repeat: {count: 2, step: 5}", 64},
        {"sphere: [1, 2, 1], sides: 64", 8.38},
        {"cylinder: [1, 3], top: 0, sides: 64, axis: -x", 3.14},
        {"lathe: [[0, 1], [1, 1], [1, 0], [0, 0]], sides: 64", 3.14},
        {"torus: [2, 0.5], sides: 64, rings: 64", 9.87},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"tube: [[0, 0, 0], [0, 2, 0], [0, 4, 0]], radius: 1, sides: 64", 12.57},
    };
    for (const auto& [shape, volume] : cases) {
        // Two percent leaves room for flat facets, since a 64-sided circle covers slightly less
        // than a true one.
        EXPECT_NEAR(Volume(Recipes("model: {shapes: {" + shape + "}}").BuildModel()), volume, volume / 50) << shape;
    }
}

TEST(Models, AMirroredPartFollowsTheOtherSidesBone) {
    const Model model = Recipes(R"(
parts: {fist: {params: {size: 1, reach: $(size * 4)}, shapes: {box: $size, at: [$reach, 0, 0], bone: rightHand}}}
model: {rig: pair, shapes: {use: fist, with: {size: 2}, mirror: x, glow: true}})")
                            .BuildModel();
    for (const Model::Vertex& vertex : model.vertices) {
        EXPECT_EQ(model.rig.bones[vertex.bone].name, vertex.position.x > 0 ? "rightHand" : "leftHand");
        // Size 2 makes reach 2 * 4 = 8, so the box spans 7 to 9. With the default size it would
        // sit around 4.
        EXPECT_NEAR(std::abs(vertex.position.x), 8, 1);
        EXPECT_EQ(vertex.color.a, 0);
    }
}

TEST(Models, FaultsAreRefusedByLine) {
    for (const std::string fault : {
             "model: {shapes: {box: 1, bevle: 1}}",
             "model: {shapes: {use: nothing}}",
             "model: {rig: pair, shapes: {box: 1, bone: tail}}",
             "model: {budget: 11, shapes: {box: 1}}",
             "parts: {knot: {shapes: {use: knot}}}\nmodel: {shapes: {use: knot}}",
             "model: {shapes: {use: cube, with: {size: 1}}}\nparts: {cube: {shapes: {box: 1}}}",
         }) {
        EXPECT_THAT([&] { Recipes("\n" + fault).BuildModel(); },
                    testing::ThrowsMessage<engine::Error>(testing::StartsWith("toy.yaml:2:")))
            << fault;
    }
}

TEST(Clips, AMirroredLoopKeysTheWholeRigFromItsRestAndCloses) {
    const Clip clip = Recipes(R"(
clips:
  reach:
    rig: pair
    wrap: loop
    length: 1
    lag: {leftHand: 0.1}
    keys: [{time: 0}, {time: 0.5, pose: {rightHand: {position: [3, 0, 0]}}}]
  other: {like: reach, mirror: true})")
                          .BuildClip();
    ASSERT_EQ(clip.tracks.size(), 2U);
    const std::vector<Vec3>& left = clip.tracks[0].positions;
    EXPECT_EQ(clip.times.back(), 1);
    // The pose is an offset from rest: -2 plus the mirrored -3 gives -5. Sample 18 lies at 0.6
    // seconds, so the lag belongs to leftHand by name and is not swapped by the mirror.
    EXPECT_NEAR(left[18].x, -5, 1e-9);  // A tenth of a second after its key.
    EXPECT_NEAR(left.front().x, left.back().x, 1e-9);
    // After mirroring, no key moves the right hand, yet it gets a track that holds its rest
    // position.
    EXPECT_THAT(clip.tracks[1].positions, testing::Each(Vec3(2, 0, 0)));
}

}  // namespace
}  // namespace bake
