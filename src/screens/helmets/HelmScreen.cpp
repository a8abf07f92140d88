/*
 * Runs the screen where a helmet is picked from a carousel, tried on with its themes and equipped.
 * Step reads the carousel's selection and, when it changes, moves the stage model, the theme row,
 * the texts and the select button to the new helmet. Theme presses arrive through the row's event
 * and change the previewed index. Nearly all of it rests on two shared values, _currentHelmShown
 * and _cachedThemeIndex, which have to be set before the display methods run, because those read
 * them back. Init must finish before Step does any work.
 */
#include "screens/helmets/HelmScreen.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "presentation/stage/UIModelController.h"
#include "progression/helmets/HelmetManager.h"
#include "run/powerups/Helmet.h"
#include "screens/helmets/HelmetSelectButton.h"
#include "screens/helmets/UIHelmetThemeShifter.h"
#include "ui/navigator/UIScreenController.h"
#include "ui/widgets/CenterOnChild.h"

using namespace engine;

namespace {

// Step applies these two on each pass, so the scales given to a freshly built carousel do not
// last.
constexpr double kCenteredScale = 10;
constexpr double kAsideScale = 7;

// Const on purpose: this screen just reads the marks, while the select button and the theme row
// write them.
const HelmetUserData& Marks() { return PlayerInfo::Instance().helmetUserData(); }

// The theme index is used as it is, with no minus 1, so entry 0 stands for the helmet alone. With
// three entries, 0 to 2 are looked up and 3 gives None, as does a helmet without sets. The index
// must not be negative.
HelmAbility AbilityOf(Helmets::HelmType helmType, int themeIndex) {
    const Helmet::CustomSets* sets = Helmet::Instance()->GetCustomSets(helmType);
    return sets && themeIndex < std::ssize(*sets) ? (*sets)[themeIndex].ability : HelmAbility::None;
}

}  // namespace

ENGINE_COMPONENT(HelmScreen);

// No method of the class assigns these references, yet Init already uses selectBtn and the theme
// row, so they must be filled in before it runs.
void HelmScreen::Describe(Type<HelmScreen>& type) {
    type.Base<UIBaseScreen>()
        .Field("scrollAnchor", &HelmScreen::scrollAnchor)
        .Field("scrollGrid", &HelmScreen::scrollGrid)
        .Field("scrollPanel", &HelmScreen::scrollPanel)
        .Field("dummyObject", &HelmScreen::dummyObject)
        .Field("nameLabel", &HelmScreen::nameLabel)
        .Field("staticPowerupLabel", &HelmScreen::staticPowerupLabel)
        .Field("descriptionLabel", &HelmScreen::descriptionLabel)
        .Field("powerIcon", &HelmScreen::powerIcon)
        .Field("themePower", &HelmScreen::themePower)
        .Field("themePowerLabel", &HelmScreen::themePowerLabel)
        .Field("themeIcon", &HelmScreen::themeIcon)
        .Field("themeHintLabel", &HelmScreen::themeHintLabel)
        .Field("themeEffectLabel", &HelmScreen::themeEffectLabel)
        .Field("_helmetThemeShifter", &HelmScreen::_helmetThemeShifter)
        .Field("selectBtn", &HelmScreen::selectBtn)
        .Field("selectSound", &HelmScreen::selectSound)
        .Message("ScrollClicked", &HelmScreen::ScrollClicked);
}

void HelmScreen::Init() {
    UIBaseScreen::Init();
    selectBtn->InitButton(this);
    _helmetThemeShifter->OnClickedTheme.Subscribe(this, &HelmScreen::ClickedHelmetTheme);
    // Has to come before InitHelms, which clears, fills and lays out this carousel.
    carousel = Carousel(scrollAnchor, scrollGrid, scrollPanel, dummyObject);
    InitHelms();
    // Lets Step through, now that the carousel and its previews exist.
    _hasInited = true;
    InitializeCoinbox(true, true, true, 0, 0, 0, /*move=*/false);
}

void HelmScreen::Show() {
    // Showing a screen that is already active must not subscribe the same two handlers again.
    if (!isActive()) {
        UIScreenController::OnApplicationResumed->Subscribe(this, &HelmScreen::RefreshHelms);
        UIScreenController::OnApplicationResumed->Subscribe(this, &HelmScreen::RefreshCurrentHelmAndUI);
    }
    UIBaseScreen::Show();
    // Goes first because it may rebuild the carousel and set the shown helmet and theme index
    // anew, and the next call draws from both.
    RefreshHelms();
    RefreshCurrentHelmAndUI();
}

void HelmScreen::Hide() {
    UIBaseScreen::Hide();
    // Drops both handlers that Show subscribed, so that resuming the application does not refresh
    // a hidden screen.
    UIScreenController::OnApplicationResumed->UnsubscribeAll(this);
    UIModelController::Instance()->ClearModels();
}

void HelmScreen::Step() {
    if (!_hasInited) return;
    // Without a selection the shown helmet stays as it was, and the previews are still scaled.
    if (const std::optional<int> selected = carousel.selectedIndex()) {
        FollowSelection(scrollHelms.at(*selected).type);
        TurnPreviews(*selected);
    }
    ScalePreviews(kCenteredScale, kAsideScale);
    HideModelsUnderPopups();
}

// Runs its body just once per change: the exchange stores the new helmet and returns the old one,
// and equal values end the call. A new helmet starts without a theme, since an index kept from the
// last one could point past its themes.
void HelmScreen::FollowSelection(HelmType selected) {
    if (std::exchange(_currentHelmShown, selected) == selected) return;
    _cachedThemeIndex = 0;
    // Precedes the row's reset, which asks the stage controller which helmet is shown.
    UpdateDisplayedModelWithTheme(selected, 0);
    _helmetThemeShifter->ResetThemeSelection();
    SetupThemes();
}

// Acts when the popup state flips, not on each step. _modelsEnabled starts out false, so the first
// step without a popup counts as a flip and brings the models up.
void HelmScreen::HideModelsUnderPopups() {
    const bool uncovered = !UIScreenController::Instance()->isShowingPopup();
    if (std::exchange(_modelsEnabled, uncovered) == uncovered) return;
    scrollAnchor->SetActive(uncovered);
    // Puts the model back with the theme that was being previewed before the popup came.
    if (uncovered) UpdateDisplayedModelWithTheme(_currentHelmShown, _cachedThemeIndex);
}

/// A tap on the selected helmet equips it, and one on another only scrolls there.
void HelmScreen::ScrollClicked(Vec2 pos) {
    if (!carousel.centerer().CenterOnClosestChildAtPosition(pos)) return;
    // A tap never buys: a locked helmet is left to the select button.
    if (!HelmetManager::Instance().isHelmetUnlocked(_currentHelmShown)) return;
    SelectCurrentHelmShown();
    PlayUiSound(selectSound);
}

void HelmScreen::SelectCurrentHelmShown() {
    PlayerInfo::Instance().setCurrentHelmet(_currentHelmShown);
    // The equipped helmet has changed, so the button has to turn from offering the choice to
    // showing it as made.
    UpdateButtons();
}

/// A first press previews a theme, and a second one switches it if it is owned.
void HelmScreen::ClickedHelmetTheme(int index) {
    // The seen mark outlasts the preview, and the button acts on what is previewed: it might buy the other theme.
    if (index > 0 && index == _cachedThemeIndex) {
        // Index 0 is the plain helmet and has nothing to switch. Index 2, say, is the theme in
        // slot 1.
        const auto theme = HelmetThemes::GetThemeIdentifier(_currentHelmShown, index - 1);
        if (Marks().IsThemeOwned(_currentHelmShown, theme) && Marks().HasThemeBeenSeen(_currentHelmShown, theme)) {
            return selectBtn->OnClick();
        }
    }
    _cachedThemeIndex = index;
    UpdateDisplayedModelWithTheme(_currentHelmShown, index);
}

// Keeps the previewed index, despite the name. It redraws the row's marks and the stage after a
// theme was switched on or off.
void HelmScreen::ResetThemeSelection() {
    _helmetThemeShifter->UpdateThemeButtonsState();
    UpdateDisplayedModelWithTheme(_currentHelmShown, _cachedThemeIndex);
}

// Redraws everything for the current helmet and index, but passes no ability to the stage, unlike
// UpdateDisplayedModelWithTheme.
void HelmScreen::RefreshCurrentHelmAndUI() {
    UIModelController::Instance()->ActivateHelmetModel();
    UpdateDisplayCustomSet(_currentHelmShown, _cachedThemeIndex);
    ShowHelmetInMenu(true, HelmAbility::None);
    SetupThemes();
}

void HelmScreen::UpdateDisplayedModelWithTheme(HelmType helmType, int themeIndex) {
    UpdateDisplayCustomSet(helmType, themeIndex);
    ShowHelmetInMenu(true, AbilityOf(helmType, themeIndex));
}

/// The stage shows the themes that are on, and the previewed one if it has yet to be bought.
void HelmScreen::UpdateDisplayCustomSet(HelmType helmType, int themeIndex) {
    for (int slot = 0; slot < HelmetThemes::kSlots; ++slot) {
        const auto theme = HelmetThemes::GetThemeIdentifier(helmType, slot);
        // With theme index 2, slot 1 is shown even if unowned, next to an active slot 0. A theme
        // that is owned but switched off stays hidden while previewed.
        const bool isTriedOn = themeIndex == slot + 1 && !Marks().IsThemeOwned(helmType, theme);
        HelmetManager::Instance().DisplayCustomSet(slot, isTriedOn || Marks().IsThemeActive(helmType, theme));
    }
}

// Draws _currentHelmShown and takes no type, so callers must store the helmet there first.
void HelmScreen::ShowHelmetInMenu(bool updateAnimation, HelmAbility ability) {
    UIModelController::Instance()->ShowHelmetMenuModel(_currentHelmShown, updateAnimation, ability);
    UpdateNamesAndButtons();
}

void HelmScreen::UpdateNamesAndButtons() {
    UpdateNames();
    UpdateButtons();
}

void HelmScreen::UpdateNames() {
    const Helmets::Helm& helm = Helmets::helmData->At(_currentHelmShown);
    nameLabel->setText(Strings::Get(helm.name));
    descriptionLabel->setText(Strings::Get(helm.description));
    // Decided by the translated text, not by the key: a helmet whose description comes out empty
    // gets neither icon nor heading.
    const bool hasPower = !descriptionLabel->text().empty();
    powerIcon->SetEnabled(hasPower);
    staticPowerupLabel->setText(hasPower ? Strings::Get(LanguageKey::BOARD_SCREEN_SPECIAL_POWER) : "");

    const bool showsTheme = _cachedThemeIndex != 0;
    themePower->SetActive(showsTheme);
    nameLabel->node().SetActive(!showsTheme);
    if (showsTheme) DescribeTheme();
}

// Needs a theme index of at least 1, which UpdateNames checks, because slot 0 belongs to index 1
// and at() throws when out of range.
void HelmScreen::DescribeTheme() {
    const HelmetThemes::HelmetTheme& theme =
        HelmetThemes::helmetThemes->At(_currentHelmShown).at(_cachedThemeIndex - 1);
    const bool isOwned = Marks().IsThemeOwned(_currentHelmShown, theme.identifier);
    themePowerLabel->setText(Strings::Get(theme.powerName));
    themeIcon->spriteName = theme.iconName;
    themeHintLabel->setText(
        Strings::Get(isOwned ? LanguageKey::BOARD_SCREEN_SWITCH_HINT : LanguageKey::BOARD_SCREEN_SPECIAL_POWER));
    // The key is put together from the enumerator's name, so a new or renamed power needs a string
    // whose key ends in that name.
    themeEffectLabel->setText(Strings::Get(fmt::format("BOARD_SCREEN_ABILITY_{}", NameOf(theme.power))));
}

void HelmScreen::UpdateButtons() { selectBtn->UpdateSelectState(_currentHelmShown, _cachedThemeIndex); }

void HelmScreen::SetupThemes() {
    const auto* themes = HelmetThemes::helmetThemes->Find(_currentHelmShown);
    // A helmet with no entry has no themes, and its whole row is hidden.
    if (!themes) return _helmetThemeShifter->DisableHelmetCustomizator();
    _helmetThemeShifter->SetCustomThemesButtonAvailable(*themes);
}
