#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Input.h"
#include "engine/render/Screen.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// The largest upright 9:16 picture in the middle of a window of that many pixels.
PixelRect Letterbox(int width, int height);

/// The player's window. It keeps the display's size up to date, and turns what the system reports into input and
/// app notifications.
class Window {
public:
    /// Where the system wants an app of that name to keep the player's data. If it can't be made, that is
    /// logged, and the game gets a place in which every save fails.
    static std::string DataFolder(const char* appName);

    /// Throws, with the cause, when there is no display or no graphics context.
    explicit Window(const char* title);

    void HandleEvents();
    /// Draws the scene and shows it.
    void Draw();

    bool minimised() const { return isMinimised; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void HandleKey(int code, bool down, bool repeated);
    /// `place` is in fractions of the window from its top left; the mouse is a pointer like any finger.
    void HandlePointer(std::int64_t pointer, TouchPhase phase, Vec2 place);
    void SetMinimised(bool now);
    void FitPicture();

    SDL_Window* window;
    Vec2 pixels{1};
    PixelRect picture;
    /// The pointer that came down first; others are ignored until it lifts.
    std::optional<std::int64_t> followed;
    bool isMinimised = false;
};

}  // namespace engine
