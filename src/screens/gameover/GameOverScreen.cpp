#include "screens/gameover/GameOverScreen.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(GameOverScreen);

void GameOverScreen::Describe(Type<GameOverScreen>& type) { type.Base<UIBaseScreen>(); }
