#pragma once

#include <array>
#include <vector>

#include "progression/tasks/Task.h"
#include "progression/upgrades/PropType.h"
#include "ui/navigator/UIBaseScreen.h"

class UIScreenController;
class UpgradeHelper;

namespace engine {
class ScrollView;
class Table;
}  // namespace engine

/// The list that sells power-up tiers, single items and task skips. It serves as a screen, as a popup and as a panel of
/// the character screen.
class UpgradeScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<UpgradeScreen>& type);

    void Init() override;
    void Show() override;
    void Hide() override;
    /// Refreshes the rows. They sell only while the character screen shows a character that the player owns.
    void UpdateUPGREADEhelp();

    /// Empty before `Init`.
    engine::Ref<UIScreenController> screenController;

private:
    void FillTable();
    engine::Node& MakeBuyable(PropType powerupType, bool permanent);
    void MakeSkipRows();
    void RemoveCompletedSkipRows();
    engine::Routine LayOutWhenSettled();

    engine::Ref<engine::Node> singleRowTemplate;
    engine::Ref<engine::Node> tieredRowTemplate;
    engine::Ref<engine::Table> _table;
    engine::Ref<engine::ScrollView> _parentDragPanel;

    std::vector<engine::Ref<UpgradeHelper>> cachedUpgradeHelpers;
    /// By task slot; empty for a task that is complete.
    std::array<engine::Ref<engine::Node>, kTasksPerSet> skipTasks;
    int numberOfObjects = 0;
};

/// On the quick list: visits the coin store, and comes back.
class UpgradeCoinboxButton final : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeCoinboxButton>& type);

    void OnClick();
};
