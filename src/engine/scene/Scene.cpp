/*
 * Holds the process-wide tree of nodes and fills it with new nodes, copies and loaded assets. New
 * trees are built detached and join through Place, which adopts them and then updates their
 * activity. Templates sit on a separate inactive shelf and are kept by resource name, so each is
 * read once while it stays loaded. Background loads are queued routines, and ContinueLoading takes
 * one step of the oldest.
 */
#include "engine/scene/Scene.h"

#include <malloc.h>

#include <map>

#include "engine/core/Json.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TreeLoader.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

std::string FileOf(std::string_view resource) { return fmt::format("{}.json", resource); }

Json ReadTree(std::string_view resource) {
    std::optional<Json> tree = ParseJson(Assets::Read(FileOf(resource)));
    if (!tree || !tree->is_object()) throw Error("The asset \"{}\" is malformed", FileOf(resource));
    return std::move(*tree);
}

// Matches whole names from the end upwards. For a node "Hand" under "Arm", the end "Arm/Hand"
// leaves "Arm/", whose slash is dropped before the parent is tried with "Arm". "LeftHand" leaves
// "Left" without a slash and fails.
bool PathEndsWith(const Node& node, std::string_view end) {
    if (!end.ends_with(node.name())) return false;
    end.remove_suffix(node.name().size());
    if (end.empty()) return true;
    return end.ends_with('/') && node.parent() && PathEndsWith(*node.parent(), end.substr(0, end.size() - 1));
}

}  // namespace

struct Scene::State {
    State() { root.effectivelyActive = root.isHolder = shelf.isHolder = true; }

    Node root;
    Node shelf;  // Never active: it holds the templates.
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Ref<Node>, std::less<>> templates;
    std::vector<Routine> loads;
};

Node& Scene::root() { return ProcessInstance<State>().root; }

Node& Scene::Place(std::unique_ptr<Node> tree, Ref<Node> parent) {
    Node& node = (parent ? *parent : root()).Adopt(std::move(tree));
    node.UpdateActivity();
    return node;
}

Node& Scene::Create(std::string name, Ref<Node> parent) {
    auto node = std::make_unique<Node>();
    node->setName(std::move(name));
    if (parent) node->setLayer(parent->layer());
    return Place(std::move(node), parent);
}

Node& Scene::Clone(const Node& original, Ref<Node> parent) { return Place(TreeLoader::Copy(original), parent); }

Node& Scene::Clone(const Node& original, Vec3 position, Quat rotation) {
    std::unique_ptr<Node> copy = TreeLoader::Copy(original);
    // Set while the copy is still detached, so hooks run by Place already find it where it
    // belongs.
    copy->setLocalPosition(position);
    copy->setLocalRotation(rotation);
    return Place(std::move(copy), {});
}

Node& Scene::AddChild(Node& parent, const Node& original) {
    std::unique_ptr<Node> copy = TreeLoader::Copy(original);
    copy->setLocalPosition(kZero);
    copy->setLocalRotation(kNoRotation);
    copy->setLocalScale(kOne);
    copy->Search(Inactive::Include, [&](Node& node) {
        // Compares with the original because the copy's own root changes layer during this walk.
        // Nodes on other layers keep theirs, and returning false carries the search on to the end.
        if (node.layer() == original.layer()) node.setLayer(parent.layer());
        return false;
    });
    return Place(std::move(copy), parent);
}

Ref<Node> Scene::Template(std::string_view resource) {
    State& state = ProcessInstance<State>();
    if (const auto loaded = state.templates.find(resource); loaded != state.templates.end()) return loaded->second;
    if (!Assets::Has(FileOf(resource))) return {};

    const Json tree = ReadTree(resource);
    TreeLoader loader{tree, resource};
    Node& node = state.shelf.Adopt(loader.Build());
    state.templates.emplace(resource, node);  // Before its fields are read, since they may refer to it.
    try {
        loader.ReadFields();
    } catch (const Error&) {
        // Forget the half-read template, or the next request would find it and take it as loaded.
        state.templates.erase(std::string(resource));
        node.Destroy();
        throw;
    }
    return node;
}

Node& Scene::Load(std::string_view resource) { return Load(ReadTree(resource), resource); }

Node& Scene::Load(const Json& tree, std::string_view name) {
    TreeLoader loader{tree, name};
    std::unique_ptr<Node> node = loader.Build();
    // Fields are read before the tree joins the scene, so a failure here throws without leaving a
    // partial scene behind.
    loader.ReadFields();
    return Place(std::move(node), {});
}

std::shared_ptr<const SceneLoad> Scene::LoadInBackground(std::string resource) {
    auto load = std::make_shared<SceneLoad>();
    // Nothing is read yet: the routine starts suspended, and its first step comes from
    // ContinueLoading.
    ProcessInstance<State>().loads.push_back(LoadByStages(std::move(resource), load));
    return load;
}

// The parameters are taken by value because they live on in the coroutine after the call returns.
Routine Scene::LoadByStages(std::string resource, std::shared_ptr<SceneLoad> load) {
    constexpr int kSlices = 8;
    const Json tree = ReadTree(resource);
    TreeLoader loader{tree, resource};
    std::unique_ptr<Node> node = loader.Build();
    for (int slice = 1; slice <= kSlices; ++slice) {
        // Progress goes from 1/9 to 8/9 and reaches 1 only once the tree is placed. The whole
        // takes nine steps: the first reads and builds, the next eight each read fields up to a
        // further eighth, and the last of them also places the tree.
        load->progress = slice / (kSlices + 1.0);
        co_await NextFrame{};
        loader.ReadFields(static_cast<double>(slice) / kSlices);
    }
    Place(std::move(node), {});
    *load = {.progress = 1, .done = true};
}

void Scene::ContinueLoading() {
    std::vector<Routine>& loads = ProcessInstance<State>().loads;
    // Loads run one after another, in the order requested. If a step throws, its routine stays at
    // the front but is finished, so the next call drops it.
    if (!loads.empty() && !loads.front().Step()) {
        loads.erase(loads.begin());
        // A load frees its tree and its files' bytes all at once; the system takes back the pages they leave.
        malloc_trim(0);
    }
}

bool Scene::IsLoading() { return !ProcessInstance<State>().loads.empty(); }

Ref<Node> Scene::Find(std::string_view pathEnd) {
    Ref<Node> found;
    root().Search(Inactive::Skip, [&](Node& node) {
        // The search visits the root as well; having no parent, it is left out here. Returning
        // true ends the search at the first match.
        if (node.above && PathEndsWith(node, pathEnd)) found = node;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Node>> Scene::FindAll(std::string_view pathEnd, Inactive inactive) {
    std::vector<Ref<Node>> found;
    root().Search(inactive, [&](Node& node) {
        if (node.above && PathEndsWith(node, pathEnd)) found.push_back(node);
        return false;
    });
    return found;
}

int Scene::CountNodes() {
    // Starts at -1 because the search also counts the root, so an empty scene gives 0.
    int count = -1;
    root().Search(Inactive::Include, [&count](const Node&) { return ++count, false; });
    return count;
}

void Scene::Clear() {
    State& state = ProcessInstance<State>();
    // Drops unfinished loads first, along with the detached trees they hold, so none can be placed
    // later.
    state.loads.clear();
    // All hooks first, so that each still finds the others' objects.
    for (const Ref<Component>& component : state.root.GetAllInChildren<Component>(Inactive::Include)) {
        // A hook may destroy components further down the list, so each reference is checked again
        // when its turn comes.
        if (component) component->Retire();
    }
    state.root.DestroyChildren();
    state.shelf.DestroyChildren();
    state.templates.clear();
    Scheduler::Instance().FreeDestroyed();
}

}  // namespace engine
