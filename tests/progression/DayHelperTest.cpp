/*
 * Builds a bare reward cell for a given day and reads it back as one line, such as "Today: 300,
 * done", so that a single comparison covers the day label, the reward and the check mark. The
 * daily word is the one letter A, which a single pickup completes.
 */
#include "progression/rewards/DayHelper.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/ProgressionTest.h"

using namespace engine;

namespace {

class DayHelperTest : public ProgressionTest {
protected:
    /// What a new cell for that day shows.
    std::string Cell(int day) {
        Node& cell = Load(R"(
DayHelper: {dayLabel: Day, rewardLabel: Reward, checkBackLabel: Back, checkMark: Check, backgroundInactive: Dim}
children:
  - {name: Day, Label: {}}
  - {name: Reward, Label: {text: Box}}
  - {name: Back, Label: {}}
  - {name: Check, Sprite: {}}
  - {name: Dim, Sprite: {}}
)");
        const Ref<DayHelper> helper = cell.Get<DayHelper>();
        // Days count from zero: 0 to 3 are regular and 4 is the last, shown as "Day 5+" with the
        // reward label's loaded text, Box, left in place.
        helper->dayType = day < 4 ? DayHelper::DayType::regular : DayHelper::DayType::lastDay;
        helper->Init(day);
        helper->RefreshDay();
        return cell.Find("Day")->Get<Label>()->text() + ": " + cell.Find("Reward")->Get<Label>()->text() +
               (cell.Find("Check")->Get<Sprite>()->enabled() ? ", done" : "");
    }
};

TEST_F(DayHelperTest, TodayIsCheckedOnceItsWordIsComplete) {
    profile().InitDailyWord("A", 60);
    EXPECT_EQ(Cell(0), "Today: 300");
    profile().PickedupLetter('A');
    EXPECT_EQ(Cell(0), "Today: 300, done");
    EXPECT_EQ(Cell(1), "Day 2: 500");
    EXPECT_EQ(Cell(4), "Day 5+: Box");
}

}  // namespace
