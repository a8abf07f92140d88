#pragma once

#include <map>
#include <string>

#include "bake/common/Baker.h"
#include "bake/common/Yaml.h"
#include "engine/core/JsonFwd.h"

namespace bake {

/// Turns authored node trees, with their templates, repeats and overrides, into the plain trees that the game loads.
/// Nodes and components carry the place where they were written under "at".
class TreeExpander {
public:
    /// Takes in the templates and resources of every scene, track and screen file.
    void ReadContent(const Job& job);

    const std::map<std::string, Yaml>& resources() const { return resourceSources; }
    engine::Json Expand(const Yaml& source) const;

private:
    void Apply(engine::Json& node, const Yaml& source, int depth) const;
    void Use(engine::Json& node, const Yaml& name, const Yaml& arguments, int depth) const;
    void AddChildren(engine::Json& parent, const Yaml& source, int depth) const;
    void AddRepeated(engine::Json& parent, const Yaml& source, int depth) const;

    std::map<std::string, Yaml> templates;
    std::map<std::string, Yaml> resourceSources;
};

/// A value as JSON. A scalar becomes a number only where its text would survive the trip.
engine::Json ToJson(const Yaml& value);

}  // namespace bake
