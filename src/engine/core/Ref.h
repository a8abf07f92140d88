#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace engine {

/// Names one life of one slot in the table of living objects.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool alive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;
};

/// Anything that a `Ref` can point at. Events forget a subscriber of this kind once it has died.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return identity; }
    bool alive() const { return identity.alive(); }

protected:
    /// Empties every `Ref` to this object, ahead of the release of its memory.
    void Expire();

private:
    ObjectId identity;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle. It reads as empty once its target is destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : target(object), identity(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target or null, for use on the spot; it is the `Ref` that is kept.
    T* get() const { return identity.alive() ? target : nullptr; }
    explicit operator bool() const { return identity.alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!identity.alive()) ThrowEmptyRef();
        // The analyzer cannot see the table of lives that `alive` reads: a Ref is alive only while its target is.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn,clang-analyzer-cplusplus.NewDelete)
        return *target;
    }

    /// The same target as a derived type; empty when it is of another.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target = nullptr;
    ObjectId identity;
};

}  // namespace engine
