#pragma once

#include <span>

#include "bake/common/Yaml.h"

namespace bake {

/// The named entries of one section, such as "parts", gathered from many files.
class Catalogue {
public:
    /// Refuses a name that is given twice.
    Catalogue(std::span<const Yaml> files, std::string_view section);

    /// The entry that `name` names; an unknown name is refused where it is written.
    const Yaml& Find(const Yaml& name) const;
    const std::vector<Yaml::Member>& entries() const { return all; }

private:
    std::string section;
    std::vector<Yaml::Member> all;
};

/// An entry with its `params` put in: each has its value in `given`, or else its default.
Yaml WithArguments(const Yaml& entry, const Yaml& given);

/// The items of a list, or a lone value as a list of one.
std::vector<Yaml> OneOrMany(const Yaml& value);

/// The row of `table` whose `name` is written in `choice`.
template <class Row, std::size_t Count>
const Row& Choose(const Row (&table)[Count], const Yaml& choice) {
    std::string names;
    for (const Row& row : table) {
        if (row.name == choice.Text()) return row;
        names += ' ' + std::string(row.name);
    }
    choice.Fail("\"{}\" is not one of:{}", choice.Text(), names);
}

}  // namespace bake
