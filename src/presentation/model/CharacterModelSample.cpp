/*
 * Builds the bodies for the character list: the factory clones its template once for each name and
 * dresses that same clone again on later calls.
 */
#include "presentation/model/CharacterModelSample.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(CharacterModelSample);
ENGINE_COMPONENT(CharacterModelSampleFactory);

void CharacterModelSample::Describe(Type<CharacterModelSample>& type) {
    type.Field("_boneHead", &CharacterModelSample::_boneHead)
        .Field("_boneRightHand", &CharacterModelSample::_boneRightHand)
        .Field("_boneHelmet", &CharacterModelSample::_boneHelmet)
        .Field("Customs", &CharacterModelSample::Customs);
}

void CharacterModelSample::Created() { node().Get<ClipPlayer>()->PlayDefault(); }

void CharacterModelSampleFactory::Describe(Type<CharacterModelSampleFactory>& type) {
    type.Field("characterModelSampleTemplate", &CharacterModelSampleFactory::characterModelSampleTemplate);
}

Ref<CharacterModelSampleFactory> CharacterModelSampleFactory::Instance() {
    return SceneInstance<CharacterModelSampleFactory>();
}

Ref<Node> CharacterModelSampleFactory::BuildCharacter(const std::string& name, int version) {
    // Indexing the map adds an empty entry for a new name, and as `sample` is a reference, the
    // clone made below is stored there. Asking for one name in versions 0 and 1 gives the same
    // node twice, so the second outfit replaces the first.
    Ref<Node>& sample = CMSamples[name];
    if (!sample) sample = Scene::Clone(*characterModelSampleTemplate);
    CharacterCustomization::Show(sample->Get<CharacterModelSample>()->Customs, name, version);
    return sample;
}
