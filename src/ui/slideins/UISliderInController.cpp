#include "ui/slideins/UISliderInController.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(UISliderInController);

Ref<UISliderInController> UISliderInController::Instance() { return SceneInstance<UISliderInController>(); }
