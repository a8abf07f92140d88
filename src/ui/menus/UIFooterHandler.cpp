#include "ui/menus/UIFooterHandler.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(UIFooterHandler);
