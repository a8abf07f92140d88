#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace bake {

/// A value from a content file. It knows where it was written, so every complaint names the file and the line.
/// Asking for a kind that it does not have throws; a member that is not there is an absent value.
class Yaml {
public:
    struct Member;
    using Variables = std::map<std::string, Yaml, std::less<>>;

    static Yaml Load(const std::string& path);
    static Yaml Parse(const std::string& text, const std::string& fileName);
    static Yaml FromNumber(double number);

    Yaml();

    explicit operator bool() const;
    bool isScalar() const;
    bool isList() const;
    bool isMap() const;
    /// Whether a scalar was written in quotes, and so is a text whatever it looks like.
    bool isQuoted() const;
    /// "file:line".
    const std::string& where() const;

    Yaml operator[](std::string_view key) const;
    Yaml Required(std::string_view key) const;
    /// Both are empty for an absent value.
    const std::vector<Yaml>& items() const;
    const std::vector<Member>& members() const;
    /// Refuses a map with any other key, which is how misspellings are caught.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& Text() const;
    double Number() const;
    int Integer() const;
    bool Flag() const;
    /// Three numbers, or one for all three.
    engine::Vec3 Vector() const;
    /// "rrggbb", "rrggbbaa" or a palette name; either may be followed by a shade, as in "teal*0.8".
    engine::Color Colour() const;

    std::string Text(const std::string& fallback) const { return *this ? Text() : fallback; }
    double Number(double fallback) const { return *this ? Number() : fallback; }
    int Integer(int fallback) const { return *this ? Integer() : fallback; }
    bool Flag(bool fallback) const { return *this ? Flag() : fallback; }
    engine::Vec3 Vector(engine::Vec3 fallback) const { return *this ? Vector() : fallback; }

    /// A copy with the variables put in. A scalar "$name" becomes that variable's value, of any kind; "$(a / 2 + 1)"
    /// anywhere in a scalar becomes the result of the arithmetic, or the text of a lone variable. Names that are not
    /// among `variables` are left for a later call.
    Yaml Substituted(const Variables& variables) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw engine::Error("{}: {}", where(), fmt::format(format, std::forward<Args>(args)...));
    }

private:
    struct Data;
    friend struct YamlBuilder;

    explicit Yaml(Data data);
    Yaml SubstitutedScalar(const Variables& variables) const;

    std::shared_ptr<const Data> data;
};

struct Yaml::Member {
    std::string key;
    Yaml value;
};

}  // namespace bake
