/*
 * Checks the 3D models shown behind the menus and the helpers that place and turn the scenery
 * around them. The stage tests start the whole game, wait for the front screen and switch the
 * stage on, then ask it for models and follow those through dressing, posing and removal. The
 * helper tests need no game and load small scenes of their own. In both, a held Ref tells whether
 * a node was reused or destroyed.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Sprite.h"
#include "foundation/options/DeviceInfo.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/stage/CelebrationBackground.h"
#include "presentation/stage/UIModelController.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

using namespace engine;
using testing::IsEmpty;
using Cast = Characters::CharacterType;
using Screen = UIModelController::ModelScreen;

namespace {

class StageTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Do("until FrontUI");
        stage().node().SetActive(true);
    }
    // A logged error fails any test of this fixture, even one that comes long after the call that
    // caused it, as in a pose change during a wait.
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    static UIModelController& stage() { return *UIModelController::Instance(); }
    static const std::string& MeshOf(const Node& model) {
        return model.Get<CharacterModel>()->currentRender->mesh->name;
    }
};

TEST_F(StageTest, TheMenuModelIsDressedAnewAndOutlastsCelebrations) {
    stage().ShowMenuCharacterModel(Cast::otto, 0);
    // Held across the next call, this shows that the same node is dressed again: a replacement
    // would leave the Ref empty.
    const Ref<Node> shown = stage().CharacterAnchor->child(0);
    stage().ShowMenuCharacterModel(Cast::milo, 1);
    EXPECT_EQ(MeshOf(*shown), "milo_1");

    EXPECT_EQ(MeshOf(*stage().ShowCharacterInCelebration(Cast::juno, 0, Screen::CelebrationCharacterUnlock)), "juno");
    // With no helmet given, the celebration shows the player's current character, here clown.
    EXPECT_EQ(MeshOf(*stage().ActivateCelebrationHelmWithStripes({}, Screen::CelebrationHighScore)), "clown");
    EXPECT_TRUE(shown);

    stage().ActivateGameOverModel();
    // Celebrations left the menu model alone, but the game-over model takes its place.
    EXPECT_FALSE(shown);
    // Counts cannot be negative, so a sum of zero means that both anchors are empty.
    EXPECT_EQ(stage().TutorialPopupAnchor->childCount() + stage().GameOverAnchor->childCount(), 0);
    Wait(5);  // The bragging finds its model gone.
}

TEST_F(StageTest, AnUnlockedHelmetIsShownInThreePosesInTurn) {
    const Ref<Node> model =
        stage().ActivateCelebrationHelmWithStripes(Helmets::HelmType::rome, Screen::CelebrationHelmUnlock);
    EXPECT_EQ(model->Get<CharacterModel>()->currentHelmet->Get<MeshRenderer>()->mesh->name, "helm_rome");
    // Three depths and a fourth look: after 7.8 seconds the model is back at -30, so the poses run
    // in a circle. Each wait of 2.6 seconds has to cross exactly one change.
    for (const double depth : {-30, -170, -100, -30}) {
        EXPECT_EQ(model->localPosition().z, depth);
        Wait(2.6);
    }
    stage().DeactivateCelebrationPopupModels();
    EXPECT_FALSE(model);
}

TEST_F(StageTest, BraggingNeverRepeatsAClip) {
    const Ref<Node> model = stage().ActivateCelebrationHelmWithStripes({}, Screen::CelebrationHighScore);
    ClipPlayer& clips = *model->GetInChildren<ClipPlayer>();
    for (int turn = 0; turn < 6; ++turn) {
        const bool cheers = clips.IsPlaying("cheer");
        // Waiting for the current clip's own length plus 0.05 seconds lands just after the change,
        // where the other clip must have taken over.
        Wait(clips.State(cheers ? "cheer" : "twirl")->length() + 0.05);
        EXPECT_TRUE(clips.IsPlaying(cheers ? "twirl" : "cheer"));
    }
}

TEST_F(StageTest, ChoosingACharacterDressesTheRunner) {
    stage().ShowMenuCharacterModel(Cast::clown, 0);
    stage().SelectThemeForCurrentCharacterModel(2);
    EXPECT_EQ(player().currentThemeIndex(), 2);
    // The choice is made on the stage's model, yet it must reach both the profile and the runner
    // used in the run.
    EXPECT_EQ(MeshOf(runner().characterModel->node()), "clown_2");
}

using StageHelpersTest = EngineTest;

TEST_F(StageHelpersTest, AnchorsArePlacedByTheRootsHeightOrTheDevicesForm) {
    DeviceInfo::Instance().formFactor = DeviceInfo::FormFactor::medium;
    const Node& root = Load(R"(
Root: {manualHeight: 961}
Camera: {}
children:
  - CharacterScaler: {_anchorType: CharacterAnchor}
  - CharacterScaler: {_anchorType: GameOverAnchor}
  - UIScaleDown3dModels: {anchorType: GameOverAnchor}
)");
    // This scaler has no Root above it, which accounts for the single logged message.
    Load("CharacterScaler: {}");
    Step();
    EXPECT_EQ(root.child(0).localPosition(), Vec3(0, -25, 511));
    // Euler angles may be read back as 0 to 360, so remainder brings about 346.41 to the expected
    // -13.59 before they are compared.
    EXPECT_NEAR(std::remainder(root.child(0).localEuler().x, 360), -(481 / 56.0 + 5), 1e-6);
    EXPECT_EQ(root.child(1).localPosition(), Vec3(-70, 250, 511));
    EXPECT_EQ(root.child(2).localPosition(), Vec3(-75, 10, 30));
    EXPECT_THAT(logged, testing::ElementsAre("Root not set in the UIScreenController prefab"));
}

TEST_F(StageHelpersTest, ASplashsHeightRoundsInSinglePrecision) {
    const Node& splash = Load("{Picture: {}, SplashScaler: {_textureToScale: .}}");
    splash.Get<Picture>()->setWidth(100);
    Step();
    EXPECT_EQ(splash.Get<Picture>()->height(), 178);
}

TEST_F(StageHelpersTest, TheBackdropTurnsWhileItsStripesFaceTheCentre) {
    const Node& backdrop = Load(R"(
CelebrationBackground: {backgroundRoot: Rays, celebrationCloner: Stripes}
children:
  - {name: Rays}
  - {name: Stripes, CelebrationClone: {_targetObject: Stripe, _radius: 2}, children: [{name: Stripe}]}
)");
    backdrop.Get<CelebrationBackground>()->Show(kNoRotation, true, true);
    Step(60);
    EXPECT_NEAR(backdrop.Find("Rays")->localEuler().z, 45, 1e-6);
    // The single Stripe must have become four; the count is asserted first because the loop would
    // pass on an empty node.
    ASSERT_EQ(backdrop.Find("Stripes")->childCount(), 4);
    for (const Ref<Node>& stripe : backdrop.Find("Stripes")->children()) {
        // forward has length one, so the sum vanishes when a stripe lies 2 from the centre and
        // looks at it: position (2, 0, 0) with forward (-1, 0, 0) gives zero.
        EXPECT_LT(glm::length(stripe->localPosition() + stripe->forward() * 2.0), 1e-6);
    }
}

}  // namespace
