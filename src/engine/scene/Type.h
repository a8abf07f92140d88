#pragma once

#include "engine/scene/FieldValues.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

/// Makes a component known to content and to `Node::Add`. Goes in its source file, in its namespace.
#define ENGINE_COMPONENT(Name)                             \
    [[maybe_unused]] static const bool kRegistered##Name = \
        (engine::TypeInfo::Register(typeid(Name), engine::TypeOf<Name>), true)

namespace engine {

/// What a component, or a record inside one, fills in from its `static void Describe(Type<T>& type)`.
/// A component without one has no fields; a subclass takes in its base's description with `Base`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// An authored field: a flag, number, text, Vec2, Vec3, Color, KeyedCurve or named enumeration; a Ref to a node or
    /// component; a shared_ptr to an asset with a static `Load(name)`; a record with a static `Describe` or `Read`; or
    /// a vector, array or optional of these.
    template <class V, class Owner>
    Type& Field(std::string_view name, V Owner::*member) {
        info.fields.push_back(std::make_unique<Member<V>>(name, member));
        return *this;
    }

    /// A receiver takes nothing, or one flag, number, named enumeration, text, Vec2, `Ref<Node>` or `Node&`.
    template <class Result, class Owner, class... Parameter>
    Type& Message(std::string_view name, Result (Owner::*method)(Parameter...)) {
        return AddReceiver<Parameter...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    Type& Message(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        return AddReceiver<Parameter...>(name, method);
    }

    template <class B>
    Type& Base() {
        static_assert(std::derived_from<T, B> && std::derived_from<B, Component>);
        Type<B> base{info};
        if constexpr (Described<B>) B::Describe(base);
        return *this;
    }

    /// Lower orders are created, started and stepped first. The default is 0.
    Type& Order(int order) {
        info.order = order;
        return *this;
    }

private:
    using Erased = std::conditional_t<std::derived_from<T, Component>, Component, T>;

    template <class V>
    class Member final : public FieldInfo {
    public:
        Member(std::string_view name, V T::*member) : FieldInfo(name), member(member) {}

        void Read(void* object, const Reader& source) const override { ReadValue(In(object), source); }
        void Write(const void* object, const Writer& out) const override { WriteValue(In(object), out); }
        void Copy(void* to, const void* from) const override { In(to) = In(from); }
        void Remap(void* object, const CloneMap& copies) const override { RemapValue(In(object), copies); }

    private:
        V& In(void* object) const { return static_cast<T*>(static_cast<Erased*>(object))->*member; }
        const V& In(const void* object) const { return In(const_cast<void*>(object)); }

        V T::*member;
    };

    template <class V>
    static decltype(auto) Convert(const Argument& argument) {
        if constexpr (std::is_arithmetic_v<V>) {
            return static_cast<V>(std::same_as<V, int> ? TruncateToInt(NumberOf(argument)) : NumberOf(argument));
        } else if constexpr (NamedEnum<V>) {
            const std::optional<V> member = ParseEnum<V>(TextOf(argument));
            if (!member) throw Error("\"{}\" is not a {}", TextOf(argument), TableOf<V>().name());
            return V{*member};
        } else if constexpr (std::same_as<V, Node>) {
            return *std::get<Ref<Node>>(argument);
        } else if constexpr (std::same_as<V, Ref<Node>> || std::same_as<V, Vec2>) {
            return std::holds_alternative<V>(argument) ? std::get<V>(argument) : V{};
        } else {
            return TextOf(argument);
        }
    }

    template <class... Parameter, class Method>
    Type& AddReceiver(std::string_view name, Method method) {
        info.messages.emplace_back(name, [method](Component& receiver, [[maybe_unused]] const Argument& argument) {
            (static_cast<T&>(receiver).*method)(Convert<std::remove_cvref_t<Parameter>>(argument)...);
        });
        return *this;
    }

    TypeInfo& info;
};

// An override is either private or a member of another class, so these hold only for the inherited, empty hooks.
template <class T>
concept WithoutStep = std::same_as<decltype(&T::Step), decltype(&Component::Step)>;
template <class T>
concept WithoutLateStep = std::same_as<decltype(&T::LateStep), decltype(&Component::LateStep)>;
template <class T>
concept WithoutVisibility = std::same_as<decltype(&T::VisibilityChanged), decltype(&Component::VisibilityChanged)>;

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info;
        info.name = TypeInfo::NameOf(typeid(T));
        if constexpr (std::derived_from<T, Component>) {
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            info.steps = !WithoutStep<T>;
            info.lateSteps = !WithoutLateStep<T>;
            info.watchesVisibility = !WithoutVisibility<T>;
        }
        Type<T> type{info};
        if constexpr (Described<T>) T::Describe(type);
        return info;
    }();
    return described;
}

}  // namespace engine
