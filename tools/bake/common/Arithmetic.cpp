/*
 * Works out small arithmetic expressions and swaps the names in them for other text. Evaluate runs
 * a recursive descent parser: sums are made of products, products of terms, and a term may hold a
 * bracketed sum again. Each step eats what it has read from the front of one shared view, so
 * whatever is left at the end was not understood. ReplaceNames cuts the text into names, numbers
 * and single characters by the same two helpers, without parsing it.
 */
#include "bake/common/Arithmetic.h"

#include <cctype>
#include <charconv>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace bake {
namespace {

// A name starts with a letter and goes on with letters, digits and underscores, so "x2+1" gives 2.
// Zero means that no name starts here.
std::size_t NameLength(std::string_view text) {
    if (text.empty() || !std::isalpha(text.front())) return 0;
    return std::ranges::find_if(text, [](char c) { return !std::isalnum(c) && c != '_'; }) - text.begin();
}

/// Reads the number at the front of `text` and gives its length.
std::size_t ReadNumber(std::string_view text, double& number) {
    // When no number starts here, from_chars stops where it began and the length is 0. It skips no
    // spaces, so the caller has to.
    return std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data();
}

struct Parser {
    std::string_view rest;
    bool sawUnknownName = false;

    // Spaces are dropped even when the character doesn't match. Term relies on that before it
    // looks for a name, and Evaluate relies on it to ignore spaces at the end.
    bool Take(char c) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Folding from the left gives 10 - 4 - 3 = 3; recursing on the right-hand side would give 9.
    double Sum() {
        double value = Product();
        while (true) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        double value = Term();
        while (true) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                value /= Term();
            } else if (Take('%')) {
                value = engine::Repeat(value, Term());
            } else {
                return value;
            }
        }
    }

    double Term() {
        if (Take('-')) return -Term();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) throw engine::Error("a bracket is not closed");
            return value;
        }
        // Names are tried before numbers, because from_chars would accept "inf" and "nan" as
        // numbers.
        if (NameLength(rest) > 0) return Call();
        double number = 0;
        const std::size_t length = ReadNumber(rest, number);
        if (length == 0) throw engine::Error("a number is expected at \"{}\"", rest);
        rest.remove_prefix(length);
        return number;
    }

    double Call() {
        const std::string_view name = rest.substr(0, NameLength(rest));
        rest.remove_prefix(name.size());
        // A function takes just the next term, so "sin(30) * 2" doubles the sine and not the
        // angle.
        if (name == "sin") return std::sin(engine::Radians(Term()));
        if (name == "cos") return std::cos(engine::Radians(Term()));
        if (name == "abs") return std::abs(Term());
        if (name == "floor") return std::floor(Term());
        // Parsing goes on with 0 in place of the name, so a malformed remainder still throws.
        // Evaluate discards the value.
        sawUnknownName = true;
        return 0;
    }
};

}  // namespace

std::optional<double> Evaluate(std::string_view expression) {
    Parser parser{expression};
    const double value = parser.Sum();
    if (!parser.rest.empty()) throw engine::Error("\"{}\" is not understood", parser.rest);
    return parser.sawUnknownName ? std::nullopt : std::optional(value + 0.0);  // Adding zero turns -0 into 0.
}

std::string ReplaceNames(std::string_view expression, const std::function<std::string(std::string_view)>& replacement) {
    std::string result;
    while (!expression.empty()) {
        double ignored = 0;
        const std::size_t name = NameLength(expression);
        // Reading a number whole keeps the "e" of "2e3" from passing for a name. The minimum of 1
        // moves past operators, without which the loop would never end.
        const std::size_t length = name > 0 ? name : std::max<std::size_t>(ReadNumber(expression, ignored), 1);
        const std::string_view token = expression.substr(0, length);
        // Function names such as "sin" are handed over too, so the callback must give back
        // unchanged what it doesn't know. Its answer is not scanned again.
        result += name > 0 ? replacement(token) : std::string(token);
        expression.remove_prefix(length);
    }
    return result;
}

}  // namespace bake
