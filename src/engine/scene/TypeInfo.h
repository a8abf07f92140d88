#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Reader.h"

namespace engine {

/// From each object of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// One described field. `object` is the `Component` or the record that holds it.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : name(name) {}
    virtual ~FieldInfo() = default;

    virtual void Read(void* object, const Reader& source) const = 0;
    virtual void Write(const void* object, const Writer& out) const = 0;
    virtual void Copy(void* to, const void* from) const = 0;
    virtual void Remap(void* object, const CloneMap& copies) const = 0;

    std::string name;
};

/// What is known of a described class, for loading, cloning, messages and dumps.
class TypeInfo {
public:
    using Receiver = std::function<void(Component&, const Argument&)>;

    static void Register(const std::type_info& type, const TypeInfo& (*describe)());
    /// Both throw for a class that is not registered.
    static const TypeInfo& Of(const std::type_info& type);
    static const TypeInfo& Named(std::string_view name);
    /// The class's name without its namespace.
    static std::string NameOf(const std::type_info& type);

    const Receiver* FindMessage(std::string_view message) const;
    void ReadField(void* object, const std::string& field, const Reader& source) const;
    void Write(const void* object, const Writer& out) const;

    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::pair<std::string, Receiver>> messages;
    int order = 0;
    bool steps = false;
    bool lateSteps = false;
    bool watchesVisibility = false;
};

}  // namespace engine
