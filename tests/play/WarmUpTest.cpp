#include "support/MenuTest.h"

namespace {

class WarmUp : public MenuTest {
protected:
    /// Draws this frame, which must need no program that the warm-up did not build.
    void ExpectNothingBuilt(const std::string& when) {
        EXPECT_EQ(Do(fmt::format("shot {}/frame.png", data.path()))["programs"], 0) << when;
    }
};

// A program built at its first use stalls that frame, which would fall on a screen's first opening or in a run.
TEST_F(WarmUp, LeavesNoProgramToBuildInTheMenusOrInARun) {
    OpenMenu();
    ExpectNothingBuilt("FrontUI");
    for (const std::string screen :
         {"CharacterScreen", "HelmScreen", "UpgradesUI_shop", "CoinsUI_shop", "RankScreen"}) {
        Do("open " + screen);
        Settle();
        ExpectNothingBuilt(screen);
    }
    Do("open FrontUI");
    Settle();
    Do("tap Play");
    for (const std::string pickup : {"coinmagnet", "supershoes", "flypack", "springJump", "helmet", "chest"}) {
        Do("give " + pickup);
        Do("autoplay 90");
        ExpectNothingBuilt(pickup);
    }
}

}  // namespace
