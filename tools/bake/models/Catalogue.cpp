/*
 * Gathers named entries from many files and fills in their parameters. A Catalogue joins one
 * section of all files and looks entries up by name; WithArguments then turns a found entry into a
 * concrete one.
 */
#include "bake/models/Catalogue.h"

namespace bake {

Catalogue::Catalogue(std::span<const Yaml> files, std::string_view section) : section(section) {
    for (const Yaml& file : files) {
        // A file without the section adds nothing. A name may be defined once across all files,
        // and the complaint gives both places.
        for (const Yaml::Member& entry : file[section].members()) {
            const auto twin = std::ranges::find(all, entry.key, &Yaml::Member::key);
            if (twin != all.end()) entry.value.Fail("\"{}\" is already defined at {}", entry.key, twin->value.where());
            all.push_back(entry);
        }
    }
}

const Yaml& Catalogue::Find(const Yaml& name) const {
    const auto found = std::ranges::find(all, name.Text(), &Yaml::Member::key);
    if (found == all.end()) name.Fail("\"{}\" is not among the {}", name.Text(), section);
    return found->value;
}

Yaml WithArguments(const Yaml& entry, const Yaml& given) {
    const Yaml params = entry["params"];
    Yaml::Variables variables;
    for (const auto& [name, fallback] : params.members()) {
        // Defaults are filled in order and may use earlier parameters: with w: 2 and h: $(w * 2),
        // giving w as 3 makes h 6.
        variables[name] = given[name] ? given[name] : fallback.Substituted(variables);
    }
    for (const auto& [name, value] : given.members()) {
        if (!variables.contains(name)) value.Fail("unknown parameter \"{}\"", name);
    }
    return variables.empty() ? entry : entry.Substituted(variables);
}

// An absent value gives an empty list, and a single value a list of one.
std::vector<Yaml> OneOrMany(const Yaml& value) { return !value || value.isList() ? value.items() : std::vector{value}; }

}  // namespace bake
