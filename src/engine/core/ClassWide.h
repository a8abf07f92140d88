#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// Has `reset` called by every `ResetClassWideState`.
void RegisterClassWideReset(std::function<void()> reset);

/// Puts all class-wide state back as it was at the start of the process, the latest registered first.
void ResetClassWideState();

/// A static variable that starts afresh with each engine: `static inline ClassWide<bool> finished{false};`.
template <class T>
class ClassWide {
public:
    ClassWide() {
        RegisterClassWideReset([this] { [[maybe_unused]] const T old = std::exchange(value, T{}); });
    }
    explicit ClassWide(T initial) : value(initial) {
        RegisterClassWideReset([this, initial] { value = initial; });
    }
    ClassWide(const ClassWide&) = delete;

    ClassWide& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};

[[noreturn]] void ThrowReenteredInstance();

/// The one `T` of the running engine, made on first use. Its constructor must not ask for it.
template <class T>
T& ProcessInstance() {
    static ClassWide<std::unique_ptr<T>> instance;
    static bool constructing = false;
    if (!*instance) {
        if (std::exchange(constructing, true)) ThrowReenteredInstance();
        struct Done {
            ~Done() { constructing = false; }
        } done;
        instance = std::make_unique<T>();
    }
    return **instance;
}

}  // namespace engine
