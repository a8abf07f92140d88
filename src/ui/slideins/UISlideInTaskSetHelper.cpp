#include "ui/slideins/UISlideInTaskSetHelper.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(UISlideInTaskSetHelper);
