#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

/// A value that announces each real change, once it is stored.
template <class T>
class Variable {
public:
    explicit Variable(T initialValue = {}) : value(std::move(initialValue)) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        const T old = std::exchange(value, std::move(newValue));
        if (old != value) FireOnChange();
    }
    void FireOnChange() const { OnChange.Raise(value); }

    engine::Event<T> OnChange;

private:
    T value;
};

/// A flag that is true while anyone holds it. An owner counts once, however often it was added.
class VariableBool {
public:
    VariableBool() = default;
    VariableBool(const VariableBool&) = delete;
    VariableBool& operator=(const VariableBool&) = delete;

    void Add(const void* owner) {
        if (std::ranges::find(owners, owner) == owners.end()) owners.push_back(owner);
        UpdateValue();
    }
    void Remove(const void* owner) {
        std::erase(owners, owner);
        UpdateValue();
    }
    void Clear() {
        owners.clear();
        UpdateValue();
    }

    bool Value() const { return value; }
    void FireOnChange() const { OnChange.Raise(value); }

    engine::Event<bool> OnChange;

private:
    void UpdateValue() {
        const bool old = std::exchange(value, !owners.empty());
        if (old != value) FireOnChange();
    }

    std::vector<const void*> owners;
    bool value = false;
};
