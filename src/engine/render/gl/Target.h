#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Image.h"
#include "engine/render/Screen.h"

namespace engine::gl {

/// The off-screen picture that the cameras draw into; multisampled unless drawing is done in software.
class Target {
public:
    Target();

    /// Binds the picture, at this size.
    void Begin(int newWidth, int newHeight);
    /// Copies the picture into `area` of the window, with black around it.
    void Present(PixelRect area) const;
    Image Read() const;

    /// The part of the picture that is given in fractions of `within`.
    static PixelRect Part(PixelRect within, double left, double bottom, double right, double top);
    PixelRect whole() const { return {0, 0, width, height}; }

private:
    struct Surface {
        Surface();
        void Resize(int width, int height, int samples) const;

        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };

    void BindForReading() const;
    void Blit(PixelRect to) const;

    int width = 0;
    int height = 0;
    int samples = 0;
    Surface drawn;
    /// Takes the mean of the samples, where there are several.
    Surface resolved;
};

}  // namespace engine::gl
