/*
 * Registers component classes and finds their descriptions by class or by name. Only a function is
 * stored for each class, and a lookup calls it, so `TypeOf` builds a description when it is first
 * asked for. The other methods then use that description to find receivers and to read or write
 * fields.
 */
#include "engine/scene/TypeInfo.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>

namespace engine {
namespace {

using Describer = const TypeInfo& (*)();

// Names can repeat across namespaces, hence the multimap. A clash is an error only when `Named` is
// asked for that name.
struct Registry {
    std::multimap<std::string, Describer, std::less<>> byName;
    std::map<std::type_index, Describer> byClass;
};

// A local static, because `ENGINE_COMPONENT` registers during static initialization, whose order
// across source files isn't fixed.
Registry& Registered() {
    static Registry registry;
    return registry;
}

}  // namespace

void TypeInfo::Register(const std::type_info& type, Describer describe) {
    Registered().byName.emplace(NameOf(type), describe);
    Registered().byClass.emplace(type, describe);
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    const auto found = Registered().byClass.find(type);
    if (found == Registered().byClass.end()) throw Error("{} is not registered as a component", NameOf(type));
    return found->second();
}

const TypeInfo& TypeInfo::Named(std::string_view name) {
    const auto [first, last] = Registered().byName.equal_range(name);
    if (first == last) throw Error("unknown component \"{}\"", name);
    if (std::next(first) != last) throw Error("two components are named \"{}\"", name);
    return first->second();
}

std::string TypeInfo::NameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence `std::free`. It gives null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> demangled{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free};
    const std::string full = demangled ? demangled.get() : type.name();
    // "engine::Button" gives "Button". Without a colon, `npos + 1` wraps to 0 and the whole name
    // is kept.
    return full.substr(full.rfind(':') + 1);
}

const TypeInfo::Receiver* TypeInfo::FindMessage(std::string_view message) const {
    // From the back, so that a subclass's receiver hides its base's.
    for (auto entry = messages.rbegin(); entry != messages.rend(); ++entry) {
        if (entry->first == message) return &entry->second;
    }
    return nullptr;
}

void TypeInfo::ReadField(void* object, const std::string& field, const Reader& source) const {
    const auto found = std::ranges::find(fields, field, &FieldInfo::name);
    if (found == fields.end()) throw Error("{} has no field \"{}\"", name, field);
    try {
        // An absent value leaves the field as it was.
        if (source.present()) (*found)->Read(object, source);
    } catch (const std::exception& failure) {
        throw Error("{}.{}: {}", name, field, failure.what());
    }
}

void TypeInfo::Write(const void* object, const Writer& out) const {
    for (const std::unique_ptr<FieldInfo>& field : fields) field->Write(object, out.Member(field->name));
}

}  // namespace engine
