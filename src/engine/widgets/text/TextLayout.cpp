/*
 * Breaks a text into lines and places its letters, at a smaller font size if need be. LayOutText
 * reads the letters once and sets them afresh at each size it tries. A Typesetter breaks the lines
 * when it is built, tells whether everything fitted, and works out positions only in Place. Its
 * lines are views into the letter list, which must therefore outlive it.
 */
#include "engine/widgets/text/TextLayout.h"

#include <limits>
#include <span>
#include <utility>

#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Markup.h"

namespace engine {
namespace {

constexpr double kLinePitch = 1.2;
constexpr double kSmallestFontSize = 6;

using Line = std::span<const Letter>;

/// Sets one text at one size.
class Typesetter {
public:
    Typesetter(Line letters, const Font& font, const TextFormat& format, double fontSize)
        : font(font), format(format), fontSize(fontSize) {
        while (!letters.empty() && lines.size() < LineLimit()) lines.push_back(TakeLine(letters));
        leftOver = letters;
    }

    bool fitsWhole() const { return leftOver.empty() && !brokeWord; }

    TextLayout Place(std::size_t textLength) const {
        TextLayout layout{.fontSize = fontSize, .shownLength = leftOver.empty() ? textLength : leftOver[0].begin};
        for (const Line line : lines) layout.size.x = std::max(layout.size.x, WidthOf(line));
        // Three lines at size 10 are 10 + 2 * 12 = 34 high.
        layout.size.y = fontSize * (1 + kLinePitch * std::max(0.0, static_cast<double>(lines.size()) - 1));

        // Capitals and digits stand in the very middle of their line.
        double baseline = -fontSize * (1 + font.capitalHeight()) / 2;
        // At size 10 with capitals 0.7 high, the first baseline is -8.5 and its capitals reach up
        // to -1.5, which centres them on -5.
        for (const Line line : lines) {
            double x = (layout.size.x - WidthOf(line)) * format.alignment;
            for (std::size_t i = 0; i < line.size(); ++i) {
                layout.letters.push_back({line[i].code, line[i].color, {x + IndentOf(line[i].code), baseline}});
                x += AdvanceAt(line, i);
            }
            baseline -= fontSize * kLinePitch;
        }
        return layout;
    }

private:
    bool HasEvenWidth(char32_t code) const { return format.evenDigits && code >= U'0' && code <= U'9'; }

    double AdvanceAt(Line line, std::size_t i) const {
        const char32_t code = line[i].code;
        const double kerning = i + 1 < line.size() ? font.Kerning(code, line[i + 1].code) : 0;
        // Kerning is left out for even digits, since it would make their widths differ again.
        return ((HasEvenWidth(code) ? font.Advance(U'0') : font.Advance(code) + kerning) + format.tracking) * fontSize;
    }

    /// Centres a narrow digit in its even width.
    double IndentOf(char32_t code) const {
        return HasEvenWidth(code) ? (font.Advance(U'0') - font.Advance(code)) / 2 * fontSize : 0;
    }

    double WidthOf(Line line) const {
        double width = 0;
        for (std::size_t i = 0; i < line.size(); ++i) width += AdvanceAt(line, i);
        return width;
    }

    std::size_t LineLimit() const {
        int limit = format.maxLines > 0 ? format.maxLines : std::numeric_limits<int>::max();
        // A box 40 high at size 10 gives 1 + floor(3 / 1.2) = 3 lines.
        if (format.box.y > 0) limit = std::min(limit, 1 + FloorToInt((format.box.y / fontSize - 1) / kLinePitch));
        return std::max(limit, 1);
    }

    /// Cuts the next line off `rest`, along with the space or line break that ends it.
    Line TakeLine(Line& rest) {
        const auto cut = [&rest](std::size_t length, std::size_t gap) {
            return std::exchange(rest, rest.subspan(length + gap)).first(length);
        };
        std::size_t lastSpace = 0;
        double width = 0;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i].code == U'\n') return cut(i, 1);
            // Noted before the width check, so that a space which itself overflows can end the
            // line. A space at position 0 counts as none, as breaking there would give an empty
            // line.
            if (rest[i].code == U' ') lastSpace = i;
            width += AdvanceAt(rest, i);
            if (format.box.x <= 0 || width <= format.box.x) continue;
            if (lastSpace > 0) return cut(lastSpace, 1);
            // Makes fitsWhole fail, so shrinking goes on until no word is split or the smallest
            // size is reached.
            brokeWord = true;
            // Takes at least one letter, without which the constructor's loop would make no
            // progress.
            return cut(std::max<std::size_t>(i, 1), 0);
        }
        return cut(rest.size(), 0);
    }

    const Font& font;
    const TextFormat& format;
    double fontSize;
    std::vector<Line> lines;
    Line leftOver;
    bool brokeWord = false;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const Font& font, const TextFormat& format) {
    const std::vector<Letter> letters = ReadLetters(text, format.markup);
    for (double size = std::max(format.fontSize, 1.0);; --size) {
        const Typesetter setter(letters, font, format, size);
        // Steps down from 16 end at 6, and that size is placed whether or not the text fits.
        const bool canShrink = format.overflow == Overflow::Shrink && size > kSmallestFontSize;
        if (!canShrink || setter.fitsWhole()) return setter.Place(text.size());
    }
}

}  // namespace engine
