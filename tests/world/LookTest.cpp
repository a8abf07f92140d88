/*
 * Checks how sky, materials, meshes and scenery react to themes, the camera and the device. A test
 * loads a few nodes from YAML next to the main camera, steps if the component works frame by
 * frame, and then reads the result. Much of what is read is shared, such as the Atmosphere or a
 * loaded material, so several tests also check that the common original stays as it was.
 */
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/options/DeviceInfo.h"
#include "support/EngineTest.h"
#include "ui/navigator/UIScreenController.h"
#include "world/effects/Clouds.h"
#include "world/effects/ParticleFollow.h"
#include "world/look/EnvironmentBackground.h"
#include "world/look/Glow.h"
#include "world/look/InitAssets.h"
#include "world/look/TwoGradientToTexture.h"
#include "world/look/VisibleObject.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

class LookTest : public EngineTest {
protected:
    // Later calls of Load add their nodes beside this one, so the reference stays good through a
    // test.
    LookTest() : camera(*Load("{tag: MainCamera, Camera: {}, CameraCulling: {}}").Get<Camera>()) {}

    Camera& camera;
};

TEST_F(LookTest, TheThemeDimsTheSkyUntilTheAppResumes) {
    Load("OnlyOneTheme: {fogGradientTop: white, fogGradientOffset: 0.2, glowGoldFalloff: 150}")
        .Get<Theme>()
        ->ApplySkyGradient(0.5);
    const Atmosphere& air = Atmosphere::Instance();
    EXPECT_EQ(air.GetColor("_SkyGradientTopColor"), kWhite * 0.5);
    // The offset is dimmed with the colour, 0.2 * 0.5 = 0.1. The falloff of 150 is not, and
    // becomes the distance at which the layer is culled.
    EXPECT_EQ(air.GetFloat("_SkyGradientOffset"), 0.1);
    EXPECT_EQ(camera.layerCullDistances[LayerNamed("TransparentFX")], 150);

    // Raising the event is enough: the sky is back at full strength without a step.
    UIScreenController::OnApplicationResumed->Raise();
    EXPECT_EQ(air.GetColor("_SkyGradientTopColor"), kWhite);
}

TEST_F(LookTest, GlowsShareOneCopyAndListedMaterialsGetOneEach) {
    Load("InitAssets: {glowGold: glowGold, glowGoldFalloff: 77, perRendererMaterials: [dot]}");
    // The children are inactive, yet their materials have to be exchanged too. By index, 0 and 1
    // are glowGold, 2 and 3 are dot, and 4 is puff.
    const Node& group = Load(R"(
        InitMaterials: {}
        children: [{active: false, MeshRenderer: {material: $m}, repeat: {each: [glowGold, glowGold, dot, dot, puff], as: m}}])");
    Step();
    const auto material = [&](int i) { return group.child(i).Get<Renderer>()->sharedMaterial(); };
    EXPECT_EQ(material(0), material(1));
    EXPECT_EQ(material(0)->GetFloat("_Falloff"), 77);
    // The falloff of 77 goes to the copy that the glows share, not to the loaded material.
    EXPECT_NE(Material::Load("glowGold")->GetFloat("_Falloff"), 77);
    EXPECT_NE(material(2), material(3));
    EXPECT_EQ(material(2)->name, "clone_dot");
    // Puff is neither a glow nor on the list, so its renderer keeps the loaded material itself.
    EXPECT_EQ(material(4), Material::Load("puff"));
}

TEST_F(LookTest, OnlyCoinsLoseTheirGlowOnAWeakDevice) {
    DeviceInfo::Instance().performanceLevel = DeviceInfo::PerformanceLevel::Low;
    for (const std::string name : {"coin(Clone)", "magnet"}) {
        const Node& pickup = Load("{name: " + name + ", children: [{children: [{Glow: {}, MeshRenderer: {}}]}]}");
        // Showing a glow whose renderer is gone must not log an error or bring the renderer back.
        // The magnet proves that it is the pickup's name that decides.
        pickup.GetInChildren<Glow>()->SetVisible(true);
        EXPECT_EQ(static_cast<bool>(pickup.GetInChildren<Renderer>()), name == "magnet");
    }
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(LookTest, VisibilityFollowsTheViewAndTheRendererAndWakesACloud) {
    Node& cloud = Load("{position: [0, 0, 20], MeshRenderer: {mesh: quad}, VisibleObject: {}, Cloud: {}}");
    std::vector<bool> heard;
    cloud.Get<VisibleObject>()->OnVisibleChange.Subscribe(this, [&](bool visible) { heard.push_back(visible); });
    Step(2);
    // Turns the camera's back on the cloud. Out of view, the cloud switches itself off.
    camera.node().setEuler({0, 180, 0});
    Step(2);
    EXPECT_FALSE(cloud.Get<Cloud>()->enabled());
    camera.node().setEuler({5, 0, 0});
    Step(2);
    // Once seen again, the cloud takes on the tilt of the camera.
    EXPECT_NEAR(cloud.euler().x, 5, 1e-6);
    // No step follows, so the last `false` has to come from the renderer's change itself and not
    // from a check made each frame.
    cloud.Get<Renderer>()->SetEnabled(false);
    EXPECT_THAT(heard, ElementsAre(true, false, true, false));
}

TEST_F(LookTest, SharedBoundsGrowOnce) {
    Load("children: [{MeshRenderer: {mesh: quad}, GrowMeshBounds: {}, repeat: {count: 2}}]");
    // Both renderers use the same mesh. The first component grows its bounds to 2.5, and the
    // second finds that done and logs instead.
    EXPECT_EQ(Mesh::Load("quad")->bounds.size().x, 2.5);
    EXPECT_THAT(logged, ElementsAre("quad allready grown."));
}

TEST_F(LookTest, AModelIsQueuedBehindItsWidget) {
    const Node& model = Load(
        "{RenderQueueModifier: {m_target: Card, m_type: BACK}, MeshRenderer: {}, children: [{name: Card, Widget: "
        "{}}]}");
    Step();
    EXPECT_EQ(model.Get<Renderer>()->sharedMaterial()->renderQueue, 2998);
    // The model had the default material, so the new queue must go to a copy. Otherwise other
    // models with this material would move as well.
    EXPECT_EQ(Material::Default()->renderQueue, kOpaqueQueue);
}

TEST_F(LookTest, TwoGradientsMeetInTheMiddle) {
    const Image row = Load(R"(TwoGradientToTexture:
          firstGradient: [{at: 0, color: black}, {at: 1, color: white}]
          secondGradient: [{at: 0, color: FF0000}, {at: 1, color: 0000FF}])")
                          .Get<TwoGradientToTexture>()
                          ->Initialize()
                          ->pixels();
    EXPECT_EQ(row.Pixel(0, 0), kBlack);
    // The row has 64 pixels, and the halves meet between 31 and 32. Green tells them apart: white
    // has it, while the red that starts the second gradient has none.
    EXPECT_GT(row.Pixel(31, 0).g, 0.97);
    EXPECT_EQ(row.Pixel(32, 0).g, 0);
    EXPECT_EQ(row.Pixel(63, 0), (Color{0, 0, 1, 1}));
}

TEST_F(LookTest, BackgroundElementsAreSpreadOutAndRecycled) {
    EnvironmentBackground& background =
        *Load("EnvironmentBackground: {leftLimit: -100, rightLimit: 100}").Get<EnvironmentBackground>();
    Node& hill = Load("{active: false, MoveGameObject: {model: Model}, children: [{name: Model}]}");
    // Two elements are too few to fill the background, which is reported in the log.
    background.ResetBackground({}, {hill, hill});
    EXPECT_THAT(logged, Contains(testing::HasSubstr("more then two")));

    // The same node is passed four times, so the background has to make copies to put them in
    // different places. Three are spread out between the limits and the fourth waits, inactive.
    background.ResetBackground({hill, hill}, {hill, hill, hill, hill});
    std::vector<double> shown;
    for (const Ref<Node>& element : background.currentBackgroundElements) {
        if (element->activeSelf()) shown.push_back(element->localPosition().x);
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre(-33, 0, 50));

    // The four elements are used in a ring. Adding 3 modulo 4 is one step back, without a negative
    // index when the next one is 0.
    Node& leaving = *background.currentBackgroundElements[(background.nextBackgroundSpawnIndex + 3) % 4];
    // One unit past the right limit: the element is hidden and put back at the left limit, ready
    // for its next turn.
    leaving.setLocalPosition({101, 0, 0});
    Step();
    EXPECT_FALSE(leaving.activeSelf());
    EXPECT_EQ(leaving.localPosition().x, -100);
}

TEST_F(LookTest, AFollowerStartsHiddenAndLagsOnlyAcrossTheLanes) {
    const Node& pair =
        Load("children: [{name: Jet, position: [20, 5, 9]}, {ParticleFollow: {Target: Jet, TweenTime: 0.2}}]");
    Node& follower = pair.child(1);
    EXPECT_FALSE(follower.activeSelf());
    follower.SetActive(true);
    Step(3);
    // After three steps of a tween of 0.2 seconds it has covered less than half of the 20 units
    // across. Height and distance already match the target.
    EXPECT_THAT(follower.position().x, testing::AllOf(testing::Gt(0), testing::Lt(10)));
    EXPECT_EQ(follower.position().y, 5);
    EXPECT_EQ(follower.position().z, 9);
}

}  // namespace
