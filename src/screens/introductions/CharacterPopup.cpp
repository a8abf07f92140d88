/*
 * Puts a character's figure on the shared model stage for a popup and takes it away when the popup
 * is disabled. Init must have fetched the stage controller before SetCharacter is called, since
 * that uses it unchecked. The figure hangs under the stage's tutorial anchor, which holds one at a
 * time.
 */
#include "screens/introductions/CharacterPopup.h"

#include "engine/animation/ClipPlayer.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/model/Mounting.h"
#include "presentation/stage/ModelScalers.h"
#include "presentation/stage/UIModelController.h"

using namespace engine;

namespace {

constexpr Vec2 kUsualOffset{35, 23};
constexpr double kDepth = 50;
constexpr Vec3 kUsualRotation{50, 200, 0};

}  // namespace

void CharacterPopup::Init() {
    UIBaseScreen::Init();
    uimodelController = UIModelController::Instance();
}

void CharacterPopup::SetCharacter(Characters::CharacterType character, std::optional<Vec2> offsetFromAnchor,
                                  double scale, const std::optional<Pose>& pose) {
    // Clears the former figure first, so that repeated calls don't pile figures up under the
    // anchor.
    uimodelController->ClearTutorialPopup();
    Node& anchor = *uimodelController->TutorialPopupAnchor;
    Node& figure = Mount(*uimodelController->ModelTemplate, anchor, scale);
    figure.SetLayerRecursively(anchor.layer());
    figure.setLocalPosition({offsetFromAnchor.value_or(kUsualOffset), kDepth});
    // A pose's rotation replaces the usual one and isn't added to it: a pose that leaves it out
    // stands at zero.
    figure.setLocalEuler(pose ? pose->rotationOffset : kUsualRotation);

    CharacterModel& model = *figure.Get<CharacterModel>();
    model.HideBlobShadow();
    model.ChangeCharacterModel(Characters::characterData->At(character).modelName, /*themeIndex=*/0);
    model.HideAllPowerups();
    if (pose) {
        // The clip is played by name, so the animation must know it first.
        model.GetAnimation()->AddClip(pose->clip);
        model.GetAnimation()->Play(pose->clip->name());
    } else {
        model.StartIdlePopupAnimations();
    }
    if (const Ref<CharacterScaler> scaler = anchor.Get<CharacterScaler>()) scaler->lookAtCamera = true;
}

void CharacterPopup::Disabled() {
    // Disabling can come before Init has set the controller, or when the anchor no longer exists.
    if (uimodelController && uimodelController->TutorialPopupAnchor) uimodelController->ClearTutorialPopup();
}
