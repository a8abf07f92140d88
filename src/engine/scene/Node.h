#pragma once

#include <glm/ext/matrix_double3x3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Rotation, scale and translation in one.
struct Affine {
    glm::dmat3 basis{1};
    Vec3 origin = kZero;

    Vec3 operator*(Vec3 point) const { return basis * point + origin; }
};

/// Whether a search among descendants enters those that are switched off.
enum class Inactive { Skip, Include };

/// What stays as it is when a node gets a new parent.
enum class Keep { World, Local };

/// A named place in the scene's tree, which owns its components and its children. Made by `Scene`.
class Node final : public Object {
public:
    const std::string& name() const { return nodeName; }
    void setName(std::string name) { nodeName = std::move(name); }
    /// The names from the top of the tree down to this node, joined by "/".
    std::string path() const;
    const std::string& tag() const { return nodeTag; }
    void setTag(std::string tag) { nodeTag = std::move(tag); }
    int layer() const { return nodeLayer; }
    void setLayer(int layer) { nodeLayer = layer; }
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return effectivelyActive; }
    /// Sets this node's own flag. The hooks of every descendant that it affects run before it returns.
    void SetActive(bool active);

    /// Destroys it with its components and descendants. References to them are empty at once; their memory lasts to
    /// the frame's end.
    void Destroy();
    void DestroyChildren();

    /// Empty at the top of the tree.
    Ref<Node> parent() const;
    /// An empty parent is the top of the tree. The node becomes the last child.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    bool IsAtOrUnder(const Node& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

    int childCount() const { return static_cast<int>(childNodes.size()); }
    /// Throws for an index out of range.
    Node& child(int index) const;
    /// A snapshot, which is safe to walk while the tree changes.
    std::vector<Ref<Node>> children() const;
    /// By child names joined by "/", active or not.
    Ref<Node> Find(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    Ref<Node> FindDescendant(std::string_view name) const;

    /// Visits this node and its descendants, depth first, until `visit` answers true. The tree must not change.
    template <class Visit>
    bool Search(Inactive inactive, Visit&& visit) const {
        if (visit(const_cast<Node&>(*this))) return true;
        for (const std::unique_ptr<Node>& next : childNodes) {
            if ((next->active || inactive == Inactive::Include) && next->Search(inactive, visit)) return true;
        }
        return false;
    }

    Vec3 localPosition() const { return offset; }
    Quat localRotation() const { return turn; }
    Vec3 localEuler() const { return ToEuler(turn); }
    Vec3 localScale() const { return stretch; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(FromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    const Affine& world() const;
    Vec3 position() const { return world().origin; }
    Quat rotation() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The product of the scales down to this node, which is exact unless an uneven scale has a turned child.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * kForward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point) { setRotation(LookRotation(point - position())); }
    Vec3 ToWorld(Vec3 localPoint) const { return world() * localPoint; }
    /// An axis with no scale gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// On an active node, the new component's creation and enabling hooks run before this returns.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(typeid(T)));
    }

    /// The first component of that class or a subclass.
    template <class T>
    Ref<T> Get() const {
        for (const std::unique_ptr<Component>& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// These search this node first, then depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Search(inactive, [&found](const Node& node) { return static_cast<bool>(found = node.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Search(inactive, [&found](const Node& node) { return node.Collect(found), false; });
        return found;
    }

    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !above ? own : above->GetInParents<T>();
    }

    /// Named messages, delivered at once to components on active nodes: of this node, of it and a snapshot of its
    /// descendants, or of it and its ancestors. Each tells whether there was a receiver.
    bool Send(std::string_view message, const Argument& argument = {});
    bool Broadcast(std::string_view message, const Argument& argument = {});
    bool SendUpwards(std::string_view message, const Argument& argument = {});

private:
    friend class Component;
    friend class Scene;
    friend class TreeLoader;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const std::unique_ptr<Component>& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    Component& Add(const std::type_info& type);
    /// These two only build; no hook runs until `UpdateActivity`.
    Component& Attach(const TypeInfo& type);
    Node& Adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> Detach();
    void Release(Component& component);

    void UpdateActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void MarkMoved();

    std::string nodeName;
    std::string nodeTag;
    int nodeLayer = 0;
    bool active = true;
    bool effectivelyActive = false;
    bool dying = false;
    bool isHolder = false;  // Holds the scene's top-level nodes, and counts as nobody's parent.
    mutable bool worldIsStale = true;

    Vec3 offset = kZero;
    Quat turn = kNoRotation;
    Vec3 stretch = kOne;
    mutable Affine worldCache;

    Node* above = nullptr;
    std::vector<std::unique_ptr<Node>> childNodes;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
