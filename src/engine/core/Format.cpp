/*
 * Expands the `{index:style}` items of a pattern. `FormatList` scans the pattern and hands each
 * item to `Fill`, which picks the argument and calls the `Styled` overload for its type. The
 * number overloads turn the style into a `NumberStyle` and the value into a plain run of digits
 * whose last digit is the last decimal place; `LayOut` then adds the point, commas and signs. Bad
 * indexes and styles end in a thrown `Error`.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

struct NumberStyle {
    int leastDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

/// A style drawn with digit places: "0" always shows, "#" only when it counts.
NumberStyle PictureStyle(std::string_view picture) {
    // Without a point, `find` gives npos, so `whole` takes the full picture and `fraction` is
    // empty. "#,0.0#" splits into "#,0" and ".0#": one digit at least, grouped, with one to two
    // decimals.
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(whole.size());
    const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };
    return {.leastDigits = std::max(1, count(whole, '0')),
            .leastDecimals = count(fraction, '0'),
            .mostDecimals = count(fraction, '0') + count(fraction, '#'),
            .grouped = count(whole, ',') > 0,
            .percent = count(picture, '%') > 0};
}

NumberStyle ParseStyle(std::string_view style) {
    constexpr int kMostPlaces = 20;
    if (style.find_first_not_of("0#,.%") == std::string_view::npos) return PictureStyle(style);
    // A lone letter means two places. A number that can't be read becomes -1, which fails the
    // range check and so reaches the throw.
    const int places = style.size() == 1 ? 2 : ParseInt(style.substr(1)).value_or(-1);
    if (places >= 0 && places <= kMostPlaces) {
        const std::string letter = ToUpper(style.substr(0, 1));
        // Here the number is a least count of digits, not decimals, so a lone "D" asks for one.
        if (letter == "D") return {.leastDigits = style.size() == 1 ? 1 : places};
        if (letter == "F") return {1, places, places};
        if (letter == "N") return {1, places, places, /*grouped=*/true};
        if (letter == "P") return {1, places, places, /*grouped=*/true, /*percent=*/true};
    }
    throw Error("\"{}\" is not a number style", style);
}

/// `digits` is the number in units of its last decimal place, and may start with a minus.
std::string LayOut(std::string digits, const NumberStyle& style) {
    const bool negative = digits.starts_with('-');
    if (negative) digits.erase(0, 1);
    const auto decimals = static_cast<std::size_t>(style.mostDecimals);
    // The padding leaves at least one digit before the decimals, so the split below can't run past
    // the start. 0.05 as "F2" arrives as "5", becomes "005" and splits into "0" and "05". The
    // minus is off by now, or zeros would land in front of it.
    digits = fmt::format("{:0>{}}", digits, style.leastDigits + style.mostDecimals);

    std::string text = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(text.size());
    while (std::ssize(fraction) > style.leastDecimals && fraction.ends_with('0')) fraction.pop_back();
    // Works from the right, so an insertion never shifts the places still to come: "1234567" gets
    // commas at 4 and then at 1, giving "1,234,567".
    for (std::size_t at = text.size(); style.grouped && at > 3;) text.insert(at -= 3, ",");
    return fmt::format("{}{}{}{}{}", negative ? "-" : "", text, fraction.empty() ? "" : ".", fraction,
                       style.percent ? "%" : "");
}

// Text ignores its style. The overload must exist because the visitor in `Fill` has to compile for
// each type that the variant holds.
std::string Styled(std::string_view text, std::string_view /*style*/) { return std::string(text); }

std::string Styled(double number, std::string_view styleText) {
    // Infinity and NaN have no digits to lay out, so they skip the style, which then isn't even
    // checked.
    if (styleText.empty() || !std::isfinite(number)) return fmt::format("{:.7g}", number);
    const NumberStyle style = ParseStyle(styleText);
    // A percentage moves the point two more places: 0.333 as "P0" becomes 33.3 and rounds to 33.
    const double units = std::round(number * std::pow(10.0, style.mostDecimals + (style.percent ? 2 : 0)));
    return LayOut(fmt::format("{:.0f}", units == 0 ? 0.0 : units), style);  // No "-0".
}

std::string Styled(std::int64_t number, std::string_view styleText) {
    if (styleText.empty()) return std::to_string(number);
    const NumberStyle style = ParseStyle(styleText);
    // Only styles with decimals or a percentage go through double, which can't hold every integer
    // beyond 2^53. The others keep all their digits.
    if (style.percent || style.mostDecimals > 0) return Styled(static_cast<double>(number), styleText);
    return LayOut(std::to_string(number), style);
}

/// `item` is what stood between the braces.
std::string Fill(std::string_view item, std::initializer_list<FormatArgument> arguments) {
    const std::string_view indexText = item.substr(0, item.find(':'));
    // Without a colon `indexText` is the whole item, and the `min` keeps the start in range, which
    // gives an empty style.
    const std::string_view style = item.substr(std::min(indexText.size() + 1, item.size()));
    const int index = ParseInt(indexText).value_or(-1);
    // An unreadable index has become -1, so one check covers malformed, negative and too large
    // ones.
    if (index < 0 || index >= std::ssize(arguments)) throw Error("There is no argument for {{{}}}", item);
    return std::visit([style](auto value) { return Styled(value, style); }, arguments.begin()[index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        std::size_t taken = 1;
        // Doubled braces must be tested before a single one, or "{{" would be taken for the start
        // of an item.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            taken = 2;
        } else if (rest.starts_with('{')) {
            // The item ends at the first closing brace. In "{0:D2}!" `close` is 5, the item is
            // "0:D2", and 6 characters are taken.
            const std::size_t close = rest.find('}');
            if (close == std::string_view::npos) throw Error("A brace is left open in \"{}\"", pattern);
            text += Fill(rest.substr(1, close - 1), arguments);
            taken = close + 1;
        } else {
            text += rest.front();
        }
        rest.remove_prefix(taken);
    }
    return text;
}

}  // namespace engine
