/*
 * Shows the current task set: a line for each task, the share completed and the reward for
 * finishing. Show goes through RefreshContents, which reads the tasks and compares their standing
 * with the one last drawn, so an unchanged popup is not redrawn. When something has changed, the
 * panel is first taken out of its static state, then the lines, the progress and the reward are
 * written, and the checkboxes follow a frame later. The number on a line depends on the kind of
 * task and, for some kinds, on the run in progress.
 */
#include "ui/tasks/TaskPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Bars.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/tasks/TasksManager.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "services/ads/QuorvSdk.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"
#include "ui/widgets/ScrollHelpers.h"

using namespace engine;

ENGINE_COMPONENT(TaskPopup);

namespace {

// At this multiplier the popup promises a box in place of a higher multiplier.
constexpr int kTopMultiplier = 30;
constexpr int kFramesToSettle = 3;
constexpr double kCompleteAlpha = 0.5;

/// How many of the four power-ups this run has yet to take.
int oneOfEach() {
    const GameStats& stats = GameStats::Instance();
    const std::array taken{stats.doubleMultiplierPickups(), stats.coinMagnetsPickups(), stats.superShoesPickups(),
                           stats.flypackPickups()};
    const bool inRun = Game::Instance() && Game::Instance()->IsInGame.Value();
    // Outside a run the pickup counts are ignored and all four remain. In a run with pickups of 2,
    // 0, 1 and 0, two remain. The instance is tested first because there may be no game.
    return static_cast<int>(inRun ? std::ranges::count(taken, 0) : std::ssize(taken));
}

const std::string& PatternOf(const TaskInfo& info) {
    const TaskTemplate& texts = info.template_;
    // An aim of 1 takes the singular wording, in both the full and the short form.
    const bool single = info.task.aim == 1;
    if (info.complete) return Strings::Get(single ? texts.ultraShortDescriptionSingle : texts.ultraShortDescription);
    return Strings::Get(single ? texts.descriptionSingle : texts.description);
}

}  // namespace

void TaskPopup::Line::Describe(Type<Line>& type) {
    type.Field("CheckBox", &Line::CheckBox).Field("Label", &Line::Label).Field("Number", &Line::Number);
}

void TaskPopup::Describe(Type<TaskPopup>& type) {
    type.Base<UIBaseScreen>()
        .Field("lines", &TaskPopup::lines)
        .Field("progressSlider", &TaskPopup::progressSlider)
        .Field("progressLabel", &TaskPopup::progressLabel)
        .Field("GoalLabel", &TaskPopup::GoalLabel)
        .Field("goalLabelLine2", &TaskPopup::goalLabelLine2)
        .Field("goalSprite", &TaskPopup::goalSprite)
        .Field("SetLabel", &TaskPopup::SetLabel)
        .Field("RewardExplanationLine1", &TaskPopup::RewardExplanationLine1)
        .Field("RewardExplanationLine2", &TaskPopup::RewardExplanationLine2)
        .Field("popupMainTitleLabel", &TaskPopup::popupMainTitleLabel)
        .Field("rewardLabel", &TaskPopup::rewardLabel);
}

void TaskPopup::Created() {
    popupMainTitleLabel->setText(Strings::Get(LanguageKey::TASK_POPUP_MAIN_TITLE));
    rewardLabel->setText(Strings::Get(LanguageKey::TASK_POPUP_REWARD));
}

void TaskPopup::Show() {
    UIBaseScreen::Show();
    // Runs before the tasks are read, so that a change it makes is already in what gets drawn.
    PlayerInfo::Instance().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    RefreshContents();
    QuorvSdk::Instance().ShowAd("default");
}

void TaskPopup::RefreshContents() {
    // Read before the comparison, because CurrentStanding works from this copy.
    currentTasks = TasksManager::Instance().GetTaskInfo();
    if (drawn == CurrentStanding()) return;
    // Stored before the lines are written: SecondNumber may clear it to force a redraw next time,
    // and storing it afterwards would undo that.
    drawn = CurrentStanding();

    WakePanel();
    for (int i = 0; i < kTasksPerSet; ++i) LabelAndNumberUpdate(i);
    ShowProgress();
    ShowReward();
}

TaskPopup::Standing TaskPopup::CurrentStanding() const {
    // What is left out here does not trigger a redraw by itself. The multiplier, for one, is
    // written again when the task set, a progress or a completion changes.
    Standing standing{.taskSet = TasksManager::Instance().currentTaskSet()};
    std::ranges::transform(currentTasks, standing.progress.begin(), &TaskInfo::progress);
    std::ranges::transform(currentTasks, standing.complete.begin(), &TaskInfo::complete);
    return standing;
}

void TaskPopup::WakePanel() {
    const Ref<Panel> panel = node().Get<Panel>();
    if (!panel) return;
    // Lifted so that the new contents get drawn. The delayer makes the panel static again after
    // kFramesToSettle frames, which leaves time for the checkboxes that change one frame from now.
    panel->widgetsAreStatic = false;
    StartRoutine(ChangeTaskCheckboxes());
    if (const Ref<UIPanelStaticDelayer> delayer = node().Get<UIPanelStaticDelayer>()) {
        delayer->StartRoutine(UIPanelStaticDelayer::SetStaticDelayed(kFramesToSettle, panel));
    }
}

Routine TaskPopup::ChangeTaskCheckboxes() {
    co_await NextFrame{};
    // Reads currentTasks after the wait, so a refresh in between is picked up.
    for (int i = 0; i < kTasksPerSet; ++i) lines[i].CheckBox->setValue(currentTasks[i].complete);
}

void TaskPopup::LabelAndNumberUpdate(int taskArrayNr) {
    const TaskInfo& info = currentTasks[taskArrayNr];
    const Line& line = lines[taskArrayNr];
    // The pattern gets the aim as its first value and the second number after it. A completed task
    // passes 0 without calling SecondNumber, so a finished timed task does not force redraws.
    line.Label->setText(Format(PatternOf(info), info.task.aim, info.complete ? 0 : SecondNumber(info)));
    line.Label->setAlpha(info.complete ? kCompleteAlpha : 1);
    // Open tasks are numbered from 1, so index 0 shows "1"; a completed one shows no number.
    line.Number->setText(info.complete ? "" : std::to_string(taskArrayNr + 1));
}

int TaskPopup::SecondNumber(const TaskInfo& info) {
    if (info.task.type == TaskType::OneOfEachPowerup) return oneOfEach();
    // An ordinary task counts what is left: an aim of 500 with 120 done gives 380.
    if (info.task.type != TaskType::TimeDeath) return info.task.aim - info.progress;
    // The run's time is shown when the pause screen is on top, and is 0 elsewhere. There, 42.9
    // seconds into the run gives 42.
    if (UIScreenController::Instance()->GetTopScreenName() != screen_names::kPause) return 0;
    drawn.reset();  // The run's clock moves on without the task's progress changing.
    return TruncateToInt(Game::Instance()->GetDuration());
}

void TaskPopup::ShowProgress() {
    const auto done = std::ranges::count(currentTasks, true, &TaskInfo::complete);
    // The cast keeps the fraction; in whole numbers the share would stay 0 until the last task is
    // done. If a set has three tasks, two completed give about 0.67.
    const double share = static_cast<double>(done) / kTasksPerSet;
    progressSlider->setValue(share);
    progressLabel->setText(Format(Strings::Get(LanguageKey::TASK_POPUP_PROGRESS_DONE), share));
    SetLabel->setText(Format("{0} {1}", Strings::Get(LanguageKey::TASK_POPUP_TASK_SET_NUMBER),
                             PlayerInfo::Instance().taskCompletedSum()));
}

void TaskPopup::ShowReward() {
    using enum LanguageKey;
    const int multiplier = PlayerInfo::Instance().rawMultiplier();
    // At multiplier 29 the goal reads "x30". At 30 both goal labels are emptied and the sprite is
    // shown in their place.
    const bool earnsBox = multiplier == kTopMultiplier;
    RewardExplanationLine1->setText(Strings::Get(earnsBox ? TASK_POPUP_SUPER : TASK_POPUP_SCORE));
    RewardExplanationLine2->setText(Strings::Get(earnsBox ? TASK_POPUP_MYSTERY_BOX : TASK_POPUP_MULTIPLIER));
    GoalLabel->setText(earnsBox ? "" : Format("x{0}", multiplier + 1));
    goalLabelLine2->setText(earnsBox ? "" : Strings::Get(TASK_POPUP_SCORE));
    goalSprite->SetEnabled(earnsBox);
}
