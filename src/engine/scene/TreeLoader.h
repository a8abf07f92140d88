#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/TypeInfo.h"

namespace engine {

/// Makes node trees, from baked JSON or from other trees. No hook runs until the scene takes the tree in.
/// Faults are thrown with the place that the JSON gives under "at", or else the resource's name.
class TreeLoader {
public:
    /// `tree` must outlive the loader.
    TreeLoader(const Json& tree, std::string_view resource) : tree(tree), resource(resource) {}

    /// Makes the nodes and their components, with default fields.
    std::unique_ptr<Node> Build();
    /// Reads the fields of the components up to that share of them all. References can now reach any node.
    void ReadFields(double share = 1);
    /// Has every component check its content.
    void Check() const;

    static std::unique_ptr<Node> Copy(const Node& original);

private:
    struct Pending {
        Component* component;
        Reader source;
    };

    void Build(Node& node, const Reader& source);
    void At(const Reader& source, const std::function<void()>& work) const;
    static void CopyInto(Node& copy, const Node& original, CloneMap& copies, std::vector<Component*>& components);

    const Json& tree;
    std::string resource;
    std::vector<Pending> pending;
    std::size_t read = 0;
};

}  // namespace engine
