/*
 * Builds node trees in passes, so that references may point forward. For JSON, `Build` makes all
 * nodes and queues their components in `pending`, then `ReadFields` fills these in and `Check`
 * goes over the same queue. `Copy` likewise clones the whole tree before it redirects the
 * references within it.
 */
#include "engine/scene/TreeLoader.h"

namespace engine {

std::unique_ptr<Node> TreeLoader::Build() {
    auto node = std::make_unique<Node>();
    Build(*node, Reader{tree});
    return node;
}

void TreeLoader::Build(Node& node, const Reader& source) {
    At(source, [&] {
        if (const Reader name = source["name"]; name.present()) node.nodeName = name.Text();
        if (const Reader tag = source["tag"]; tag.present()) node.nodeTag = tag.Text();
        if (const Reader layer = source["layer"]; layer.present()) node.nodeLayer = layer.Layer();
        if (const Reader active = source["active"]; active.present()) node.active = active.Flag();
        if (const Reader position = source["position"]; position.present()) node.offset = position.Vector3();
        if (const Reader rotation = source["rotation"]; rotation.present()) node.turn = FromEuler(rotation.Vector3());
        if (const Reader scale = source["scale"]; scale.present()) node.stretch = scale.Vector3();
    });
    for (const Reader& component : source["components"].Items()) {
        // An unknown or ambiguous type name throws here, already with the component's place.
        At(component, [&] { pending.push_back({&node.Attach(TypeInfo::Named(component["type"].Text())), component}); });
    }
    // Children are built outside `At`, so a fault gets the place of its own node and not those of
    // all its ancestors too.
    for (const Reader& child : source["children"].Items()) {
        Node& next = node.Adopt(std::make_unique<Node>());
        // Set before the child's own JSON is read, so that the parent's layer is a default that
        // "layer" can override.
        next.nodeLayer = node.nodeLayer;
        Build(next, child);
    }
}

void TreeLoader::ReadFields(double share) {
    for (; static_cast<double>(read) < share * static_cast<double>(pending.size()); ++read) {
        Component& component = *pending[read].component;
        const Reader fields = pending[read].source["fields"].From(component.node());
        At(pending[read].source, [&] {
            for (const std::string& key : fields.Keys()) {
                // This key sets the component's own switch and isn't looked up among the described
                // fields.
                if (key == "enabled") {
                    component.switchedOn = fields[key].Flag();
                } else {
                    component.typeInfo().ReadField(&component, key, fields[key]);
                }
            }
        });
    }
}

void TreeLoader::Check() const {
    for (const Pending& entry : pending) At(entry.source, [&entry] { entry.component->CheckContent(); });
}

void TreeLoader::At(const Reader& source, const std::function<void()>& work) const {
    try {
        work();
    } catch (const std::exception& failure) {
        // Only a map can hold "at", so the kind is tested first.
        const bool placed = source.isMap() && source["at"].present();
        throw Error("{}: {}", placed ? source["at"].Text() : resource, failure.what());
    }
}

std::unique_ptr<Node> TreeLoader::Copy(const Node& original) {
    auto copy = std::make_unique<Node>();
    CloneMap copies;
    std::vector<Component*> components;
    CopyInto(*copy, original, copies, components);
    // Remapping waits until `copies` is complete, as a field may refer to a node or component that
    // is cloned after its owner.
    for (Component* component : components) {
        for (const std::unique_ptr<FieldInfo>& field : component->typeInfo().fields) field->Remap(component, copies);
    }
    copy->nodeName += "(Clone)";
    return copy;
}

// Fills in one node and recurses into its children, noting each original and its copy in `copies`.
void TreeLoader::CopyInto(Node& copy, const Node& original, CloneMap& copies, std::vector<Component*>& components) {
    copies.emplace(&original, &copy);
    copy.nodeName = original.nodeName;
    copy.nodeTag = original.nodeTag;
    copy.nodeLayer = original.nodeLayer;
    copy.active = original.active;
    copy.offset = original.offset;
    copy.turn = original.turn;
    copy.stretch = original.stretch;
    for (const std::unique_ptr<Component>& from : original.components) {
        Component& to = copy.Attach(from->typeInfo());
        to.switchedOn = from->switchedOn;
        // Copied references still hold the original's targets until `Copy` remaps them.
        for (const std::unique_ptr<FieldInfo>& field : from->typeInfo().fields) field->Copy(&to, from.get());
        copies.emplace(from.get(), &to);
        components.push_back(&to);
    }
    for (const std::unique_ptr<Node>& child : original.childNodes) {
        CopyInto(copy.Adopt(std::make_unique<Node>()), *child, copies, components);
    }
}

}  // namespace engine
