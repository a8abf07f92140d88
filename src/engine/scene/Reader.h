#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/KeyedCurve.h"
#include "engine/scene/Node.h"

namespace engine {

/// An authored value, as a component's field reads it. Asking for a kind that it does not have throws.
/// A class that content writes in a form of its own has a `static T Read(const Reader&)`.
class Reader {
public:
    /// `owner` is the node that references are looked up from.
    explicit Reader(const Json& value, Ref<Node> owner = {}) : value(&value), ownerNode(owner) {}

    bool present() const;
    bool isList() const;
    bool isMap() const;
    Ref<Node> owner() const { return ownerNode; }
    Reader From(Node& owner) const { return Reader{*value, owner}; }

    /// A member of a map, which may be absent.
    Reader operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Anything but a list reads as a list of one.
    std::vector<Reader> Items() const;

    bool Flag() const;
    double Number() const;
    std::int64_t Integer() const;
    std::string Text() const;
    /// A list of numbers, or one number for every axis.
    Vec2 Vector2() const;
    Vec3 Vector3() const;
    Color Colour() const;
    KeyedCurve Curve() const;
    int Layer() const;

    /// The node that a reference names: "@Resource" (a template), "." or "../Path" (from the owner), or "Name/Path",
    /// the nearest match among the owner's descendants, then its parent's, and so on. Only nodes that `fits` count.
    Node& FindNode(const std::function<bool(const Node&)>& fits = {}) const;

private:
    const Json* value;
    Ref<Node> ownerNode;
};

/// Where a field writes its value for a dump.
class Writer {
public:
    explicit Writer(Json& value) : value(&value) {}

    void Set(bool flag) const;
    void Set(std::int64_t integer) const;
    void Set(double number) const;
    void Set(const std::string& text) const;
    void Set(Vec2 vector) const;
    void Set(Vec3 vector) const;
    void SetEmptyList() const;
    Writer Append() const;
    Writer Member(const std::string& key) const;

private:
    Json* value;
};

}  // namespace engine
