#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ClassWide.h"
#include "engine/core/JsonFwd.h"
#include "engine/scene/Node.h"

namespace engine {

/// A scene that is being added over several frames.
struct SceneLoad {
    double progress = 0;
    bool done = false;
};

/// The one tree of nodes. Scenes are only ever added to it, so everything outlives a load.
class Scene {
public:
    /// An empty node at its parent's origin, on its parent's layer.
    static Node& Create(std::string name, Ref<Node> parent = {});

    /// Copies a node, its descendants and their described fields; references among them point into the copy. The copy
    /// is named "...(Clone)" and has the original's local placement. If it is active in the hierarchy, its creation and
    /// enabling hooks run before this returns.
    static Node& Clone(const Node& original, Ref<Node> parent = {});
    static Node& Clone(const Node& original, Vec3 position, Quat rotation);
    /// A clone at the parent's origin, unturned, with unit scale. All that shares its root's layer takes the parent's.
    static Node& AddChild(Node& parent, const Node& original);

    /// A baked tree to clone, loaded on first use: its fields can be read, but it is never created.
    /// Empty when there is no such resource; throws when it is malformed.
    static Ref<Node> Template(std::string_view resource);

    /// Adds a baked scene at once. Throws when it is missing or malformed.
    static Node& Load(std::string_view resource);
    /// Adds a tree in the baked form; `name` is what complaints call it.
    static Node& Load(const Json& tree, std::string_view name);
    /// Adds a baked scene over the next frames; a failure is thrown from `Engine::Step`.
    static std::shared_ptr<const SceneLoad> LoadInBackground(std::string resource);

    /// The first active node of that name, or whose path ends that way.
    static Ref<Node> Find(std::string_view pathEnd);
    static std::vector<Ref<Node>> FindAll(std::string_view pathEnd, Inactive inactive = Inactive::Skip);

    /// In tree order, created or not, switched on or not.
    template <class T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
        return root().GetInChildren<T>(inactive);
    }

    /// Holds the top-level nodes.
    static Node& root();
    static int CountNodes();

    static void ContinueLoading();
    /// Whether a background load is under way.
    static bool IsLoading();
    /// Destroys everything, with its hooks.
    static void Clear();

private:
    friend class TreeLoader;
    struct State;

    static Node& Place(std::unique_ptr<Node> tree, Ref<Node> parent);
    static Routine LoadByStages(std::string resource, std::shared_ptr<SceneLoad> load);
};

/// The scene's `T`, active or not: found on first use and remembered while it lives.
template <class T>
Ref<T> SceneInstance() {
    static Ref<T> cached;
    if (!cached) cached = Scene::FindFirst<T>();
    if (!cached) cached = Scene::FindFirst<T>(Inactive::Include);
    return cached;
}

}  // namespace engine
