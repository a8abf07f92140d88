/*
 * Plays through task sets by reporting player actions and checks progress, completion and the move
 * to the next set. Sets are numbered with the storyline first and the repeatable ones after it;
 * finishing the three tasks of a set advances the number, and the last repeatable set leads back
 * to the first. PlayerDidThis reports an action, setInRun marks where a run begins and ends, and
 * SkipTask completes a slot directly. Most tests install short tables first, since a set is taken
 * from them when play starts.
 */
#include "progression/ProgressionTest.h"

using testing::ElementsAre;

namespace {

constexpr TaskSet kPlain{{{TaskType::Jump, 2}, {TaskType::Roll, 2}, {TaskType::EarnCoin, 5}}};

class TasksManagerTest : public ProgressionTest {
protected:
    /// Starts on a set whose first task is `first`.
    void StartWith(Task first) {
        // Slots 1 and 2 stay unfinished while a test works on slot 0, so completing the first task
        // does not end the set.
        UseSets({{first, kPlain[1], kPlain[2]}}, {kPlain, kPlain});
        tasks().onTaskComplete.Subscribe(this, [this](const std::string& text) { announced.push_back(text); });
    }

    static void SkipSet() {
        for (int slot = 0; slot < kTasksPerSet; ++slot) tasks().SkipTask(slot);
    }
    static int Progress(int slot) { return tasks().GetTaskInfo(slot).progress; }

    std::vector<std::string> announced;
};

TEST_F(TasksManagerTest, APlainTaskAddsUpAndCompletesOnce) {
    StartWith({TaskType::Jump, 2});
    tasks().PlayerDidThis(TaskTarget::Jump);
    // Ignoring slot 0 leaves its progress at 1.
    tasks().PlayerDidThis(TaskTarget::Jump, 1, /*taskToIgnore=*/0);
    EXPECT_EQ(Progress(0), 1);
    EXPECT_TRUE(tasks().IsTaskTargetActive(TaskTarget::Jump));

    // Adding the largest int to 1 would overflow a plain sum; progress must stop at the goal of 2.
    // The calls after it must neither announce the task again nor take progress away.
    tasks().PlayerDidThis(TaskTarget::Jump, INT32_MAX);
    tasks().PlayerDidThis(TaskTarget::Jump);
    tasks().RemoveProgressForThis(TaskTarget::Jump);
    EXPECT_EQ(Progress(0), 2);
    EXPECT_THAT(announced, ElementsAre("Jump 2 times"));
    EXPECT_EQ(profile().stats().Item(Stat::TaskCompleted), 1);
    EXPECT_FALSE(tasks().IsTaskTargetActive(TaskTarget::Jump));
}

TEST_F(TasksManagerTest, ASingleRunTaskStartsAgainWithEachRun) {
    StartWith({TaskType::JumpSingleRun, 3});
    // Outside a run this report is dropped; had it counted, the goal of 3 would already be met.
    tasks().PlayerDidThis(TaskTarget::Jump, 3);
    tasks().setInRun(true);
    tasks().PlayerDidThis(TaskTarget::Jump, 2);
    EXPECT_EQ(Progress(0), 2);
    tasks().setInRun(false);
    EXPECT_EQ(Progress(0), 0);

    tasks().setInRun(true);
    tasks().PlayerDidThis(TaskTarget::Jump, 2);
    EXPECT_THAT(announced, ElementsAre());
    tasks().PlayerDidThis(TaskTarget::Jump);
    // Ending a run clears unfinished progress only, so the completed task stays complete.
    tasks().setInRun(false);
    EXPECT_TRUE(tasks().GetTaskInfo(0).complete);
}

TEST_F(TasksManagerTest, AnExactTaskComparesEachReportAlone) {
    StartWith({TaskType::GetExactlyAmountOfCoins, 25});
    // 10 and 15 add up to 25 but must not complete the task, and 26 is not accepted as enough.
    for (const int coins : {10, 15, 26}) tasks().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, coins);
    EXPECT_EQ(Progress(0), 0);
    tasks().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, 25);
    EXPECT_THAT(announced, ElementsAre("Exactly 25 coins"));
}

TEST_F(TasksManagerTest, AnEarlyDeathIsAnnouncedOnceAndALateOneNever) {
    StartWith({TaskType::TimeDeath, 10});
    // Dying at 11 seconds is too late for a limit of 10, dying at 4 completes the task, and the
    // death at 30 adds nothing, so the count stays at 1.
    for (const auto& [seconds, announcements] : {std::pair{11, 0}, {4, 1}, {30, 1}}) {
        tasks().setInRun(true);
        tasks().PlayerDidThis(TaskTarget::TimeDeath, seconds);
        tasks().setInRun(false);
        EXPECT_EQ(std::ssize(announced), announcements) << seconds;
    }
}

TEST_F(TasksManagerTest, LaterSlotsOfOneReportMeetTheNewSet) {
    UseSets({kPlain}, {{kPlain[1], kPlain[2], {TaskType::Jump, 9}}, kPlain});
    tasks().SkipTask(1);
    tasks().SkipTask(2);
    // Slot 0 completes and ends the set while the report is still being handed round. Slot 2 then
    // belongs to the new set, whose task is Jump 9, and receives the same 2 jumps.
    tasks().PlayerDidThis(TaskTarget::Jump, 2);
    EXPECT_EQ(profile().rawMultiplier(), 2);
    EXPECT_EQ(Progress(2), 2);
}

TEST_F(TasksManagerTest, RepeatableSetsCycleAndOnlyTheyPayABox) {
    UseSets({kPlain}, {kPlain, kPlain});
    // Set 0 is the storyline and pays no box. Sets 1 and 2 are repeatable: leaving 1 gives the
    // first box, and leaving 2 gives the second and returns to 1.
    for (const auto& [set, boxes] : {std::pair{1, 0}, {2, 1}, {1, 2}}) {
        SkipSet();
        EXPECT_EQ(tasks().currentTaskSet(), set);
        EXPECT_EQ(std::ssize(profile().pendingRewards()), boxes);
    }
    EXPECT_EQ(profile().taskCompletedSum(), 4);
}

TEST_F(TasksManagerTest, ALoneRepeatableSetStartsAfresh) {
    UseSets({}, {kPlain});
    // The set is followed by itself, so its number does not change and the finished progress has
    // to be cleared all the same.
    SkipSet();
    for (const TaskInfo& task : tasks().GetTaskInfo()) EXPECT_EQ(task.progress, 0);
}

TEST_F(TasksManagerTest, AGameKilledAsTheLastSetEndsGoesOnToTheFirstRepeatable) {
    tasks().setCurrentTaskSet(tasks().taskSetCount() + 5);
    SkipSet();  // Its box saves the profile before the set advances.
    Restart();
    LoadTables();
    // The save still names the last set, with its tasks already finished. Moving one past it must
    // wrap to the first repeatable set and drop that progress.
    ASSERT_EQ(tasks().currentTaskSet(), tasks().taskSetCount() - 1);

    tasks().setCurrentTaskSet(tasks().currentTaskSet() + 1);
    EXPECT_EQ(tasks().currentTaskSet(), tasks().taskSetStoryCount());
    EXPECT_EQ(Progress(0), 0);
}

TEST_F(TasksManagerTest, SkippingATaskOfSkipsCompletesItOnce) {
    TasksData::taskTemplates->Set(TaskType::SkipTask, {.taskTarget = TaskTarget::SkipTask});
    StartWith({TaskType::SkipTask, 1});
    // The skip completes the slot and is also an action this task counts, so both routes reach the
    // same task; it may be announced once.
    tasks().SkipTask(0);
    EXPECT_EQ(announced.size(), 1);
}

TEST_F(TasksManagerTest, ASaveFromLongerTablesPlaysTheLastSet) {
    UseSets({kPlain}, {kPlain, kPlain});
    // The tables hold sets 0 to 2, so set 40 is played as set 2, and finishing that leads to set
    // 1, the first repeatable one.
    profile().InitCurrentTaskSet(40, 1, true);
    SkipSet();
    EXPECT_EQ(tasks().currentTaskSet(), 1);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("Task set 40")));
}

TEST_F(TasksManagerTest, TheShippedStorylineLeadsToTheTopMultiplier) {
    while (tasks().currentTaskSet() < tasks().taskSetStoryCount()) {
        const int set = tasks().currentTaskSet();
        for (const TaskInfo& info : tasks().GetTaskInfo()) {
            // Single-run tasks count only inside a run, so the run state follows each task before
            // its full goal is reported.
            tasks().setInRun(info.template_.singleRun);
            tasks().PlayerDidThis(info.template_.taskTarget, info.task.aim);
        }
        // This also ends the loop if a task cannot be completed; otherwise the set number would
        // stand still and the loop would not finish.
        ASSERT_EQ(tasks().currentTaskSet(), set + 1);
    }
    EXPECT_EQ(profile().rawMultiplier(), 30);
    EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
