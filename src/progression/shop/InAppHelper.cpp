/*
 * Passes its authored sound to the purchase manager on start, which also creates that manager if
 * there is none yet.
 */
#include "progression/shop/InAppHelper.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Type.h"
#include "progression/shop/InAppManager.h"

using namespace engine;

ENGINE_COMPONENT(InAppHelper);

void InAppHelper::Describe(Type<InAppHelper>& type) {
    type.Field("purchaseSuccessSound", &InAppHelper::purchaseSuccessSound);
}

void InAppHelper::Created() {
    // The first helper stays the current one, though a later one still passes on its sound.
    if (!*current) current = this;
}

void InAppHelper::Started() { InAppManager::instance()->purchaseSuccessSound = purchaseSuccessSound; }
