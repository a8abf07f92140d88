#pragma once

#include <memory>

#include "engine/widgets/Widget.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

class Font;

/// Text. Given a width it wraps, and what still does not fit is shrunk or cut; a side of 0 follows the text.
/// With `markup`, "[rrggbb]" sets the colour of what follows and "[-]" goes back.
class Label final : public Widget {
public:
    static void Describe(Type<Label>& type);

    const std::string& text() const { return content; }
    /// A change calls `onChange`.
    void setText(std::string text);
    /// What is left of the text after cutting.
    std::string processedText() const;
    /// What a reader sees: the processed text without its markup.
    std::string plainText() const;
    /// Of the text itself, whatever its box.
    Vec2 textSize() const { return layout().size; }

    void Draw(Canvas& canvas) const override;

    /// The heavy font when it is not set.
    std::shared_ptr<Font> font;
    double fontSize = 16;
    /// Where the text lies in its box; at the pivot when it is not set.
    std::optional<Pivot> align;
    Overflow overflow = Overflow::Shrink;
    /// 0 is no limit. `maxWidth` is for a label whose width follows its text.
    int maxLines = 0;
    double maxWidth = 0;
    /// Extra room between letters, as a share of the font size.
    double tracking = 0;
    /// Gives every digit the same width, so that a running count does not shiver.
    bool evenDigits = false;
    bool markup = true;

    /// The outline's width and how far the shadow drops, in units; both have the effect colour.
    double outline = 0;
    double shadow = 0;
    Color effectColor = kBlack;

    Bindings onChange;

private:
    Vec2 contentSize() const override { return textSize(); }
    const Font& shownFont() const;
    const TextLayout& layout() const;

    std::string content;

    /// The layout is made when it is first needed, and kept while these stay the same.
    mutable std::optional<TextLayout> cachedLayout;
    mutable TextFormat cachedFormat;
    mutable const Font* cachedFont = nullptr;
};

}  // namespace engine
