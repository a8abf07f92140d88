#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

/// A small map that keeps its entries in insertion order.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    /// Adds the entry at the end, or replaces its value where it stands.
    Value& Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        return entries.emplace_back(key, std::move(value)).second;
    }

    /// The value or null; good until the map next changes.
    const Value* Find(const Key& key) const {
        const auto found = std::find_if(begin(), end(), [&key](const Entry& entry) { return entry.first == key; });
        return found == end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws when the key is absent.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw Error("The key is not in the map");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    bool Remove(const Key& key) {
        return std::erase_if(entries, [&key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    int size() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace engine
