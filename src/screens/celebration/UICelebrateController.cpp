/*
 * Keeps the first controller created as the instance; later ones change nothing.
 */
#include "screens/celebration/UICelebrateController.h"

#include "engine/scene/Type.h"

ENGINE_COMPONENT(UICelebrateController);

void UICelebrateController::Created() {
    if (!*first) *first = this;
}
