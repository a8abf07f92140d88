/*
 * Fills a table with tiered rows, single items and one skip row for each task slot, and keeps the
 * skip rows in step with the tasks. `Init` builds everything once and subscribes to the task
 * events: a completed task removes its row, and a completed set rebuilds all the skip rows. `Show`
 * and `Hide` handle the banner, and `UpdateUPGREADEhelp` refreshes the rows and their buttons on
 * request. The rows live in two places, `cachedUpgradeHelpers` for refreshing and `skipTasks` for
 * replacing.
 */
#include "screens/upgrades/UpgradeScreen.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/characters/CharacterScreenManager.h"
#include "progression/tasks/TasksManager.h"
#include "screens/gameover/GameOverScreen.h"
#include "screens/upgrades/UpgradeHelper.h"
#include "services/ads/QuorvSdk.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

using enum PropType;
constexpr PropType powerupPermanent[] = {flypack, coinmagnet, doubleMultiplier};
constexpr PropType powerupSingleUse[] = {helmet, chest, scorebooster, headstart2000};
// Indexed by task slot, so the order must agree with the slots that `UpgradeHelper` derives from
// these types.
constexpr PropType powerupSkipTask[kTasksPerSet] = {skiptask1, skiptask2, skiptask3};

}  // namespace

ENGINE_COMPONENT(UpgradeScreen);
ENGINE_COMPONENT(UpgradeCoinboxButton);

void UpgradeScreen::Describe(Type<UpgradeScreen>& type) {
    type.Base<UIBaseScreen>()
        .Field("singleRowTemplate", &UpgradeScreen::singleRowTemplate)
        .Field("tieredRowTemplate", &UpgradeScreen::tieredRowTemplate)
        .Field("_table", &UpgradeScreen::_table)
        .Field("_parentDragPanel", &UpgradeScreen::_parentDragPanel);
}

void UpgradeScreen::Init() {
    UIBaseScreen::Init();
    FillTable();
    screenController = UIScreenController::Instance();
    InitializeCoinbox(true, true, true, 0, 0, 0, /*move=*/true);
    // The lambda drops the string that the event carries, since every slot is checked anyway.
    TasksManager::Instance().onTaskComplete.Subscribe(this, [this](const std::string&) { RemoveCompletedSkipRows(); });
    TasksManager::Instance().onTaskSetComplete.Subscribe(this, &UpgradeScreen::MakeSkipRows);
}

void UpgradeScreen::Show() {
    nofootshow();
    if (screenController->GetTopScreenName() == screen_names::kGameOver) {
        // Over the game over screen only the coin count is stopped: this return skips both the
        // banner and the delayed layout.
        return screenController->GetScreenFromCache(screen_names::kGameOver).As<GameOverScreen>()->StopCoinsCountUp();
    }
    QuorvSdk::Instance().ShowBanner();
    StartRoutine(LayOutWhenSettled());
}

void UpgradeScreen::Hide() {
    UIBaseScreen::Hide();
    QuorvSdk::Instance().CloseBanner();
}

void UpgradeScreen::UpdateUPGREADEhelp() {
    const bool sells =
        PlayerInfo::Instance().IsCollectionComplete(CharacterScreenManager::Instance().currenCharacterShown());
    // `MakeBuyable` only appends, so the refs of destroyed skip rows gather here. Those equal to
    // an empty ref are dropped before the loop dereferences the rest.
    std::erase(cachedUpgradeHelpers, Ref<UpgradeHelper>());
    for (const Ref<UpgradeHelper>& row : cachedUpgradeHelpers) {
        row->RefreshUpgrade();
        // Tested after the refresh, which may just have destroyed the button at the top tier.
        if (row->buyButton) row->buyButton->node().SetActive(sells);
    }
}

void UpgradeScreen::FillTable() {
    for (const PropType type : powerupPermanent) MakeBuyable(type, /*permanent=*/true);
    for (const PropType type : powerupSingleUse) MakeBuyable(type, /*permanent=*/false);
    MakeSkipRows();
    _table->Reposition();
}

Node& UpgradeScreen::MakeBuyable(PropType powerupType, bool permanent) {
    Node& row = Scene::AddChild(_table->node(), permanent ? *tieredRowTemplate : *singleRowTemplate);
    const Ref<UpgradeHelper> helper = row.Get<UpgradeHelper>();
    permanent ? helper->InitPermanent(powerupType) : helper->InitSingle(powerupType);
    row.GetOrAdd<DragForwarder>()->scrollView = _parentDragPanel;
    row.setName(fmt::format("{:03}", numberOfObjects++));
    // Comes after the init call, so that the area is fitted to widgets which already have their
    // texts.
    TouchArea::FitToWidgets(row);
    cachedUpgradeHelpers.push_back(helper);
    return row;
}

void UpgradeScreen::MakeSkipRows() {
    for (int slot = 0; slot < kTasksPerSet; ++slot) {
        if (skipTasks[slot]) skipTasks[slot]->Destroy();
        skipTasks[slot] = MakeBuyable(powerupSkipTask[slot], /*permanent=*/false);
        // Replaces the running number, which keeps rising with each rebuild: the first skip rows
        // take 007 to 009, the next 010 to 012. The type's name stays the same for a slot.
        skipTasks[slot]->setName(std::string(NameOf(powerupSkipTask[slot])));
    }
    // A task may already be complete when its row is made, as when the screen is built in the
    // middle of a set.
    RemoveCompletedSkipRows();
}

void UpgradeScreen::RemoveCompletedSkipRows() {
    for (int slot = 0; slot < kTasksPerSet; ++slot) {
        if (skipTasks[slot] && TasksManager::Instance().GetTaskInfo(slot).complete) skipTasks[slot]->Destroy();
    }
    _table->RepositionLater();
}

Routine UpgradeScreen::LayOutWhenSettled() {
    // Two frame ends pass first, so that changes made to the rows while the screen opens are
    // counted in the layout.
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    _table->Reposition();
}

void UpgradeCoinboxButton::Describe(Type<UpgradeCoinboxButton>& type) {
    type.Message("OnClick", &UpgradeCoinboxButton::OnClick);
}

void UpgradeCoinboxButton::OnClick() {
    UIScreenController& navigator = *UIScreenController::Instance();
    // The store is queued ahead of the list, and both before the close, so they are already
    // waiting in that order when the current popup goes.
    navigator.QueuePopup("CoinsUI_quick");
    navigator.QueuePopup("UpgradesUI_quick");
    navigator.ClosePopup();
}
