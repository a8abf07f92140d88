#include "screens/pause/PauseScreen.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(PauseScreen);

void PauseScreen::Describe(Type<PauseScreen>& type) { type.Base<UIBaseScreen>(); }
