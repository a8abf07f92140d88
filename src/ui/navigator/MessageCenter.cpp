/*
 * Keeps track of the node from which button messages are broadcast down the tree. The component
 * registers itself when created, and a request before that falls back to a search of the scene.
 */
#include "ui/navigator/MessageCenter.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(MessageCenter);

namespace {

ClassWide<Ref<MessageCenter>> instance;

}  // namespace

Ref<MessageCenter> MessageCenter::Instance() {
    if (!IsInstanced()) {
        Log::Info("Instance requested before being instantiated");
        instance = Scene::FindFirst<MessageCenter>();
        if (!IsInstanced()) Log::Error("MessageCenter not found in the scene.");
    }
    return *instance;
}

bool MessageCenter::IsInstanced() { return static_cast<bool>(*instance); }

void MessageCenter::Deliver(std::string_view message, Node& sender, Ref<Node>& target) {
    // `target` is the caller's own field, so the centre's node stays in it for later sends. If no
    // centre is found, the message is dropped.
    if (!target && Instance()) target = Instance()->node();
    if (target) target->Broadcast(message, Ref<Node>(sender));
}

void MessageCenter::Created() { *instance = this; }
