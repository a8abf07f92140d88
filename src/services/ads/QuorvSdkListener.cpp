/*
 * Finds or makes the scene's listener, and stamps ad events with a reward id on their way to
 * class-wide subscribers.
 */
#include "services/ads/QuorvSdkListener.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(QuorvSdkListener);

Ref<QuorvSdkListener> QuorvSdkListener::Instance() {
    const Ref<QuorvSdkListener> found = SceneInstance<QuorvSdkListener>();
    return found ? found : Scene::Create("QuorvSdkListener").Add<QuorvSdkListener>();
}

void QuorvSdkListener::ExeOnEvent(QuorvSdk::AdEventType curType) {
    // Read when the event arrives, not when the video was requested.
    const int rewardId = QuorvSdk::Instance().RewardCurID;
    Log::Error("recall#####id{}xxxxx{}", rewardId, NameOf(curType));
    OnAdEvent->Raise(curType, rewardId, "");
}
