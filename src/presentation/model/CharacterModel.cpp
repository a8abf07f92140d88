/*
 * Dresses the player's model and hangs helmets and helmet modules on it. On creation it first
 * settles which character the profile may use, then shows that character's body and keeps it in
 * `currentRender`; the idle methods act on the AvatarAnimations beside that body. The mounted
 * helmet is kept in `currentHelmet` and its modules in lists of their own, and SetNewHelmet()
 * clears both before it mounts another.
 */
#include "presentation/model/CharacterModel.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "presentation/model/AvatarAnimations.h"
#include "presentation/model/CharacterCustomization.h"
#include "presentation/model/Mounting.h"
#include "run/powerups/Helmet.h"

using namespace engine;

namespace {

constexpr double kHelmetScale = 1.2;

Characters::CharacterType PlayersCharacter() { return PlayerInfo::Instance().currentCharacter(); }

/// Also undoes a trial run that was cut short.
void DropUnownedCharacter() {
    PlayerInfo& player = PlayerInfo::Instance();
    const Characters::Model* record = Characters::characterData->Find(PlayersCharacter());
    // With a price of 30, 29 symbols give the character up and 30 keep it. A character without a
    // record is left alone here and logged when the model is changed.
    if (!record || player.GetCollectedSymbols(PlayersCharacter()) >= record->Price) return;
    player.setCurrentCharacter(Characters::CharacterType::clown);
    // The index counted the outfits of the character given up, so it cannot be carried over.
    player.setCurrentThemeIndex(0);
}

}  // namespace

ENGINE_COMPONENT(CharacterModel);

void CharacterModel::Describe(Type<CharacterModel>& type) {
    type.Field("currentRender", &CharacterModel::currentRender)
        .Field("characterAnimation", &CharacterModel::characterAnimation)
        .Field("meshHelmet", &CharacterModel::meshHelmet)
        .Field("meshCoinMagnet", &CharacterModel::meshCoinMagnet)
        .Field("meshFlypack", &CharacterModel::meshFlypack)
        .Field("meshSuperShoes", &CharacterModel::meshSuperShoes)
        .Field("meshBlobShadow", &CharacterModel::meshBlobShadow)
        .Field("shadow", &CharacterModel::shadow)
        .Field("shoulderTransform", &CharacterModel::shoulderTransform)
        .Field("flypackCloudPositionL", &CharacterModel::flypackCloudPositionL)
        .Field("flypackCloudPositionR", &CharacterModel::flypackCloudPositionR)
        .Field("flypackThrusters", &CharacterModel::flypackThrusters)
        .Field("springjumpCloudPosition", &CharacterModel::springjumpCloudPosition)
        .Field("hip", &CharacterModel::hip)
        .Field("leftFoot", &CharacterModel::leftFoot)
        .Field("rightFoot", &CharacterModel::rightFoot)
        .Field("headJoint", &CharacterModel::headJoint)
        .Field("rightHand", &CharacterModel::rightHand);
}

void CharacterModel::Created() {
    // Must come first, since the next call reads the character and outfit from the profile.
    DropUnownedCharacter();
    ChangeCharacterOfPlayByPlayerInfo();
}

Ref<ClipPlayer> CharacterModel::GetAnimation() const { return node().GetInChildren<ClipPlayer>(); }

void CharacterModel::ChangeCharacterModel(const std::string& name, int themeIndex) {
    // Must run before `currentRender` changes, as idles() looks on that body; later it would reach
    // the new body's idles instead. They are not restarted here, so a caller that wants them has
    // to start them.
    StopIdleAnimations();
    // An unknown name gives no body, and `currentRender` keeps the former one.
    if (const auto body = node().Get<CharacterCustomization>()->Customize(name, themeIndex)) currentRender = body;
}

void CharacterModel::ChangeCharacterOfPlayByPlayerInfo() {
    const Characters::Model* record = Characters::characterData->Find(PlayersCharacter());
    if (!record) return Log::Error("There is no character \"{}\"", NameOf(PlayersCharacter()));
    ChangeCharacterModel(record->modelName, PlayerInfo::Instance().currentThemeIndex());
}

void CharacterModel::HideAllPowerups() {
    for (const Ref<Renderer>& worn : {meshFlypack, meshCoinMagnet, meshSuperShoes}) worn->SetEnabled(false);
}

void CharacterModel::HideBlobShadow() { meshBlobShadow->SetEnabled(false); }

Ref<AvatarAnimations> CharacterModel::idles() const {
    // Gives null without a body, or when the body has no idles, and the start and stop methods
    // below then do nothing.
    return currentRender ? currentRender->node().Get<AvatarAnimations>() : nullptr;
}

void CharacterModel::StartIdleAnimations() {
    if (idles()) idles()->StartIdleAnimations();
}

void CharacterModel::StartIdlePopupAnimations() {
    if (idles()) idles()->StartIdlePopupAnimations();
}

void CharacterModel::StopIdleAnimations() {
    if (idles()) idles()->StopIdleAnimations();
}

Ref<Node> CharacterModel::AddHelmetModel() {
    return currentHelmet = Mount(*Helmet::Instance()->GetHelmet(), meshHelmet, kHelmetScale);
}

Ref<Node> CharacterModel::SetNewHelmet(Ref<Node> root, const Node& newHelm, const std::string& helmName) {
    if (currentHelmet) currentHelmet->Destroy();
    // The modules were added for the old helmet, so they go with it.
    DeleteHelmModels();
    currentHelmet = Mount(newHelm, root, kHelmetScale);
    currentHelmet->setName(helmName);
    MoveToMenuLayer(*currentHelmet);
    return currentHelmet;
}

void CharacterModel::AddModuleHelmetModel(Ref<Node> model, bool isMenu, Ref<Node> parent) {
    if (!model) return;
    Node& module = Mount(*model, parent);
    currentModuleHelmModels.push_back(module);
    // Renderers are listed apart from the nodes for effects that repaint the modules, as
    // TeleportPreview does.
    currentModuleHelmModelsRenderes.push_back(module.GetInChildren<Renderer>());
    if (isMenu) MoveToMenuLayer(module);
}

void CharacterModel::AddModuleHelmetMenuFX(Ref<Node> model, Ref<Node> parent) {
    // Listed for removal only; without a renderer entry, TeleportPreview does not repaint it.
    if (model) currentModuleHelmModels.push_back(Mount(*model, parent));
}

void CharacterModel::DeleteHelmModels() {
    for (const Ref<Node>& module : std::exchange(currentModuleHelmModels, {})) {
        // A module may be gone already, for instance when the node it hung on was destroyed.
        if (module) module->Destroy();
    }
    currentModuleHelmModelsRenderes.clear();
}
