#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

struct TextureSampling {
    bool repeats = false;
    /// Keeps a picture smooth when it is drawn at under half its size; costs time in software.
    bool mipmaps = false;
    /// Frees the picture once the graphics card has it. Later updates go to the card piece by piece.
    bool keptOnCard = false;
    /// The card keeps one byte a pixel, for a picture that is white but for its alpha, such as text.
    bool alphaOnly = false;
};

/// A picture to draw with; (0, 0) is its top left corner and (1, 1) its bottom right. It takes straight alpha and
/// keeps it premultiplied. It reaches the graphics card only when it is drawn, and again after each change.
class Texture final : public Object {
public:
    /// A change that the card has yet to take, of a picture kept on the card.
    struct Piece {
        int x = 0;
        int y = 0;
        Image image;
    };

    /// "textures/<name>.png", repeating.
    static std::shared_ptr<Texture> Load(std::string_view name);

    explicit Texture(Image image, TextureSampling sampling = {});

    int width() const { return premultiplied.width; }
    int height() const { return premultiplied.height; }

    /// The new picture may be of another size.
    void Replace(Image image);
    /// Overwrites the part whose top left corner is at x, y.
    void Update(int x, int y, Image piece);

    /// Empty once the card has the picture, if it is kept there.
    const Image& pixels() const { return premultiplied; }
    /// The updates since the card last took the picture, once it is kept there.
    const std::vector<Piece>& pieces() const { return pending; }
    /// Tells the texture that the graphics card has its picture.
    void Uploaded() const;
    TextureSampling sampling() const { return howSampled; }
    /// Counts the changes.
    int revision() const { return changes; }

private:
    mutable Image premultiplied;
    mutable std::vector<Piece> pending;
    TextureSampling howSampled;
    int changes = 0;
};

}  // namespace engine
