// The character screen's strip of small models.
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "presentation/model/CharacterModelSample.h"
#include "progression/characters/CharacterScreenManager.h"
#include "screens/characters/CharacterScreen.h"
#include "ui/widgets/CenterOnChild.h"

using namespace engine;

namespace {

constexpr double kCenteredScale = 10;
constexpr double kAsideScale = 7;
constexpr Vec3 kFacingThePlayer{0, 180, 0};
constexpr auto kStandIn = Characters::CharacterType::otto;

/// The factory keeps one model for each character, so asking again dresses the same one anew.
Ref<Node> Sample(Characters::CharacterType charType, int outfit) {
    return CharacterModelSampleFactory::Instance()->BuildCharacter(std::string(NameOf(charType)), outfit);
}

}  // namespace

void CharacterScreen::InitScrollWithCharacterModels() {
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    manager.InitCharacters();
    // The order of this list becomes the slot order, on which _characterList, characterModels and
    // the carousel have to agree.
    for (const auto& [charType, record] : manager.GetCharacterList()) AddCharacterModel(charType);
    carousel.LayOut();
    overlayParent->SetLayerRecursively(LayerNamed("2DOVERLAY"));
    CenterScrollOnCharacterType(manager.currenCharacterShown());
    ScaleScrollModels();
}

void CharacterScreen::AddCharacterModel(CharacterType charType) {
    Ref<Node> model =
        Sample(charType, CharacterScreenManager::Instance().GetLastSelectedThemeForCharacterType(charType));
    if (!model) {
        Log::Error("Character Screen: GetCharacterModelPreview for character {} has failed. Creating default model.",
                   NameOf(charType));
        model = Sample(kStandIn, 0);
    }
    // The size before AddSlot is the number of the new slot: the third character gets index 2 and
    // stands two cell widths along.
    const int index = carousel.size();
    model->setName(Carousel::Numbered(index, NameOf(charType)));
    model->SetParent(characterAnchor, Keep::Local);
    model->setLocalPosition({carousel.cellWidth() * index, 0, Carousel::kModelDepth});
    model->setLocalEuler(kFacingThePlayer);
    characterModels.push_back(model);
    _characterList.push_back(charType);
    carousel.AddSlot(NameOf(charType));
}

void CharacterScreen::ScaleScrollModels() {
    // Called from Step as well, so the sizes keep up with the strip while it scrolls.
    for (int i = 0; i < std::ssize(characterModels); ++i) {
        characterModels[i]->setLocalScale(
            carousel.ScaleOf(i, std::abs(carousel.scrolled()), kCenteredScale, kAsideScale));
    }
}

/// The last slot for a character that has none.
int CharacterScreen::SlotOf(CharacterType charType) const {
    // A character not found gives the length of the list, which equals the number of slots and so
    // fails the test below. With no slots at all the result is -1.
    const int index = static_cast<int>(std::ranges::find(_characterList, charType) - _characterList.begin());
    if (index < carousel.size()) return index;
    Log::Warning("CharacterScreen: Index of character: {} - is bigger or equal than character indices count: {}", index,
                 carousel.size());
    return carousel.size() - 1;
}

void CharacterScreen::CenterScrollOnCharacterType(CharacterType charType) {
    const int index = SlotOf(charType);
    // With a slot already selected the strip is not moved, and the shown character is displayed
    // again in its shown outfit. The jump below is for a carousel that has no selection yet.
    if (carousel.selectedIndex()) {
        CharacterScreenManager& manager = CharacterScreenManager::Instance();
        return ChangeCurrentCharacterShow(manager.currenCharacterShown(), manager.currentCThemeShownIndex());
    }
    carousel.JumpTo(index);
    carousel.centerer().Recenter();
}

void CharacterScreen::RefreshCharacterModelInScrollList(CharacterType ctype, int themeIndex) {
    // The result can be dropped: the factory returns the model that already stands in the strip,
    // now in the new outfit. The test avoids asking for a character that is not in the strip.
    if (std::ranges::count(_characterList, ctype) > 0) Sample(ctype, themeIndex);
}

void CharacterScreen::RefreshCharacterList() {
    // The order of the tests matters. DetectChangeInCharacterList uses up the request, so it must
    // not be asked while the models are hidden; the request then waits until they are back.
    if (!_charactersEnabled || !DetectChangeInCharacterList()) return;
    ClearArraysAndDestroyCachedObjects();
    InitScrollWithCharacterModels();
}

bool CharacterScreen::DetectChangeInCharacterList() { return std::exchange(*forceRefreshOnCharacterScreen, false); }

void CharacterScreen::ClearArraysAndDestroyCachedObjects() {
    characterAnchor->DestroyChildren();
    // The lists go together with the nodes they refer to, since InitScrollWithCharacterModels
    // appends and would otherwise number the new slots after the old ones.
    characterModels.clear();
    _characterList.clear();
    // The overlay moves with the strip, so it returns to the start along with it.
    overlayParent->setLocalPosition(kZero);
    characterAnchor->SetActive(true);
    carousel.Clear();
}

void CharacterScreen::ChangePositionOnYAxis(Node& object, double newYPosition) {
    Vec3 position = object.localPosition();
    position.y = newYPosition;
    object.setLocalPosition(position);
}
