#include "engine/platform/GlContext.h"

#include <SDL.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr std::string_view kNoDisplayDriver = "offscreen";

/// The window's height that leaves room for the desktop's bars.
int FittingHeight(int wanted) {
    SDL_Rect room;
    return SDL_GetDisplayUsableBounds(0, &room) == 0 ? std::min(wanted, room.h * 9 / 10) : wanted;
}

SDL_Window* CreateShownWindow(const GlContext::Shown& shown) {
    const int height = FittingHeight(shown.height);
    return SDL_CreateWindow(shown.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            shown.width * height / shown.height, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

GlContext& GlContext::OpenShown(const Shown& shown) { return Open(&shown); }

GlContext& GlContext::Require() { return Open(nullptr); }

GlContext& GlContext::Open(const Shown* shown) {
    static GlContext only{shown};
    return only;
}

GlContext::GlContext(const Shown* shown) {
    if (!shown) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kNoDisplayDriver.data(), SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("There is no display: {}", SDL_GetError());
    // SDL falls back on this driver by itself, which would leave the game running unseen.
    if (shown && SDL_GetCurrentVideoDriver() == kNoDisplayDriver)
        throw Error("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    systemWindow = shown ? CreateShownWindow(*shown) : SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL);
    context = systemWindow ? SDL_GL_CreateContext(systemWindow) : nullptr;
    if (!context) throw Error("There is no OpenGL ES 3.0 context: {}", SDL_GetError());
}

// The window goes with the process. Destroying it would unload the graphics driver, whose own allocations would then
// look like our leaks.
GlContext::~GlContext() { SDL_GL_DeleteContext(context); }

}  // namespace engine
