#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Event.h"

/// The rows of a list, as a view sees them.
class ListAdapter {
public:
    /// What a view would show a row in. No list supplies its own.
    class Container;

    virtual ~ListAdapter() = default;

    virtual Container* GetContainer(Container* /*container*/, int /*dataIndex*/, bool /*isMeasurePass*/) {
        throw engine::Error("This list does not make containers");
    }
    virtual int GetCount() const = 0;
    virtual std::int64_t GetItemId(int position) const { return position; }
    virtual int GetModelType(int /*index*/) const { return 0; }
    virtual bool HasStableIds() const { return false; }

    void NotifyDataSetChanged() const { onNotifyDataSetChanged.Raise(); }

    engine::Event<> onNotifyDataSetChanged;
};

/// A list held in memory. A bad index throws, and no change announces itself.
template <class T>
class ArrayAdapter : public ListAdapter {
public:
    explicit ArrayAdapter(std::vector<T> dataList = {}) : items(std::move(dataList)) {}

    int GetCount() const override { return static_cast<int>(items.size()); }
    const T& GetItem(int index) const { return *Position(index, GetCount() - 1); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    void AddItem(T element) { items.push_back(std::move(element)); }
    void AddMany(const std::vector<T>& elements) { items.insert(end(), elements.begin(), elements.end()); }
    void Insert(int index, T element) { items.insert(Position(index, GetCount()), std::move(element)); }
    void Clear() { items.clear(); }
    void RemoveItem(const T& element) {
        if (const auto found = std::ranges::find(items, element); found != end()) items.erase(found);
    }
    void RemoveItemAt(int index) {
        if (!items.empty()) items.erase(Position(index, GetCount() - 1));
    }

private:
    auto Position(int index, int highest) const {
        if (index < 0 || index > highest) throw engine::Error("The list has no place {}", index);
        return begin() + index;
    }

    std::vector<T> items;
};
