/*
 * Reads YAML into values that remember their place, checks them as they are asked for, and puts
 * variables into them. Parse lets yaml-cpp read the text, and YamlBuilder copies its nodes into a
 * tree of Data; after that yaml-cpp is no longer needed. The data is shared and constant, so
 * copying a value is cheap and substitution builds new values beside the old. Complaints go
 * through Fail, which puts the file and line in front.
 */
#include "bake/common/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

#include "bake/common/Arithmetic.h"
#include "engine/core/Files.h"
#include "engine/core/Palette.h"

namespace bake {

// Only the fields that suit the kind are filled. An absent value may still have a place, for use
// in complaints.
struct Yaml::Data {
    enum class Kind { Absent, Scalar, List, Map };

    Kind kind = Kind::Absent;
    std::string where;
    std::string text;
    bool quoted = false;
    std::vector<Yaml> items;
    std::vector<Member> members;
};

struct YamlBuilder {
    using Kind = Yaml::Data::Kind;

    static Yaml Build(const YAML::Node& node, const std::string& file) {
        // yaml-cpp counts lines from 0. A null node matches none of the kinds below and stays
        // absent, but keeps its line.
        Yaml::Data data{.where = fmt::format("{}:{}", file, node.Mark().line + 1)};
        if (node.IsScalar()) {
            data.kind = Kind::Scalar;
            data.text = node.Scalar();
            // yaml-cpp gives a quoted scalar without a tag of its own the tag "!".
            data.quoted = node.Tag() == "!";
        } else if (node.IsSequence()) {
            data.kind = Kind::List;
            for (const YAML::Node& item : node) data.items.push_back(Build(item, file));
        } else if (node.IsMap()) {
            data.kind = Kind::Map;
            for (const auto& pair : node) AddMember(data, pair.first.Scalar(), Build(pair.second, file));
        }
        return Yaml{std::move(data)};
    }

    // Members stay in the order of the file, which lets parameter defaults build on earlier ones.
    // The complaint about a repeated key names the line of the second value.
    static void AddMember(Yaml::Data& map, const std::string& key, Yaml value) {
        for (const Yaml::Member& member : map.members) {
            if (member.key == key) value.Fail("\"{}\" is given twice", key);
        }
        map.members.push_back({key, std::move(value)});
    }
};

namespace {

/// The position of the bracket that closes the one at `open`.
std::size_t ClosingBracket(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        // The character at open must be the opening bracket; otherwise the depth is 0 at once and
        // open itself is returned.
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0) return i;
    }
    throw engine::Error("a bracket is not closed");
}

/// What "$(expression)" stands for. With names still unknown, that is the expression with the known ones put in.
std::string Expand(std::string_view expression, const Yaml::Variables& variables) {
    // A lone variable is handled before any arithmetic, because its text may be a word that can't
    // be evaluated.
    if (const auto lone = variables.find(expression); lone != variables.end()) return lone->second.Text();
    const std::string known = ReplaceNames(expression, [&variables](std::string_view name) {
        const auto found = variables.find(name);
        // Function names come through here too and are left for Evaluate to recognise.
        if (found == variables.end()) return std::string(name);
        const std::string& value = found->second.Text();
        // The brackets keep a value together: with a as "1 + 2", "a * 2" becomes "(1 + 2) * 2",
        // which is 6 and not 5. A value that is itself unresolved loses its "$", which Evaluate
        // can't read.
        return fmt::format("({})", value.starts_with('$') ? value.substr(1) : value);
    });
    const std::optional<double> result = Evaluate(known);
    // With i as 2 and w unknown, "i * w" comes back as "$((2) * w)", ready for a later call that
    // knows w.
    return result ? fmt::format("{}", *result) : fmt::format("$({})", known);
}

}  // namespace

Yaml::Yaml() : Yaml(Data{}) {}

Yaml::Yaml(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

Yaml Yaml::Load(const std::string& path) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) throw engine::Error("{}: the file can't be read", path);
    // Paths in complaints start at the last "content/", whatever folder the build runs in.
    const std::size_t content = path.rfind("content/");
    return Parse(*text, content == std::string::npos ? path : path.substr(content));
}

Yaml Yaml::Parse(const std::string& text, const std::string& fileName) {
    try {
        return YamlBuilder::Build(YAML::Load(text), fileName);
    } catch (const YAML::Exception& error) {
        throw engine::Error("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
    }
}

Yaml Yaml::FromNumber(double number) { return Yaml{{.kind = Data::Kind::Scalar, .text = fmt::format("{}", number)}}; }

Yaml::operator bool() const { return data->kind != Data::Kind::Absent; }
bool Yaml::isScalar() const { return data->kind == Data::Kind::Scalar; }
bool Yaml::isList() const { return data->kind == Data::Kind::List; }
bool Yaml::isMap() const { return data->kind == Data::Kind::Map; }
bool Yaml::isQuoted() const { return data->quoted; }
const std::string& Yaml::where() const { return data->where; }

Yaml Yaml::operator[](std::string_view key) const {
    for (const Member& member : members()) {
        if (member.key == key) return member.value;
    }
    // The absent value takes over the place of its map, so a complaint about it still points
    // somewhere useful. Looking inside an absent value gives another absent one, so lookups can be
    // chained.
    return Yaml{{.where = where()}};
}

Yaml Yaml::Required(std::string_view key) const {
    Yaml value = (*this)[key];
    if (!value) Fail("\"{}\" is missing", key);
    return value;
}

// An absent value is a temporary that no document holds, so its empty lists have to outlive it.
const std::vector<Yaml>& Yaml::items() const {
    static const std::vector<Yaml> kNone;
    // Only a present value of the wrong kind is refused; an absent one counts as empty.
    if (*this && !isList()) Fail("a list is expected");
    return *this ? data->items : kNone;
}

const std::vector<Yaml::Member>& Yaml::members() const {
    static const std::vector<Member> kNone;
    if (*this && !isMap()) Fail("a map is expected");
    return *this ? data->members : kNone;
}

void Yaml::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : members()) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown key \"{}\"", key);
    }
}

const std::string& Yaml::Text() const {
    if (!isScalar()) Fail("a single value is expected");
    return data->text;
}

double Yaml::Number() const {
    const std::string& text = Text();
    double number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up, so "12px" is refused. Reading the end is valid because a
    // std::string finishes with a null character.
    if (failure != std::errc{} || *end != '\0') Fail("\"{}\" is not a number", text);
    return number;
}

int Yaml::Integer() const {
    const double number = Number();
    // A fraction changes when truncated, so 2.5 is refused and not rounded.
    if (engine::TruncateToInt(number) != number) Fail("\"{}\" is not a whole number", Text());
    return static_cast<int>(number);
}

bool Yaml::Flag() const {
    if (Text() != "true" && Text() != "false") Fail("\"{}\" is neither true nor false", Text());
    return Text() == "true";
}

engine::Vec3 Yaml::Vector() const {
    if (isScalar()) return engine::Vec3{Number()};
    if (items().size() != 3) Fail("three numbers are expected");
    return {items()[0].Number(), items()[1].Number(), items()[2].Number()};
}

engine::Color Yaml::Colour() const {
    const std::optional<engine::Color> color = engine::ParseColor(Text());
    if (!color) Fail("\"{}\" is not a colour", Text());
    return *color;
}

// Lists and maps are rebuilt member by member, while map keys stay as written. The copy keeps its
// place, so later complaints still name the line in the content.
Yaml Yaml::Substituted(const Variables& variables) const {
    if (isScalar()) return SubstitutedScalar(variables);
    Data copy = *data;
    for (Yaml& item : copy.items) item = item.Substituted(variables);
    for (Member& member : copy.members) member.value = member.value.Substituted(variables);
    return Yaml{std::move(copy)};
}

Yaml Yaml::SubstitutedScalar(const Variables& variables) const {
    if (data->text.find('$') == std::string::npos) return *this;
    if (data->text.starts_with('$')) {
        const auto whole = variables.find(std::string_view(data->text).substr(1));
        // The variable's value is returned as it is, so it may be a list or a map, and it brings
        // its own place along. An unknown name falls through and stays in the text.
        if (whole != variables.end()) return whole->second;
    }
    Data copy = *data;
    try {
        for (std::size_t at = 0; (at = copy.text.find("$(", at)) != std::string::npos;) {
            // In "a$(i)b", at is 1 and close is 4: one character from position 3 is the
            // expression, and four characters from position 1 are replaced.
            const std::size_t close = ClosingBracket(copy.text, at + 1);
            const std::string value = Expand(copy.text.substr(at + 2, close - at - 2), variables);
            copy.text.replace(at, close + 1 - at, value);
            // Moving past the inserted text matters when names are still unknown: it then starts
            // with "$(" again and would be found forever.
            at += value.size();
        }
    } catch (const engine::Error& error) {
        // Errors from the arithmetic carry no place, so they are thrown again with the whole
        // scalar and its line.
        Fail("in \"{}\": {}", data->text, error.what());
    }
    return Yaml{std::move(copy)};
}

}  // namespace bake
