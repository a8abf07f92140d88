/*
 * Puts the character selected in the carousel on the stage and, on request, records it as the
 * player's choice. Step reads the selection on each frame; a change goes through
 * ChangeCurrentCharacterShow to the manager, the large model, the title and the outfit buttons.
 * Browsing alone chooses nothing: UpdateSelectedCharacter stores the choice, after checking that
 * character and outfit are owned. Init has to build the carousel before Step does any work, and
 * Hide takes back the listeners that Show added. One-shot static flags let other code ask for a
 * rebuild, a centring or a late confirmation.
 */
#include "screens/characters/CharacterScreen.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Panel.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/Strings.h"
#include "presentation/stage/UIModelController.h"
#include "progression/characters/CharacterScreenManager.h"
#include "progression/characters/CharacterThemes.h"
#include "run/game/Game.h"
#include "screens/characters/CharacterScreenSelectButton.h"
#include "screens/characters/UICharacterThemeShifter.h"
#include "screens/upgrades/UpgradeScreen.h"
#include "services/ads/QuorvSdk.h"
#include "ui/menus/MainScreen.h"
#include "ui/navigator/UIScreenController.h"
#include "ui/widgets/CenterOnChild.h"
#include "ui/widgets/ScrollHelpers.h"

using namespace engine;

namespace {

constexpr double kSelectButtonY = -55;
// The arrows go round this many slots at the start of the strip, however many characters follow.
constexpr int kSlotsForArrows = 3;
constexpr auto kTrialCharacter = Characters::CharacterType::vega;
// Names the pending refresh, so that a quick second press of an arrow replaces it instead of
// adding another.
constexpr std::string_view kUpgradesRefresh = "ss";

CharacterScreenManager& Manager() { return CharacterScreenManager::Instance(); }

/// "Pip", or "Pip: Jester".
std::string TitleOf(Characters::CharacterType charType, int themeIndex) {
    const std::string& name = Strings::Get(Characters::characterData->At(charType).name);
    // Null when there is no theme for this index, and the title is then the bare name.
    const CharacterTheme* outfit = CharacterThemes::GetThemeForCharacter(charType, themeIndex);
    return outfit ? name + ": " + Strings::Get(outfit->title) : name;
}

}  // namespace

ENGINE_COMPONENT(CharacterScreen);

// The message "ScrollClicked" leads to OnSlotTapped, which finds the tapped slot and passes it on
// to the method ScrollClicked.
void CharacterScreen::Describe(Type<CharacterScreen>& type) {
    using Self = CharacterScreen;
    type.Base<UIBaseScreen>()
        .Field("characterAnchor", &Self::characterAnchor)
        .Field("characterGrid", &Self::characterGrid)
        .Field("overlayParent", &Self::overlayParent)
        .Field("slotMarker", &Self::slotMarker)
        .Field("scrollPanel", &Self::scrollPanel)
        .Field("dummyObject", &Self::dummyObject)
        .Field("selectSound", &Self::selectSound)
        .Field("characterThemeShifter", &Self::characterThemeShifter)
        .Field("selectButtonTemplate", &Self::selectButtonTemplate)
        .Field("centerAnchor", &Self::centerAnchor)
        .Field("GiftPanel", &Self::GiftPanel)
        .Field("UpgradeUI", &Self::UpgradeUI)
        .Field("nameLabel", &Self::nameLabel)
        .Message("ScrollClicked", &Self::OnSlotTapped)
        .Message("OnLeftArrow", &Self::OnLeftArrow)
        .Message("OnRightArrow", &Self::OnRightArrow)
        .Message("GiftBtnOnClick", &Self::GiftBtnOnClick)
        .Message("GetBtnOnClick", &Self::GetBtnOnClick)
        .Message("CloseBtnOnClick", &Self::CloseBtnOnClick)
        .Message("CloseUpgrader", &Self::CloseUpgrader);
}

void CharacterScreen::Created() {
    if (!*instance) instance = Ref<CharacterScreen>(this);
}

void CharacterScreen::Init() {
    UIBaseScreen::Init();
    // Comes before the models, which are added to it slot by slot. The flag at the end of this
    // method is what lets Step run.
    carousel = Carousel(characterAnchor, characterGrid, scrollPanel, dummyObject);
    InitScrollWithCharacterModels();
    InitializeSelectButton();
    InitializeCoinbox(true, true, true, 0, 0, 0, /*move=*/true);
    _hasInited = true;
}

void CharacterScreen::InitializeSelectButton() {
    Node& button = Scene::AddChild(*centerAnchor, *selectButtonTemplate);
    button.setName("Select");
    ChangePositionOnYAxis(button, kSelectButtonY);
    characterThemeShifter->InitValues(Manager().currenCharacterShown(), Manager().currentCThemeShownIndex());
    // UpdateUIElements reloads this button whenever a character or outfit is displayed, so it has
    // to exist by then.
    _characterSelectButton = button.Get<CharacterScreenSelectButton>();
    _characterSelectButton->InitButton();
}

void CharacterScreen::Show() {
    // Both are read before the base class shows the screen, as they ask about the state it was in
    // until now. Show can be called on a screen that is already open.
    const bool reopens = !node().activeSelf();
    const bool listens = isActive();
    UIBaseScreen::Show();
    if (reopens) ReturnToPlayersCharacter();
    QuorvSdk::Instance().ShowBanner();
    RefreshCharacterList();
    ConfirmUnlock();
    // Keeps a repeated Show from adding the same listeners twice.
    if (!listens) {
        UIScreenController::OnApplicationResumed->Subscribe(this, &CharacterScreen::RefreshCharacterScreen);
        characterThemeShifter->AddOnChangeThemeListener(this, &CharacterScreen::ThemeButtonClicked);
        Manager().AddOnCharacterUnlockedListener(this, &CharacterScreen::OnCharacterUnlocked);
        Manager().AddOnShownCharacterSelectedListener(this, &CharacterScreen::UpdateSelectedCharacter);
    }

    // The request is used up here. If it was set, this Show leaves the strip alone and notes in
    // the other flag that centring is still due; if not, it centres and clears that flag.
    const bool centers = !std::exchange(*forceCenterOnEventCharacter, false);
    forceCenterOnCurrentlySelectedCharacter = !centers;
    if (centers) CenterScrollOnCharacterType(PlayerInfo::Instance().currentCharacter());
}

void CharacterScreen::Hide() {
    UIBaseScreen::Hide();
    QuorvSdk::Instance().CloseBanner();
    UIModelController::Instance()->ClearModels();
    // Undoes the four subscriptions of Show, so that a hidden screen no longer reacts to unlocks,
    // selections or a resumed application.
    UIScreenController::OnApplicationResumed->Unsubscribe(this, &CharacterScreen::RefreshCharacterScreen);
    characterThemeShifter->RemoveOnChangeThemeListener(this, &CharacterScreen::ThemeButtonClicked);
    Manager().RemoveOnCharacterUnlockedListener(this, &CharacterScreen::OnCharacterUnlocked);
    Manager().RemoveOnShownCharacterSelectedListener(this, &CharacterScreen::UpdateSelectedCharacter);
}

/// Not in the enable hook: the carousel's own comes later, and selects whatever was browsed last.
void CharacterScreen::ReturnToPlayersCharacter() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const int slot = SlotOf(player.currentCharacter());
    // First, or the click would confirm the outfit that was left on the stage.
    ChangeCurrentCharacterShow(player.currentCharacter(), player.currentThemeIndex());
    carousel.JumpTo(slot);
    // Goes the same way as a tap: it centres the slot and, if the character is owned and stands
    // there in its last selected outfit, confirms it.
    ScrollClicked(carousel.slot(slot));
    CloseUpgrader();
}

void CharacterScreen::Step() {
    if (!_hasInited) return;
    // The selection is followed first, so that a newly chosen character is on the stage before
    // covering is decided.
    FollowSelection();
    ScaleScrollModels();
    HideModelsWhileCovered();
}

void CharacterScreen::FollowSelection() {
    const std::optional<int> selected = carousel.selectedIndex();
    if (!selected) return;
    // The marker lies in the overlay that moves with the strip, so its place is counted from the
    // first slot: slot 2 is two cell widths along.
    slotMarker->setLocalPosition({carousel.cellWidth() * *selected, 0, 0});
    const CharacterType charType = _characterList.at(*selected);
    // The flag must be the left operand, to be set on the first pass. That pass shows a model even
    // if the manager already names this character, because nothing has been displayed yet.
    if (std::exchange(_hasShownModel, true) && charType == Manager().currenCharacterShown()) return;
    ChangeCurrentCharacterShow(charType, PlayerInfo::Instance().GetIndexForLastSelectedTheme(charType));
}

/// Models are drawn over every widget, so they have to make way for whatever lies on the carousel.
void CharacterScreen::HideModelsWhileCovered() {
    const bool popupIsUp = UIScreenController::Instance()->isShowingPopup();
    // A popup closes the gift panel for good; it does not come back when the popup goes.
    if (popupIsUp) GiftPanel->SetActive(false);
    const bool uncovered = !popupIsUp && !GiftPanel->activeSelf() && !UpgradeUI->activeSelf();
    // Stores the new state and leaves if it is the old one, so the work below is done on a change
    // and not on each frame.
    if (std::exchange(_charactersEnabled, uncovered) == uncovered) return;
    characterAnchor->SetActive(uncovered);
    overlayParent->SetActive(uncovered);
    if (!uncovered) return;
    // Catches up on what was put off under cover. RefreshCharacterList refuses to rebuild while
    // _charactersEnabled is false, and the exchange above has just made it true.
    RefreshCharacterScreen();
    ConfirmUnlock();
}

void CharacterScreen::ConfirmUnlock() {
    if (std::exchange(*queueRefreshCharacter, false)) UpdateSelectedCharacter();
}

void CharacterScreen::OnSlotTapped() { ScrollClicked(UIScrollClick::TappedSlot()); }

void CharacterScreen::ScrollClicked(Ref<Node> cur) {
    if (!cur) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    // The character on the stage at the moment of the tap, not the tapped one. FollowSelection
    // brings the other in later, once the carousel's selection has changed.
    const CharacterType shown = Manager().currenCharacterShown();
    carousel.centerer().CenterOnClosestChildAtPosition_Pro(cur);
    if (!player.IsCollectionComplete(shown)) return;
    // An outfit that is merely being tried on differs from the last selected one, and a tap on the
    // strip does not confirm it.
    if (player.GetIndexForLastSelectedTheme(shown) != Manager().currentCThemeShownIndex()) return;
    UpdateSelectedCharacter();
    PlayUiSound(selectSound);
}

void CharacterScreen::StepSelection(int step) {
    StopRoutine(kUpgradesRefresh);
    StartRoutine(kUpgradesRefresh, RefreshUpgradesNextFrame());
    // The number of the character type serves as slot number here. From 2 a step right gives 3 and
    // wraps to 0; from 0 a step left gives -1 and wraps to 2. From a character beyond the third,
    // say 7, either arrow leads to slot 0.
    int slot = static_cast<int>(UIModelController::Instance()->currentCharacterModelShown()) + step;
    if (slot >= kSlotsForArrows) slot = 0;
    if (slot < 0) slot = kSlotsForArrows - 1;
    ScrollClicked(carousel.slot(slot));
}

/// By then the newly selected character is the shown one.
Routine CharacterScreen::RefreshUpgradesNextFrame() {
    co_await NextFrame{};
    if (UpgradeUI->activeSelf()) UpgradeUI->Get<UpgradeScreen>()->UpdateUPGREADEhelp();
}

void CharacterScreen::ChangeCurrentCharacterShow(CharacterType charType, int index) {
    // Changes what is shown, not what the player has chosen; the profile is left to
    // UpdateSelectedCharacter.
    Manager().setCurrenCharacterShown(charType);
    DisplayCharacter3dModel(charType, index);

    const std::vector<CharacterTheme>* outfits = CharacterThemes::TryGetCustomThemesForChar(charType);
    // Characters without custom outfits have no list, so the outfit buttons are hidden and must
    // not be filled.
    characterThemeShifter->node().SetActive(outfits != nullptr);
    if (!outfits) return;
    characterThemeShifter->MakeCustomThemesAvailable(*outfits);
    characterThemeShifter->UpdateUIForCharacter(charType, index);
}

void CharacterScreen::DisplayCharacter3dModel(CharacterType charType, int themeIndex) {
    Manager().setCurrentCThemeShownIndex(themeIndex);
    UIModelController::Instance()->ShowMenuCharacterModel(charType, themeIndex);
    nameLabel->setText(TitleOf(charType, themeIndex));
    UpdateUIElements();
}

void CharacterScreen::ThemeButtonClicked(int index) {
    // The character stays the same, so its set of outfits need not be loaded into the buttons
    // again.
    DisplayCharacter3dModel(Manager().currenCharacterShown(), index);
    characterThemeShifter->UpdateUIForCharacter(Manager().currenCharacterShown(), index);
}

void CharacterScreen::OnCharacterUnlocked(CharacterType charType, int version) {
    ChangeCurrentCharacterShow(charType, version);
    // The new character is shown at once but confirmed later by ConfirmUnlock, when the screen is
    // shown or its models are uncovered.
    queueRefreshCharacter = true;
}

void CharacterScreen::UpdateSelectedCharacter() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Character and outfit are taken from the model on the stage, so what the player sees is what
    // gets stored.
    const CharacterType charType = UIModelController::Instance()->currentCharacterModelShown();
    const int outfit = UIModelController::Instance()->currentCThemeShownIndex();
    // Both must be owned. An owned character in a locked outfit changes nothing and leaves a
    // warning in the log.
    if (!player.IsCollectionComplete(charType) || !player.IsThemeUnlockedForCharacter(charType, outfit)) {
        return Log::Warning("Trying to select a character or theme we don't currently own.");
    }
    player.SetLastSelectedTheme(charType, outfit);
    characterThemeShifter->UpdateUIForCharacter(charType, outfit);
    UpdateUIElements();
    // Dresses the small model in the strip like the large one.
    RefreshCharacterModelInScrollList(charType, outfit);
}

void CharacterScreen::UpdateUIElements() { _characterSelectButton->ReloadButton(); }

void CharacterScreen::RefreshCharacterScreen() {
    RefreshCharacterList();
    UpdateUIElements();
}

void CharacterScreen::CloseUpgrader() { UpgradeUI->SetActive(false); }

void CharacterScreen::GiftBtnOnClick() {
    QuorvSdk::Instance().ShowAd("");
    UIScreenController::Instance()->ActivateAnchors(false);
    // The next Step sees the open panel and hides the models, which would otherwise be drawn over
    // it.
    GiftPanel->SetActive(true);
}

void CharacterScreen::CloseBtnOnClick() {
    GiftPanel->SetActive(false);
    UIScreenController::Instance()->ActivateAnchors(true);
}

void CharacterScreen::GetBtnOnClick() {
    CloseBtnOnClick();
    // A trial may lie paused beneath this screen, and its character is not the one to come back to.
    UIScreenController::EndCharacterTrial();
    PlayerInfo& player = PlayerInfo::Instance();
    Game::IsTestChar = true;
    // Taken down after any earlier trial has ended and before the trial character is selected, so
    // that the player's own character and outfit are remembered.
    Game::preCharacter = static_cast<int>(player.currentCharacter());
    Game::preCharacterSkin = player.currentThemeIndex();
    player.BeginCharacterTrial();
    Manager().SelectCharacter(kTrialCharacter, 0);
    MainScreen::StartGame();
}
