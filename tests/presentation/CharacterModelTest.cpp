/*
 * Covers how a character is dressed, animated and fitted to a rig, from the full model down to
 * single helper components. Tests either clone the character from its template or load a tiny rig
 * written inline, then advance frames by hand and look at meshes, clips and node positions. Since
 * nothing moves between steps, a check placed right after a call sees its immediate effect, and
 * one placed after a step sees what the frame update made of it.
 */
#include "presentation/model/CharacterModel.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "presentation/helmets/HelmetRendering.h"
#include "presentation/model/AnimationCtrl.h"
#include "presentation/model/AvatarAnimations.h"
#include "presentation/model/CharacterCustomization.h"
#include "presentation/model/CharacterModelSample.h"
#include "run/relays/RightHandCollider.h"
#include "support/ProfileTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class CharacterModelTest : public ProfileTest {
protected:
    static CharacterModel& NewModel() {
        return *Scene::Clone(*Scene::Template("Cast/Character")).Get<CharacterModel>();
    }

    /// The first `count` clips that take their turn on the player.
    std::vector<std::string> Sequence(ClipPlayer& player, std::size_t count) {
        // A name is noted when it differs from the last one noted, so a clip that stays enabled
        // for many frames counts once and may return after another clip. The states are read
        // before each step, which catches a clip enabled by the call just made. The limit of 3600
        // frames turns a stalled player into a short list instead of an endless loop.
        std::vector<std::string> names;
        for (int frame = 0; frame < 3600 && names.size() < count; ++frame, Step()) {
            for (const Ref<ClipState>& clip : player.States()) {
                if (clip->enabled && (names.empty() || names.back() != clip->name())) names.push_back(clip->name());
            }
        }
        return names;
    }
};

TEST_F(CharacterModelTest, ItIsDressedAsThePlayersCharacterUnlessThatIsUnpaidFor) {
    player().setCurrentCharacter(Characters::CharacterType::vega);
    player().setCurrentThemeIndex(2);
    CharacterModel& model = NewModel();
    // Building the model also corrects the profile: the unowned vega is replaced by clown, and
    // outfit 2 is dropped with it, since the mesh is the plain clown and not clown_2.
    EXPECT_EQ(player().currentCharacter(), Characters::CharacterType::clown);
    EXPECT_EQ(model.currentRender->mesh->name, "clown");

    model.ChangeCharacterModel("otto", 2);
    EXPECT_EQ(model.currentRender->mesh->name, "otto_2");
    EXPECT_EQ(model.node().GetAllInChildren<CustomizeControl>().size(), 1);
    model.ChangeCharacterModel("otto", 3);
    EXPECT_EQ(model.currentRender->mesh->name, "otto_2") << "there is no such outfit";
    // An unknown character hides the render, unlike an unknown outfit, which keeps the last one on
    // show.
    model.ChangeCharacterModel("nobody", 0);
    EXPECT_FALSE(model.currentRender->node().activeInHierarchy());
}

TEST_F(CharacterModelTest, ACharactersSampleIsBuiltOnceAndDressedAnew) {
    const auto factory = Load("CharacterModelSampleFactory: {characterModelSampleTemplate: '@Cast/Sample'}")
                             .Get<CharacterModelSampleFactory>();
    const Ref<Node> sample = factory->BuildCharacter("milo", 0);
    // Both calls return the same node, so anyone still holding the sample from the first call sees
    // it change to milo_1 too.
    EXPECT_EQ(factory->BuildCharacter("milo", 1), sample);
    EXPECT_EQ(sample->GetInChildren<CustomizeControl>()->body->mesh->name, "milo_1");
}

TEST_F(CharacterModelTest, IdlesStartBeforeTheFirstFrameAndTheEyesBlinkUntilTheyStop) {
    CharacterModel& model = NewModel();
    const Ref<Renderer> lids = model.node().FindDescendant("closedEyes")->Get<Renderer>();
    // No step has run since the clone, so the idles must start on a model that has not had its
    // first frame.
    model.StartIdleAnimations();
    int framesShut = 0;
    // The loop carries on while the eyes have yet to shut or are still shut, and ends on the first
    // open frame after that. framesShut is therefore the length of a single blink, about six
    // frames.
    for (int frame = 0; frame < 360 && (framesShut == 0 || lids->enabled()); ++frame) {
        Step();
        framesShut += lids->enabled();
    }
    EXPECT_NEAR(framesShut, 6, 1);

    // Shutting the lids by hand gives the stop something to undo, as if it had come in the middle
    // of a blink.
    lids->SetEnabled(true);
    model.StopIdleAnimations();
    EXPECT_FALSE(lids->enabled() || model.GetAnimation()->HasClip("idle"));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(CharacterModelTest, EachIdleModeHasItsOwnOrder) {
    Node& rig =
        Load("{ClipPlayer: {}, AvatarAnimations: {Breath: breath, startClip: cheer, Idles: idle, IdlesPopup: twirl}}");
    AvatarAnimations& idles = *rig.Get<AvatarAnimations>();
    idles.StartIdleAnimations();
    EXPECT_THAT(Sequence(*rig.Get<ClipPlayer>(), 4), ElementsAre("cheer", "breath", "idle", "breath"));
    idles.StartIdlePopupAnimations();
    // Two clips are asked for and one comes back, so the search used up its 3600 frames without
    // anything following twirl.
    EXPECT_THAT(Sequence(*rig.Get<ClipPlayer>(), 2), ElementsAre("twirl"));
    idles.StartUnlockAnimations();
    Step(60);
    // The unlock mode turns the rig's own node, by 50 degrees over these 60 steps.
    EXPECT_NEAR(rig.localEuler().y, 50, 1e-6);

    Load("AvatarAnimations: {PlayIdleAnimations: true}");
    Step();
    EXPECT_THAT(errors, ElementsAre("AvatarAnimations: No animation component for avatar animations"));
}

TEST_F(CharacterModelTest, ASkinSetPosesItsRigFromAClipOrFromValues) {
    // Held sets the clip's time from its frame numbers: 5 / 20 = 0.25. The unnamed control writes
    // single values instead, so Arm goes from (1, 2, 3) to (1, 7, 3). Its other two entries change
    // nothing and raise no failure: a position has no w, and the rig has no Tail.
    Node& rig = Load(R"(
ClipPlayer: {}
children:
  - {name: Arm, position: [1, 2, 3]}
  - {name: Held, CustomizeControl: {animClip: cheer, adjustAnimation: true, frame: 5, totalFrame: 20}}
  - CustomizeControl:
      animClip: cheer
      clipdata:
        - {path: Arm, propertyName: m_LocalPosition.y, startValue: 7}
        - {path: Arm, propertyName: m_LocalPosition.w, startValue: 9}
        - {path: Tail, propertyName: m_LocalScale.x, startValue: 9}
)");
    Step(5);
    EXPECT_EQ(rig.Find("Arm")->localPosition(), Vec3(1, 7, 3));
    EXPECT_EQ(rig.Get<ClipPlayer>()->State("cheer")->time, 0.25);
    // Hiding Held takes its clip off the rig again, even though the unnamed control names the same
    // clip.
    rig.Find("Held")->SetActive(false);
    EXPECT_FALSE(rig.Get<ClipPlayer>()->HasClip("cheer"));
}

TEST_F(CharacterModelTest, ASkinIsBoundToAnotherRigByItsBonesNames) {
    const Node& pair = Load(R"(
AddChar: {childSkins: Lender, parent: Wearer}
children: [{use: figure, name: Lender, SkinnedMeshRenderer: {mesh: guard}}, {use: figure, name: Wearer}]
)");
    pair.Get<AddChar>()->ResetBonesForAllchild();
    const std::vector<Ref<Node>>& bones = pair.GetInChildren<SkinnedMeshRenderer>()->bones();
    // Without this check an empty bone list would skip the loop below and pass.
    ASSERT_FALSE(bones.empty());
    for (const Ref<Node>& bone : bones) EXPECT_TRUE(bone->IsAtOrUnder(*pair.Find("Wearer"))) << bone->name();
}

TEST_F(CharacterModelTest, AMenuObjectIgnoresRequestsDuringAOneShot) {
    Node& object = Load("{ClipPlayer: {clips: [landing, run]}, AnimationCtrl: {enterName: landing, idleName: run}}");
    object.Send("PlayEnterAni");
    // This request arrives while landing is still playing and is ignored; the same message works
    // once the 60 steps have let landing finish.
    object.Send("PlayIdleAni");
    EXPECT_FALSE(object.Get<ClipPlayer>()->IsPlaying("run"));
    Step(60);
    object.Send("PlayIdleAni");
    EXPECT_TRUE(object.Get<ClipPlayer>()->IsPlaying("run"));
    // The flag stands for the one-shot alone, so it is false here although run is playing.
    EXPECT_FALSE(object.Get<AnimationCtrl>()->IsInAnimation());
}

TEST_F(CharacterModelTest, TheHighFiveTargetSleepsUntilItIsPutInTheHand) {
    Node& scene =
        Load("children: [{use: runner-rig, name: Body}, {name: Palm, RightHandCollider: {_characterModel: Body}}]");
    const Ref<RightHandCollider> palm = scene.Find("Palm")->Get<RightHandCollider>();
    int presses = 0;
    palm->OnHi5Pressed.Subscribe(this, [&presses] { ++presses; });
    // Sent before Enable, this press must not count, which is why two presses add up to one.
    // Enable also moves the node from the scene to the hand.
    palm->node().Send("OnPress", true);
    palm->Enable();
    palm->node().Send("OnPress", true);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(palm->node().parent()->name(), "rightHand");
}

TEST_F(CharacterModelTest, AHelmetsSetsComeFromItsAbilityThenItselfThenTheFallback) {
    const std::string plain = "{ability: None, runAnimations: {characterAnimationClip: h_hang}}";
    const std::string glider = "{ability: Glider, priority: true, runAnimations: {characterAnimationClip: h_low}}";
    const std::string meekGlider = "{ability: Glider, runAnimations: {characterAnimationClip: h_low}}";
    // Rows one and three hold the same two sets in opposite order: a priority set for the worn
    // ability wins when it follows the plain set and loses when it comes first. Without priority
    // it yields to an earlier plain set and counts where there is none. A set for another ability
    // is skipped, so the last row ends at the helmet's own h_left.
    const struct {
        std::string lists;
        HelmAbility worn;
        const char* run;
    } cases[] = {
        {plain + ", " + glider, HelmAbility::Glider, "h_low"},
        {plain + ", " + glider, HelmAbility::Speed, "h_hang"},
        {glider + ", " + plain, HelmAbility::Glider, "h_hang"},
        {plain + ", " + meekGlider, HelmAbility::Glider, "h_hang"},
        {meekGlider, HelmAbility::Glider, "h_low"},
        {meekGlider, HelmAbility::Speed, "h_left"},
    };
    const HelmetRendering& fallback = *Scene::Template("Helmets/normal")->Get<HelmetRendering>();
    for (const auto& [lists, worn, run] : cases) {
        Node& helmet = Load("{ClipPlayer: {}, HelmetRendering: {runAnimations: {characterAnimationClip: h_left}, " +
                            ("abilityAnimationLists: [" + lists + "]}}"));
        RunnerClips::Animations table;
        helmet.Get<HelmetRendering>()->Initialize(*helmet.Get<ClipPlayer>(), {}, fallback, table, {worn});
        EXPECT_THAT(table.RUN, ElementsAre(run)) << lists << NameOf(worn);
        // Neither the lists nor the helmet itself names a roll clip, so this one is the
        // fallback's.
        EXPECT_THAT(table.ROLL, ElementsAre("h_roll"));
        // The table holds names, so the chosen clip must also have been added to the player that
        // will be asked for it.
        EXPECT_TRUE(helmet.Get<ClipPlayer>()->HasClip(run));
    }
}

}  // namespace
