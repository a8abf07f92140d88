#include "screens/helmets/HelmScreen.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(HelmScreen);

void HelmScreen::Describe(Type<HelmScreen>& type) { type.Base<UIBaseScreen>(); }
