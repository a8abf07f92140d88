#pragma once

#include <map>

#include "presentation/model/CharacterCustomization.h"
#include "presentation/model/CharacterModel.h"

/// The lighter body that stands in the character screen's list.
class CharacterModelSample final : public ICharacterModel {
public:
    static void Describe(engine::Type<CharacterModelSample>& type);

    engine::Ref<engine::Node> BoneHead() const override { return _boneHead; }
    engine::Ref<engine::Node> BoneHelmet() const override { return _boneHelmet; }
    engine::Ref<engine::Node> BoneRightHand() const override { return _boneRightHand; }

    /// Named by the members of `Characters::CharacterType`.
    std::vector<CharacterCustomization::CustomControl> Customs;

private:
    void Created() override;
    void CheckContent() const override { CharacterCustomization::CheckAgainstTables(Customs); }

    engine::Ref<engine::Node> _boneHead;
    engine::Ref<engine::Node> _boneRightHand;
    engine::Ref<engine::Node> _boneHelmet;
};

/// Keeps one sample for each character.
class CharacterModelSampleFactory final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterModelSampleFactory>& type);
    static engine::Ref<CharacterModelSampleFactory> Instance();

    /// That character's sample, dressed anew in outfit `version`. Placing it is for the caller.
    engine::Ref<engine::Node> BuildCharacter(const std::string& name, int version);
    engine::Ref<engine::Node> GetCharacterModelSample(const std::string& name, int version) {
        return BuildCharacter(name, version);
    }

private:
    engine::Ref<engine::Node> characterModelSampleTemplate;
    std::map<std::string, engine::Ref<engine::Node>> CMSamples;
};
