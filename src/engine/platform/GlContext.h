#pragma once

struct SDL_Window;

namespace engine {

/// The process's one OpenGL ES 3.0 context, with the system window that it draws to.
class GlContext {
public:
    struct Shown {
        const char* title;
        int width;
        int height;
    };

    /// Opens the window for the player. Throws, with the cause, when there is no display or no context to be had.
    static GlContext& OpenShown(const Shown& shown);
    /// The context that is open; when there is none, a new one that needs no display.
    static GlContext& Require();

    GlContext(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* window() const { return systemWindow; }

private:
    /// Without a display when `shown` is null.
    explicit GlContext(const Shown* shown);
    static GlContext& Open(const Shown* shown);

    SDL_Window* systemWindow = nullptr;
    void* context = nullptr;
};

}  // namespace engine
