#include "ui/slideins/UIMessageHelper.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(UIMessageHelper);
