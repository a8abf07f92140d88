/*
 * Keeps the scene's tree, in which nodes own their children and components, and spreads activity,
 * messages and destruction through it. Hooks and receivers can change the tree while they run, so
 * the code gathers references first, then calls, testing each reference before use. A change of
 * flag or parent goes through UpdateActivity, which settles the flags of the whole branch before
 * it runs any hook. Destroyed objects are taken out of their lists and handed to the Scheduler.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

/// Takes `item` out of the list that owns it.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // The item must be in the list, as the result is used without a check for end().
    const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*place);
    list.erase(place);
    return extracted;
}

bool Deliver(const std::vector<Ref<Component>>& receivers, std::string_view message, const Argument& argument) {
    bool received = false;
    for (const Ref<Component>& receiver : receivers) {
        // Tested anew for each one, as an earlier receiver may have destroyed it or deactivated
        // its node.
        if (receiver && receiver->node().activeInHierarchy()) received |= receiver->Receive(message, argument);
    }
    return received;
}

}  // namespace

std::string Node::path() const { return parent() ? above->path() + "/" + nodeName : nodeName; }

void Node::SetLayerRecursively(int layer) {
    nodeLayer = layer;
    for (const std::unique_ptr<Node>& next : childNodes) next->SetLayerRecursively(layer);
}

void Node::SetActive(bool isActive) {
    active = isActive;
    UpdateActivity();
}

void Node::UpdateActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    const auto order = [](const Ref<Component>& component) { return component->typeInfo().order; };
    // The sort is stable, so components of equal order stay as the tree gave them, parents before
    // children: orders 5, 0, 5 become 0, 5, 5 with the two fives in their old sequence.
    if (!std::ranges::is_sorted(affected, {}, order)) std::ranges::stable_sort(affected, {}, order);
    for (const Ref<Component>& component : affected) {
        if (component) component->Reconcile();
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool shouldBeActive = active && above && above->effectivelyActive;
    // A node whose effective state stays the same can't change that of its descendants, so the
    // whole branch is skipped.
    if (std::exchange(effectivelyActive, shouldBeActive) == shouldBeActive) return;
    for (const std::unique_ptr<Component>& component : components) {
        if (!shouldBeActive) component->StopAllRoutines();
        affected.push_back(*component);
    }
    for (const std::unique_ptr<Node>& next : childNodes) next->SpreadActivity(affected);
}

void Node::Destroy() {
    if (!alive() || std::exchange(dying, true)) return;
    // Every hook runs while the whole branch can still be reached.
    for (const Ref<Component>& component : GetAllInChildren<Component>(Inactive::Include)) {
        if (component) component->Retire();
    }
    if (!alive()) return;  // A hook destroyed an ancestor.
    // The visitor answers false throughout, so that the search reaches the whole branch. Activity
    // is cleared directly, since Retire has already run the hooks.
    Search(Inactive::Include, [](Node& node) {
        for (const std::unique_ptr<Component>& component : node.components) component->Expire();
        node.effectivelyActive = false;
        node.Expire();
        return false;
    });
    Scheduler::Instance().Bury(Detach());
}

void Node::DestroyChildren() {
    for (const Ref<Node>& next : children()) {
        if (next) next->Destroy();
    }
}

Ref<Node> Node::parent() const { return above && !above->isHolder ? above : nullptr; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node& next = parent ? *parent : Scene::root();
    if (&next == above || !alive()) return;
    // A node put under its own descendant would own itself and drop out of the tree.
    if (next.IsAtOrUnder(*this)) throw Error("{} can't be put under itself", path());

    // Read before Detach, since world values depend on the old parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    next.Adopt(Detach());
    if (keep == Keep::World) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec3 inherited = next.worldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // An old world scale of 6 under an inherited 2 gives a local 3. Where the inherited
            // scale is 0 no local value could restore it, so the axis keeps what it had.
            if (inherited[axis] != 0) stretch[axis] = oldScale[axis] / inherited[axis];
        }
    }
    UpdateActivity();
}

bool Node::IsAtOrUnder(const Node& ancestor) const {
    return this == &ancestor || (above && above->IsAtOrUnder(ancestor));
}

int Node::siblingIndex() const {
    if (!above) return 0;
    const auto& siblings = above->childNodes;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!above) return;
    auto& siblings = above->childNodes;
    std::unique_ptr<Node> self = Extract(siblings, *this);
    // The node is already out, so childCount() is the last place it can take. Moving A to 2 in A,
    // B, C leaves B, C and inserts at the end: B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, above->childCount()), std::move(self));
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) throw Error("{} has no child number {}", path(), index);
    return *childNodes[index];
}

std::vector<Ref<Node>> Node::children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(childNodes.size());
    for (const std::unique_ptr<Node>& next : childNodes) snapshot.push_back(*next);
    return snapshot;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const std::unique_ptr<Node>& next : childNodes) {
        if (next->nodeName != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *next;
        // A namesake that lacks the rest of the path doesn't end the search; the next child of
        // that name is tried.
        if (const Ref<Node> found = next->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    Ref<Node> found;
    Search(Inactive::Include, [&](Node& node) {
        if (&node != this && node.nodeName == name) found = node;
        return static_cast<bool>(found);
    });
    return found;
}

bool Node::Send(std::string_view message, const Argument& argument) {
    return Deliver(GetAll<Component>(), message, argument);
}

bool Node::Broadcast(std::string_view message, const Argument& argument) {
    return Deliver(GetAllInChildren<Component>(), message, argument);
}

bool Node::SendUpwards(std::string_view message, const Argument& argument) {
    std::vector<Ref<Component>> receivers;
    // All receivers are gathered before the first delivery, nearest node first, so one that moves
    // the node can't change who comes next.
    for (const Node* node = this; node; node = node->above) node->Collect(receivers);
    return Deliver(receivers, message, argument);
}

Component& Node::Add(const std::type_info& type) {
    Component& component = Attach(TypeInfo::Of(type));
    component.Reconcile();
    return component;
}

Component& Node::Attach(const TypeInfo& type) {
    Component& component = *components.emplace_back(type.create());
    component.ownerNode = this;
    component.ownType = &type;
    return component;
}

Node& Node::Adopt(std::unique_ptr<Node> node) {
    node->above = this;
    node->MarkMoved();
    return *childNodes.emplace_back(std::move(node));
}

// The node must have a parent. The caller now owns the whole branch and has to keep it, or it is
// freed at once.
std::unique_ptr<Node> Node::Detach() { return Extract(std::exchange(above, nullptr)->childNodes, *this); }

// Component::Destroy is still running on this component, so ownership passes on instead of ending
// here.
void Node::Release(Component& component) { Scheduler::Instance().Bury(Extract(components, component)); }

}  // namespace engine
