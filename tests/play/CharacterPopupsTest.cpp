/*
 * Checks the popups that pose a character: that there is one figure while a popup is open and none
 * afterwards, and what their buttons change. Most tests open a popup by name, tap its buttons in
 * order and then look at the profile, the opened addresses or the current screen.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Json.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "presentation/stage/UIModelController.h"
#include "screens/introductions/CharacterPopup.h"
#include "support/PlayTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The figure does not hang below the popup but below an anchor shared by all of them, so a popup
// that failed to clear it would leave its figure to the next.
int PosedFigures() { return UIModelController::Instance()->TutorialPopupAnchor->childCount(); }

// Gives a pose of its own to the base class, so that SetCharacter can be tested without the
// contents of a real popup.
struct CheeringPopup final : CharacterPopup {
    void Show() override {
        SetCharacter(Characters::CharacterType::lee, Vec2{5, 6}, 12, Pose{AnimationClip::Load("cheer")});
    }
};
ENGINE_COMPONENT(CheeringPopup);

class CharacterPopupsTest : public PlayTest {
protected:
    void SetUp() override {
        Launch();
        Do("until FrontUI");
    }

    /// The last button closes the popup.
    void Answer(const std::string& popup, std::initializer_list<std::string> buttons) {
        Do("open " + popup);
        // The figure is counted after some steps and before any tap, since the last tap takes it
        // away.
        Do("step 20");
        EXPECT_EQ(PosedFigures(), 1);
        for (const std::string& button : buttons) Do("tap Frame/" + button);
        EXPECT_THAT(State()["popups"], IsEmpty());
        EXPECT_EQ(PosedFigures(), 0);
    }
};

TEST_F(CharacterPopupsTest, APoseTakesThePlaceOfWhoeverStoodThere) {
    const Ref<CheeringPopup> popup = Scene::Create("Cheering").Add<CheeringPopup>();
    popup->Init();
    popup->Show();
    // The second call must replace the figure of the first, not add to it.
    popup->Show();
    ASSERT_EQ(PosedFigures(), 1);
    const Node& figure = UIModelController::Instance()->TutorialPopupAnchor->child(0);
    // The popup gives only 5 and 6. The depth of 50 comes from SetCharacter.
    EXPECT_EQ(figure.localPosition(), Vec3(5, 6, 50));
    EXPECT_TRUE(figure.GetInChildren<ClipPlayer>()->State("cheer")->enabled);
}

TEST_F(CharacterPopupsTest, RatingOrTickingTheBoxEndsTheAsking) {
    Answer("RatingPopup", {"Rate"});
    EXPECT_TRUE(PlayerInfo::Instance().neverAskForRating());
    // The answer is written at each closing, not only when it is yes: closing with the box
    // unticked clears what "Rate" had set. The order of the three answers matters for that reason.
    Answer("RatingPopup", {"Close"});
    EXPECT_FALSE(PlayerInfo::Instance().neverAskForRating());
    Answer("RatingPopup", {"NotAgain", "Close"});
    EXPECT_TRUE(PlayerInfo::Instance().neverAskForRating());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(CharacterPopupsTest, TheUpdateButtonOpensTheStorePageOnlyIfItIsAWebAddress) {
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"file:///etc/passwd", "https://store.example/switchyard"}) {
        Preferences::SetString("AppStoreURL", address);
        // The popup closes on "Ok" even if the address is refused, as Answer checks that no popup
        // is left.
        Answer("UpdateAppPopup", {"Ok"});
    }
    // The web address is still set here, so the single entry expected below also shows that
    // closing opens nothing.
    Answer("UpdateAppPopup", {"Close"});
    EXPECT_THAT(opened, ElementsAre("https://store.example/switchyard"));
}

TEST_F(CharacterPopupsTest, OnlyTheTurboIntroductionGivesHeadstartsAndLeadsToTheUpgrades) {
    // A function and not a value, because the amount has to be read anew after each popup.
    const auto headstarts = [] { return PlayerInfo::Instance().GetUpgradeAmount(PropType::headstart2000); };
    const int before = headstarts();
    Answer("TutorialCollectFromFriendsPopup", {"Ok"});
    EXPECT_EQ(headstarts(), before);
    Answer("TurboHeadstartIntroductionPopup", {"Close"});
    // The three headstarts are given although the popup is merely closed, and closing it also
    // leads to the shop.
    EXPECT_EQ(headstarts(), before + 3);
    EXPECT_EQ(State()["screens"].back(), "UpgradesUI_shop");
}

}  // namespace
