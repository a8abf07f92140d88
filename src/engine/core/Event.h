#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Who subscribed, and with which function: what an unsubscription has to match.
class SubscriberKey {
public:
    SubscriberKey() = default;

    template <class Owner, class Function = std::nullptr_t>
    explicit SubscriberKey(const Owner* owner, Function function = nullptr) : address(owner) {
        if constexpr (std::derived_from<Owner, Object>) {
            address = static_cast<const Object*>(owner);
            life = static_cast<const Object*>(owner)->id();
        }
        if constexpr (!std::is_null_pointer_v<Function>) std::memcpy(method.data(), &function, sizeof function);
    }

    bool dead() const { return life != ObjectId{} && !life.alive(); }
    bool HasOwnerOf(const SubscriberKey& other) const { return address == other.address && life == other.life; }
    bool operator==(const SubscriberKey&) const = default;

private:
    const void* address = nullptr;
    ObjectId life;
    std::array<unsigned char, sizeof(void (Object::*)())> method{};
};

/// A list of handlers, called in subscription order. A raise calls those subscribed when it began, so handlers may
/// subscribe, unsubscribe and raise again. A subscriber that is an `Object` is dropped when it dies; any other must
/// outlive its subscription.
template <class... Args>
class Event {
public:
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Add({SubscriberKey{owner, method}, [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    /// Such a handler is removed by `UnsubscribeAll(owner)`.
    template <class Owner>
    void Subscribe(const Owner* owner, std::function<void(Args...)> handler) {
        Add({SubscriberKey{owner}, std::move(handler)});
    }

    void Subscribe(void (*function)(Args...)) { Add({SubscriberKey{this, function}, function}); }

    /// Removes the latest such subscription, if there is one.
    template <class Owner, class Method>
    void Unsubscribe(const Owner* owner, Method method) {
        if (!handlers) return;
        const SubscriberKey key{owner, method};
        const auto latest =
            std::find_if(handlers->rbegin(), handlers->rend(), [&key](const Handler& h) { return h.key == key; });
        if (latest != handlers->rend()) RemoveIf([&latest](const Handler& h) { return &h == &*latest; });
    }

    void Unsubscribe(void (*function)(Args...)) { Unsubscribe(this, function); }

    template <class Owner>
    void UnsubscribeAll(const Owner* owner) {
        RemoveIf([key = SubscriberKey{owner}](const Handler& handler) { return handler.key.HasOwnerOf(key); });
    }

    void Clear() { handlers.reset(); }

    bool empty() const {
        return !handlers ||
               std::all_of(handlers->begin(), handlers->end(), [](const Handler& h) { return h.key.dead(); });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.key.dead()) handler.call(args...);
        }
    }

private:
    struct Handler {
        SubscriberKey key;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Handler>;

    void Add(Handler handler) {
        RemoveIf([](const Handler&) { return false; });
        handlers->push_back(std::move(handler));
    }

    /// Builds a new list, without the dead, since a raise in progress may be walking the old one.
    void RemoveIf(const std::function<bool(const Handler&)>& unwanted) {
        auto kept = std::make_shared<List>();
        if (handlers) {
            for (const Handler& handler : *handlers) {
                if (!handler.key.dead() && !unwanted(handler)) kept->push_back(handler);
            }
        }
        handlers = std::move(kept);
    }

    std::shared_ptr<List> handlers;
};

}  // namespace engine
