/*
 * Turns SDL's events into touches, keys and app notifications, and shows the rendered picture in
 * the window. `HandleEvents` drains SDL's queue and hands each event to the handler of its kind,
 * while `Draw` renders, places the picture and swaps the buffers. `FitPicture` sets `pixels` and
 * `picture`, on which both drawing and pointer positions depend, so it runs at construction and at
 * each change of size. `followed` and `isMinimised` carry state from one event to the next.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/KeyGestures.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The mouse shares `followed` with the fingers, so its number must differ from their ids.
constexpr std::int64_t kMouse = -1;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_HOME, Key::Home},     {SDLK_a, Key::A},
    {SDLK_m, Key::M},           {SDLK_s, Key::S},
    {SDLK_x, Key::X},           {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},         {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
};

constexpr std::pair<SDL_Keycode, Vec2> kArrows[] = {
    {SDLK_UP, {0, 1}}, {SDLK_DOWN, {0, -1}}, {SDLK_LEFT, {-1, 0}}, {SDLK_RIGHT, {1, 0}}};

// Mouse positions come in window units, which on a dense screen are not pixels, so the window's
// size divides them and not the drawable's. A click at x 200 in a window 400 wide gives 0.5. SDL
// reports fingers as fractions already.
Vec2 FractionOf(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2{x, y} / Vec2{width, height};
}

}  // namespace

// The side that is too long for the aspect is shortened, and the spare room is split evenly. At
// 9:16, a window of 1000 by 1600 gets a picture of 900 by 1600 at x 50. The lower bound of 1 keeps
// a picture even when the window has no size.
PixelRect Letterbox(int width, int height) {
    constexpr double kAspect = static_cast<double>(Display::kDefaultWidth) / Display::kDefaultHeight;
    const int fittedWidth = std::max(std::min(width, RoundToInt(height * kAspect)), 1);
    const int fittedHeight = std::max(std::min(height, RoundToInt(width / kAspect)), 1);
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

std::string Window::DataFolder(const char* appName) {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath("", appName), SDL_free};
    if (!path) {
        Log::Error("There is no folder for the player's data, so progress will not be saved. {}", SDL_GetError());
        return "/dev/null";  // Nothing can be read from under it, or written there.
    }
    std::string folder = path.get();
    folder.pop_back();  // The trailing separator.
    return folder;
}

Window::Window(const char* title)
    : window(GlContext::OpenShown({title, Display::kDefaultWidth, Display::kDefaultHeight}).window()) {
    // Or SDL would report each touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetWindowMinimumSize(window, Display::kDefaultWidth / 3, Display::kDefaultHeight / 3);
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    FitPicture();
}

void Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Draw() {
    Screen::Draw();
    Screen::Present(picture);
    SDL_GL_SwapWindow(window);
    // Once, behind the loading screen, after the load has handed its memory back, so that the two don't add up.
    if (!Scene::IsLoading()) Screen::WarmUp();
}

void Window::Handle(const SDL_Event& event) {
    const auto finger = [&](TouchPhase phase) {
        HandlePointer(event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        HandlePointer(kMouse, phase, FractionOf(window, event.button.x, event.button.y));
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
        case SDL_MOUSEMOTION:
            // Motion comes without a pressed button too; `HandlePointer` drops it then, because
            // the mouse is not being followed.
            return HandlePointer(kMouse, TouchPhase::Moved, FractionOf(window, event.motion.x, event.motion.y));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND: return SetMinimised(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetMinimised(false);
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return App::Quit();
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitPicture();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return App::SetFocused(true);
        // The release may not arrive without focus, and a pointer still followed would shut out
        // all the others.
        case SDL_WINDOWEVENT_FOCUS_LOST: followed.reset(); return App::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
    }
}

void Window::HandleKey(int code, bool down, bool repeated) {
    // A held key repeats, and each repeat would count as another press; only backspace may do so.
    if (repeated && code != SDLK_BACKSPACE) return;
    for (const auto& [known, key] : kKeys) {
        if (code == known) Input::QueueKey(key, down);
    }
    if (!down || followed) return;  // There is one finger, and the keys must not take it from the player.
    for (const auto& [arrow, direction] : kArrows) {
        if (code == arrow) QueueKeySwipe(direction);
    }
    if (code == SDLK_SPACE) QueueKeyDoubleTap();
}

void Window::HandlePointer(std::int64_t pointer, TouchPhase phase, Vec2 place) {
    // A second finger leaves `followed` alone and fails the next test. Its later moves are dropped
    // even after the first has lifted, until it comes down anew.
    if (phase == TouchPhase::Began && !followed) followed = pointer;
    if (followed != pointer) return;
    if (phase == TouchPhase::Ended) followed.reset();
    // Flips y to count from the bottom, scales to pixels, then measures from the picture's corner.
    // In a window of 1000 by 1600 with the picture at x 50, the place (0.5, 0.25) becomes (450,
    // 1200). A touch beside the picture is passed on too, with a position outside it.
    Input::QueueTouch(phase, Vec2{place.x, 1 - place.y} * pixels - Vec2{picture.x, picture.y});
}

void Window::SetMinimised(bool now) {
    // Two events may report the same change, such as minimising and entering the background, so
    // `App` hears only of a real one.
    if (std::exchange(isMinimised, now) != now) App::SetPaused(now);
}

void Window::FitPicture() {
    int width = 1;
    int height = 1;
    SDL_GL_GetDrawableSize(window, &width, &height);
    pixels = {width, height};
    picture = Letterbox(width, height);
    Display::Resize(picture.width, picture.height);
}

}  // namespace engine
