/*
 * Turns a string into glyph quads, in up to three coats laid over one another. Drawing, measuring
 * and the processed text all go through `layout`, which keeps its result until the text, the font
 * or the format changes. `setText` drops that result itself; the other settings are public fields,
 * so they are compared at each call instead.
 */
#include "engine/widgets/Label.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/GlyphCache.h"
#include "engine/widgets/text/Markup.h"

namespace engine {
namespace {

/// One drawing of a label's letters: its shadow, its outline or its face.
struct Coat {
    Vec2 topLeft;
    double outline;
    Color color;
    bool takesMarkup;
};

void DrawCoat(Canvas& canvas, const Font& font, const TextLayout& layout, const Coat& coat) {
    const double scale = canvas.pixelsPerUnit();
    const Vec2 topLeft = canvas.SnapToPixel(coat.topLeft);
    // Glyphs are looked up at their size in pixels, and their boxes are divided by the same scale
    // to come back to the widget's units.
    for (const PlacedLetter& letter : layout.letters) {
        const CachedGlyph glyph = GlyphCache::Instance().Find(font, letter.code, layout.fontSize * scale,
                                                              coat.outline * scale, letter.pen * scale);
        const Rect where{topLeft + glyph.box.min / scale, topLeft + glyph.box.max / scale};
        // A letter coloured by markup keeps its own colour but takes the coat's alpha, so it fades
        // with the label.
        const bool marked = coat.takesMarkup && letter.color;
        canvas.AddQuad(glyph.page, where, glyph.uv, marked ? letter.color->WithAlpha(coat.color.a) : coat.color);
    }
}

}  // namespace

ENGINE_COMPONENT(Label);

void Label::Describe(Type<Label>& type) {
    type.Base<Widget>()
        .Field("text", &Label::content)
        .Field("font", &Label::font)
        .Field("fontSize", &Label::fontSize)
        .Field("align", &Label::align)
        .Field("overflow", &Label::overflow)
        .Field("maxLines", &Label::maxLines)
        .Field("maxWidth", &Label::maxWidth)
        .Field("tracking", &Label::tracking)
        .Field("evenDigits", &Label::evenDigits)
        .Field("markup", &Label::markup)
        .Field("outline", &Label::outline)
        .Field("shadow", &Label::shadow)
        .Field("effectColor", &Label::effectColor)
        .Field("onChange", &Label::onChange);
}

void Label::setText(std::string text) {
    // Setting the same text again keeps the layout and does not call `onChange`.
    if (text == content) return;
    content = std::move(text);
    // The text is not part of the compared format, so the layout must go here, and before the
    // bindings run, since they may ask for the new size.
    cachedLayout.reset();
    CallAll(onChange);
}

std::string Label::processedText() const { return content.substr(0, layout().shownLength); }

std::string Label::plainText() const {
    std::string plain;
    // The processed text is a prefix of `content`, so the letters' offsets hold in both.
    for (const Letter& letter : ReadLetters(processedText(), markup)) {
        plain += content.substr(letter.begin, letter.end - letter.begin);
    }
    return plain;
}

void Label::Draw(Canvas& canvas) const {
    const TextLayout& text = layout();
    const Vec2 share = FractionOf(align.value_or(pivot));
    // The same share of the text and of the box coincide: text of 60 by 20 centred in a box from
    // (0, 0) to (100, 40) has its top left at (50 - 30, 20 + 10) = (20, 30).
    const Vec2 topLeft = rect().At(share) + text.size * (Vec2{0, 1} - share);

    // The coats show through one another when the label fades, so those beneath fade sooner.
    const Color effect = effectColor.WithAlpha(effectColor.a * color.a * color.a);
    // The order is from back to front. The shadow has the outline's width too, so it matches the
    // outlined shape.
    if (shadow != 0) DrawCoat(canvas, shownFont(), text, {topLeft - Vec2{0, shadow}, outline, effect, false});
    if (outline > 0) DrawCoat(canvas, shownFont(), text, {topLeft, outline, effect, false});
    DrawCoat(canvas, shownFont(), text, {topLeft, 0, color, true});
}

const Font& Label::shownFont() const { return font ? *font : *Font::Load("heavy"); }

const TextLayout& Label::layout() const {
    // `maxWidth` counts only while no width is given.
    const TextFormat format{.fontSize = fontSize,
                            .box = {givenSize.x > 0 ? givenSize.x : maxWidth, givenSize.y},
                            .maxLines = maxLines,
                            .overflow = overflow,
                            .alignment = FractionOf(align.value_or(pivot)).x,
                            .tracking = tracking,
                            .evenDigits = evenDigits,
                            .markup = markup};
    // A null `cachedFont` stands for the default font. The returned reference points into the
    // cache, so it does not outlive the next change of text.
    if (!cachedLayout || format != cachedFormat || font.get() != cachedFont) {
        cachedLayout = LayOutText(content, shownFont(), format);
        cachedFormat = format;
        cachedFont = font.get();
    }
    return *cachedLayout;
}

}  // namespace engine
