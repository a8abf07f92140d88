#include "presentation/stage/UIModelController.h"

#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"

using namespace engine;

ENGINE_COMPONENT(UIModelController);

Ref<UIModelController> UIModelController::Instance() { return SceneInstance<UIModelController>(); }

void UIModelController::SelectCharacterForPlay(Characters::CharacterType characterType, int themeIndex) {
    PlayerInfo::Instance().setCurrentCharacter(characterType);
    PlayerInfo::Instance().setCurrentThemeIndex(themeIndex);
}
