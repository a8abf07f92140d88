/*
 * Bakes small YAML scenes into a temporary folder and checks what comes out or which fault is
 * reported. The fixture's Bake writes the layers and one scene file, then bakes content into
 * assets. Tests that load a scene first create an Engine pointed at assets, which must stay alive
 * while they use it. Pointer is a test component with a reference and a binding, two kinds of
 * field that can fail to resolve.
 */
#include "bake/scenes/SceneBaker.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Pointer final : public Component {
public:
    static void Describe(Type<Pointer>& type) { type.Field("to", &Pointer::to).Field("onPoint", &Pointer::onPoint); }

    Ref<BoxCollider> to;
    Bindings onPoint;
};
ENGINE_COMPONENT(Pointer);

class SceneBakerTest : public testing::Test {
protected:
    void Bake(const std::string& yaml) {
        WriteFile(content + "/scenes/layers.yaml", "layers: {Default: 0, Obstacle: 8}");
        WriteFile(content + "/scenes/test.yaml", yaml);
        bake::BakeScenes({content, assets});
    }

    // Declared first, because the two paths below are built from it during construction.
    TempFolder folder;
    std::string content = folder.path() + "/content";
    std::string assets = folder.path() + "/assets";
};

TEST_F(SceneBakerTest, TemplatesExpandAndEachCopyFindsItsOwnParts) {
    Bake(R"(
templates:
  post:
    params: {height: 2, cap: false}
    Pointer: {to: Pole}
    children:
      - {name: Pole, BoxCollider: {size: [1, $(height * 2), 1], center: 3}}
      - {name: Cap, if: $cap}
resources:
  Fence:
    layer: Obstacle
    children:
      - {use: post, name: Post$(i), with: {height: $(i + 1), cap: $i}, repeat: {count: 2, step: [0, 0, 60]},
         override: {Pole: {BoxCollider: {trigger: true}}}}
)");
    Engine game{{.assetFolder = assets}};
    const std::shared_ptr<const SceneLoad> load = Scene::LoadInBackground("Fence");
    double progress = 0;
    while (!load->done) {
        // The scene stays out of sight until the whole load is done, and progress has to rise with
        // every step.
        EXPECT_FALSE(Scene::Find("Fence"));
        game.Step();
        EXPECT_GT(load->progress, progress);
        progress = load->progress;
    }
    // Both posts contain a Pole, so the reference has to resolve within its own copy and not to
    // the first match.
    const Ref<BoxCollider> pole = Scene::Find("Post1")->Get<Pointer>()->to;
    EXPECT_EQ(pole->node().path(), "Fence/Post1/Pole");
    // A center of 3 applies to all three axes, and i = 1 gives height 2 and so a pole 4 tall. That
    // makes x 3 + 0.5, y 3 + 2, and z 3 + 0.5 plus one step of 60.
    EXPECT_EQ(pole->bounds().max, Vec3(3.5, 5, 63.5));
    EXPECT_TRUE(pole->isTrigger());
    // The pole names no layer itself and takes Obstacle from Fence, two levels up.
    EXPECT_EQ(pole->node().layer(), 8);
    // cap receives the copy's index, so it is false for Post0 and true for Post1.
    EXPECT_EQ(Scene::FindAll("Cap").size(), 1U);
}

TEST_F(SceneBakerTest, RefusesFaultsByFileAndLine) {
    const std::pair<std::string, std::string> kFaults[] = {
        {"Ghost: {}", "unknown component \"Ghost\""},
        {"BoxCollider: {wide: 1}", "no field \"wide\""},
        {"BoxCollider: {size: $wide}", "has no value"},
        {"Pointer: {to: Nowhere}", "refers to nothing"},
        {"Pointer: {onPoint: Jump}", "\"Jump\""},
        {"ClipPlayer: {clips: [dance]}", "dance"},
        {"layer: Attic", "no layer"},
        {"use: nothing", "unknown template"},
        {"postion: 1", "unknown key"},
    };
    for (const auto& fault : kFaults) {
        EXPECT_THAT([&] { Bake("resources:\n  Test:\n    " + fault.first); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("content/scenes/test.yaml:3"), HasSubstr(fault.second))));
    }
}

TEST_F(SceneBakerTest, AMissingOrMalformedSceneIsNamed) {
    // Written straight into assets, past the baker, so that the loader itself meets the truncated
    // JSON.
    WriteFile(assets + "/Broken.json", "{\"children\": [");
    const Engine game{{.assetFolder = assets}};
    EXPECT_THAT([] { Scene::Load("Broken"); }, ThrowsMessage<Error>(HasSubstr("Broken.json")));
    EXPECT_THAT([] { Scene::Load("Absent"); }, ThrowsMessage<Error>(HasSubstr("Absent.json")));
    // Template answers a missing scene with an empty result, where Load throws.
    EXPECT_FALSE(Scene::Template("Absent"));
}

}  // namespace
}  // namespace engine
