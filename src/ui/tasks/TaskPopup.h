#pragma once

#include <array>
#include <optional>

#include "progression/tasks/Task.h"
#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
class Toggle;
}  // namespace engine

/// The three tasks of the current set, how far they have got, and what the set earns.
class TaskPopup final : public UIBaseScreen {
public:
    /// The widgets of one task.
    struct Line {
        static void Describe(engine::Type<Line>& type);

        engine::Ref<engine::Toggle> CheckBox;
        engine::Ref<engine::Label> Label;
        engine::Ref<engine::Label> Number;
    };

    static void Describe(engine::Type<TaskPopup>& type);

    void Show() override;

private:
    /// What a refresh depends on.
    struct Standing {
        int taskSet = 0;
        std::array<int, kTasksPerSet> progress{};
        std::array<bool, kTasksPerSet> complete{};

        bool operator==(const Standing&) const = default;
    };

    void Created() override;
    void RefreshContents();
    Standing CurrentStanding() const;
    void WakePanel();
    engine::Routine ChangeTaskCheckboxes();
    void LabelAndNumberUpdate(int taskArrayNr);
    /// The number that follows the aim in an unfinished task's text.
    int SecondNumber(const TaskInfo& info);
    void ShowProgress();
    void ShowReward();

    std::array<Line, kTasksPerSet> lines;
    engine::Ref<engine::ProgressBar> progressSlider;
    engine::Ref<engine::Label> progressLabel;
    engine::Ref<engine::Label> GoalLabel;
    engine::Ref<engine::Label> goalLabelLine2;
    engine::Ref<engine::Sprite> goalSprite;
    engine::Ref<engine::Label> SetLabel;
    engine::Ref<engine::Label> RewardExplanationLine1;
    engine::Ref<engine::Label> RewardExplanationLine2;
    engine::Ref<engine::Label> popupMainTitleLabel;
    engine::Ref<engine::Label> rewardLabel;

    std::array<TaskInfo, kTasksPerSet> currentTasks;
    /// None when the next show must redraw.
    std::optional<Standing> drawn;
};
