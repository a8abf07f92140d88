/*
 * Draws each picture into an off-screen framebuffer, then copies the result to the window or into
 * an `Image`. Begin sizes and binds `drawn`, drawing follows, and Present or Read then calls
 * BindForReading, which first resolves the samples into `resolved` if there are several. Begin has
 * to come first, because the copies take their extent from the size that it stores.
 */
#include "engine/render/gl/Target.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3.0 driver has this many.

bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [name](const char* known) { return name.find(known) != name.npos; });
}

}  // namespace

Target::Surface::Surface() {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
}

void Target::Surface::Resize(int width, int height, int samples) const {
    const auto attach = [=](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver can't draw a picture of {} by {}", width, height);
    }
}

Target::Target() : samples(DrawsInSoftware() ? 0 : kSamples) {}

void Target::Begin(int newWidth, int newHeight) {
    if (newWidth != width || newHeight != height) {
        width = height = 0;  // So that the next frame starts afresh if this size is refused.
        drawn.Resize(newWidth, newHeight, samples);
        if (samples > 0) resolved.Resize(newWidth, newHeight, 0);
        width = newWidth;
        height = newHeight;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
}

void Target::Present(PixelRect area) const {
    BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Blit(area);
}

Image Target::Read() const {
    BindForReading();
    Image image = Image::Filled(width, height, kBlack);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // OpenGL's first row is the bottom one, so the rows swap end for end: with a height of 5, 0
    // with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(image.at(0, y), image.at(0, y + 1), image.at(0, height - 1 - y));
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += 4) image.bytes[alpha] = 255;
    return image;
}

// Rounds the edges rather than the size, so neighbours that share a fraction share an edge. With a
// width of 100, thirds begin at 0, 33 and 67 and are 33, 34 and 33 wide. Reversed edges give a
// size of 0.
PixelRect Target::Part(PixelRect within, double left, double bottom, double right, double top) {
    const int x = RoundToInt(left * within.width);
    const int y = RoundToInt(bottom * within.height);
    return {within.x + x, within.y + y, std::max(RoundToInt(right * within.width) - x, 0),
            std::max(RoundToInt(top * within.height) - y, 0)};
}

void Target::BindForReading() const {
    // The scissor test would clip the resolve, and also the clear and the blit that Present does
    // next.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer);
    if (samples == 0) return;
    // glReadPixels can't read a multisampled framebuffer, and in OpenGL ES a resolve can't move or
    // stretch the picture, so it is resolved at its own size first.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
    Blit(whole());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer);
}

void Target::Blit(PixelRect to) const {
    glBlitFramebuffer(0, 0, width, height, to.x, to.y, to.x + to.width, to.y + to.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace engine::gl
