#include "ui/coinbox/CoinBoxSizer.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(CoinBoxSizer);
