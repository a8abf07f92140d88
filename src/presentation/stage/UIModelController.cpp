/*
 * Builds character models from one template, poses them by a table of screens and hangs them under
 * an anchor. Menu calls keep a single cached model and either dress it anew or replace it;
 * celebrations add theirs under another anchor and leave the cached one alone. Both go through
 * ActivateModel, which mounts, poses, dresses, performs and sets the layer in that order. The
 * Select methods write the choice to the profile before raising an event, so listeners read the
 * new value. A menu model has to be up before ShowHelmetMenuModel is called, since the helmet goes
 * on the cached model.
 */
#include "presentation/stage/UIModelController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "presentation/helmets/HelmetModelPreviewFactory.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/model/Mounting.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

using namespace engine;

namespace {

using ModelScreen = UIModelController::ModelScreen;

struct Stance {
    Vec3 position;
    Vec3 euler;
};

// The anchor is a pointer to member, so the table can be constant and each lookup resolves it on
// the controller at hand.
struct Placement {
    ModelScreen screen;
    Ref<Node> UIModelController::*anchor;
    double scale;
    Stance stance;
};

constexpr auto kMenu = &UIModelController::CharacterAnchor;
constexpr auto kCelebration = &UIModelController::TutorialPopupAnchor;

/// The screens that are not listed show no model.
constexpr Placement kPlacements[] = {
    {ModelScreen::Character, kMenu, 15, {{0, 0, 0}, {0, 180, 0}}},
    {ModelScreen::Helms, kMenu, 16, {{-30, 0, 100}, {20, 154.5, 358}}},
    {ModelScreen::CelebrationCharacterUnlock, kCelebration, 16, {{-85, -110, -200}, {0, 180, 0}}},
    {ModelScreen::CelebrationTopRun, kCelebration, 16, {{-85, -110, -200}, {0, 180, 0}}},
    {ModelScreen::CelebrationHelmUnlock, kCelebration, 16, {{268, -100, -220}, {0, 60, 0}}},
    {ModelScreen::CelebrationHighScore, kCelebration, 16, {{268, -100, -220}, {0, 60, 0}}},
};

constexpr double kUnlockStanceTime = 2.5;
constexpr int kUnlockStanceCount = 3;
constexpr Stance kRidingStances[kUnlockStanceCount] = {
    {{-80, -100, -30}, {27, 205, 16}}, {{-80, -100, -170}, {350, 140, 10}}, {{-80, -100, -100}, {5, 210, 0}}};
constexpr Stance kBareStances[kUnlockStanceCount] = {
    {{-95, -110, -180}, {0, 130, 0}}, {{-85, -110, -200}, {0, 180, 0}}, {{-80, -110, -200}, {0, 240, 0}}};

void Take(Node& model, const Stance& stance) {
    model.setLocalPosition(stance.position);
    model.setLocalEuler(stance.euler);
}

// An unknown character is logged and the model keeps the look it had, powerups included.
void Dress(CharacterModel& model, Characters::CharacterType character, int themeIndex) {
    const Characters::Model* record = Characters::characterData->Find(character);
    if (!record) return Log::Error("There is no character \"{}\"", NameOf(character));
    model.ChangeCharacterModel(record->modelName, themeIndex);
    model.HideAllPowerups();
}

Characters::CharacterType PlayersCharacter() { return PlayerInfo::Instance().currentCharacter(); }

}  // namespace

ENGINE_COMPONENT(UIModelController);

void UIModelController::Describe(Type<UIModelController>& type) {
    type.Field("CharacterAnchor", &UIModelController::CharacterAnchor)
        .Field("GameOverAnchor", &UIModelController::GameOverAnchor)
        .Field("CelebrationPopupAnchor", &UIModelController::CelebrationPopupAnchor)
        .Field("TutorialPopupAnchor", &UIModelController::TutorialPopupAnchor)
        .Field("PauseScreenAnchor", &UIModelController::PauseScreenAnchor)
        .Field("ModelTemplate", &UIModelController::ModelTemplate)
        .Field("highScoreClips", &UIModelController::highScoreClips);
}

Ref<UIModelController> UIModelController::Instance() { return SceneInstance<UIModelController>(); }

void UIModelController::ShowMenuCharacterModel(CharacterType charType, int themeIndex) {
    // The cached model is part of the test because the shown character and theme outlive
    // ClearModels; without it the same character would not come back after a clear.
    if (_cachedActiveModel && charType == shownCharacter && themeIndex == shownTheme) return;
    shownCharacter = charType;
    shownTheme = themeIndex;
    ChangeShownModel(charType, themeIndex);
}

// A cached model keeps its place and only changes its look, then its idle animations start again.
// Without one, ActivateModel builds it and Perform starts them.
void UIModelController::ChangeShownModel(CharacterType charType, int themeIndex) {
    if (_cachedActiveModel) {
        Dress(*_cachedActiveModel, charType, themeIndex);
        _cachedActiveModel->StartIdleAnimations();
    } else {
        ActivateModel(charType, themeIndex, ModelScreen::Character);
    }
}

void UIModelController::ActivateHelmetModel() {
    shownCharacter = PlayersCharacter();
    shownTheme = PlayerInfo::Instance().currentThemeIndex();
    ActivateModel(shownCharacter, shownTheme, ModelScreen::Helms);
    OnChangedCurrentlyShownHelmet.Raise();
}

void UIModelController::ShowHelmetMenuModel(Helmets::HelmType currentHelmShown, bool updateAnimation,
                                            HelmAbility helmAbility) {
    shownHelmet = currentHelmShown;
    HelmetModelPreviewFactory::Instance()->ChangeHelmet(shownHelmet, _cachedActiveModel->GetHelmetRoot(),
                                                        *_cachedActiveModel->GetAnimation(), updateAnimation,
                                                        helmAbility);
    OnChangedCurrentlyShownHelmet.Raise();
}

void UIModelController::ActivateGameOverModel() {
    ActivateModel(PlayersCharacter(), PlayerInfo::Instance().currentThemeIndex(), ModelScreen::GameOver);
}

Ref<Node> UIModelController::ShowCharacterInCelebration(CharacterType charType, int themeIndex, ModelScreen screen) {
    return ActivateModel(charType, themeIndex, screen, /*inCelebration=*/true);
}

Ref<Node> UIModelController::ActivateCelebrationHelmWithStripes(Helmets::HelmType helmType, ModelScreen screen) {
    // Stored before the model is built, because Perform reads it to choose the helmet for a helmet
    // unlock.
    currentCelebrateHelmType = helmType;
    // A high score shows the character in play; other screens use the one last shown in the menus,
    // which need not be selected.
    const CharacterType character = screen == ModelScreen::CelebrationHighScore ? PlayersCharacter() : shownCharacter;
    return ShowCharacterInCelebration(character, PlayerInfo::Instance().currentThemeIndex(), screen);
}

void UIModelController::DeactivateCelebrationPopupModels() {
    // The stance and clip loops are stopped at once; left alone, they would notice the lost model
    // only after their current wait.
    StopAllRoutines();
    ClearTutorialPopup();
}

void UIModelController::ClearModels() {
    // Forgotten first, so that the next menu call builds a new model and does not dress one under
    // destruction.
    _cachedActiveModel = nullptr;
    for (const Ref<Node>& anchor : {CharacterAnchor, GameOverAnchor, TutorialPopupAnchor, CelebrationPopupAnchor}) {
        anchor->DestroyChildren();
    }
}

void UIModelController::ClearTutorialPopup() { TutorialPopupAnchor->DestroyChildren(); }

void UIModelController::SelectCharacterForPlay(CharacterType characterType, int themeIndex) {
    PlayerInfo::Instance().setCurrentCharacter(characterType);
    PlayerInfo::Instance().setCurrentThemeIndex(themeIndex);
    // During a run the runner changes its look at once from the profile, so both values must be
    // stored before this.
    if (const Ref<Game> game = Game::Instance()) game->character->characterModel->ChangeCharacterOfPlayByPlayerInfo();
    OnChangedCurrentlyShownCharacter.Raise();
}

void UIModelController::SelectThemeForCurrentCharacterModel(int themeIndex) {
    shownTheme = themeIndex;
    SelectCharacterForPlay(shownCharacter, themeIndex);
}

void UIModelController::SelectCurrentHelmShown(Helmets::HelmType currentlyShownHelm) {
    PlayerInfo::Instance().setCurrentHelmet(currentlyShownHelm);
    OnChangedCurrentlyShownHelmet.Raise();
}

Ref<Node> UIModelController::ActivateModel(CharacterType character, int themeIndex, ModelScreen screen,
                                           bool inCelebration) {
    // A celebration skips this, so the menu's model is still there when the popup closes.
    if (_cachedActiveModel && !inCelebration) ClearModels();
    const auto placement = std::ranges::find(kPlacements, screen, &Placement::screen);
    // Checked after the clearing, so a screen without a row, such as GameOver, still empties the
    // stage of a menu model.
    if (placement == std::end(kPlacements)) return {};

    const Ref<Node> anchor = this->*placement->anchor;
    Node& node = Mount(*ModelTemplate, anchor, placement->scale);
    Take(node, placement->stance);
    CharacterModel& model = *node.Get<CharacterModel>();
    Dress(model, character, themeIndex);
    // Celebration models are not cached, so later menu calls do not dress them.
    if (placement->anchor == kMenu) _cachedActiveModel = model;
    Perform(model, screen);
    // Comes after Perform so that a helmet put under the model gets the anchor's layer as well.
    node.SetLayerRecursively(anchor->layer());
    return node;
}

void UIModelController::Perform(CharacterModel& model, ModelScreen screen) {
    switch (screen) {
        case ModelScreen::Character: return model.StartIdleAnimations();
        case ModelScreen::CelebrationCharacterUnlock: model.StartIdleAnimations(); [[fallthrough]];
        case ModelScreen::CelebrationTopRun: _isCelebrationCharacterScreen = true; return;
        case ModelScreen::CelebrationHelmUnlock:
            HelmetModelPreviewFactory::Instance()->ChangeHelmet(currentCelebrateHelmType, model.GetHelmetRoot(),
                                                                *model.GetAnimation(), true, HelmAbility::None);
            // Set before the routine starts, since the routine reads it to pick the riding
            // stances.
            _isCelebrationCharacterScreen = false;
            StartRoutine(AnimateUnlockBackground(model.node()));
            return;
        case ModelScreen::CelebrationHighScore:
            _isCelebrationCharacterScreen = false;
            StartRoutine(AnimateRunningCharacterForBragCelebration(model));
            return;
        default: return;
    }
}

// The first stance replaces the one from the placement table. The index runs 0, 1, 2, 0, so a full
// round takes 3 times 2.5, or 7.5 seconds. The loop ends by itself once the model is gone.
Routine UIModelController::AnimateUnlockBackground(Ref<Node> model) {
    for (int index = 0; model; index = (index + 1) % kUnlockStanceCount) {
        Take(*model, (_isCelebrationCharacterScreen ? kBareStances : kRidingStances)[index]);
        co_await Seconds{kUnlockStanceTime};
    }
}

Routine UIModelController::AnimateRunningCharacterForBragCelebration(Ref<CharacterModel> model) {
    ClipAsset previous;
    while (model) {
        std::vector<ClipAsset> choices = highScoreClips;
        // Keeps a clip from following itself: with clips A and B the order alternates. A single
        // clip plays once, then leaves no choice on the second pass, and the loop ends with an
        // error.
        std::erase(choices, previous);
        if (choices.empty()) co_return Log::Error("Bragging takes at least two clips");
        previous = choices[Random::Range(0, static_cast<int>(choices.size()))];
        model->GetAnimation()->AddClip(previous);
        model->GetAnimation()->Play(previous->name());
        co_await Seconds{previous->length()};
    }
}
