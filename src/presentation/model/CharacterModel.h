#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine
class AvatarAnimations;

/// The bones that things are hung on.
class ICharacterModel : public engine::Component {
public:
    virtual engine::Ref<engine::Node> BoneHead() const = 0;
    virtual engine::Ref<engine::Node> BoneHelmet() const = 0;
    virtual engine::Ref<engine::Node> BoneRightHand() const = 0;
};

/// The root of a character's body, in a run or in a menu. It is dressed as the player's character when created.
class CharacterModel final : public ICharacterModel {
public:
    static void Describe(engine::Type<CharacterModel>& type);

    engine::Ref<engine::Node> BoneHead() const override { return headJoint; }
    engine::Ref<engine::Node> BoneHelmet() const override { return meshHelmet; }
    engine::Ref<engine::Node> BoneRightHand() const override { return rightHand; }
    engine::Ref<engine::Node> GetHelmetRoot() const { return meshHelmet; }
    engine::Ref<engine::ClipPlayer> GetAnimation() const;

    /// By the character's model name. The idles stop; it is for the caller to start them again.
    void ChangeCharacterModel(const std::string& name, int themeIndex);
    void ChangeCharacterOfPlayByPlayerInfo();
    void HideAllPowerups();
    void HideBlobShadow();

    void StartIdleAnimations();
    void StartIdlePopupAnimations();
    void StopIdleAnimations();

    /// Mounts the equipped helmet for a run. The one before it is for the runner's presentation to destroy.
    engine::Ref<engine::Node> AddHelmetModel();
    /// Replaces the helmet and its modules, in a menu.
    engine::Ref<engine::Node> SetNewHelmet(engine::Ref<engine::Node> root, const engine::Node& newHelm,
                                           const std::string& helmName);
    /// With no model, these two do nothing.
    void AddModuleHelmetModel(engine::Ref<engine::Node> model, bool isMenu, engine::Ref<engine::Node> parent);
    void AddModuleHelmetMenuFX(engine::Ref<engine::Node> model, engine::Ref<engine::Node> parent);
    void DeleteHelmModels();

    /// The body that is showing.
    engine::Ref<engine::SkinnedMeshRenderer> currentRender;
    engine::Ref<engine::ClipPlayer> characterAnimation;
    engine::Ref<engine::Renderer> meshCoinMagnet;
    engine::Ref<engine::Renderer> meshFlypack;
    /// The shadow of the menus, and that of the run.
    engine::Ref<engine::Renderer> meshBlobShadow;
    engine::Ref<engine::Renderer> shadow;
    /// Shown while the super shoes are on.
    engine::Ref<engine::Renderer> meshSuperShoes;

    engine::Ref<engine::Node> shoulderTransform;
    engine::Ref<engine::Node> flypackCloudPositionL;
    engine::Ref<engine::Node> flypackCloudPositionR;
    std::vector<engine::Ref<engine::Node>> flypackThrusters;
    engine::Ref<engine::Node> springjumpCloudPosition;
    engine::Ref<engine::Node> hip;
    engine::Ref<engine::Node> leftFoot;
    engine::Ref<engine::Node> rightFoot;

    engine::Ref<engine::Node> currentHelmet;
    std::vector<engine::Ref<engine::Node>> currentModuleHelmModels;
    /// The first renderer of each module; menu effects add none.
    std::vector<engine::Ref<engine::Renderer>> currentModuleHelmModelsRenderes;

private:
    void Created() override;
    engine::Ref<AvatarAnimations> idles() const;

    engine::Ref<engine::Node> meshHelmet;
    engine::Ref<engine::Node> headJoint;
    engine::Ref<engine::Node> rightHand;
};
