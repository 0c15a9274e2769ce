#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace doors {

struct WindowEvent {
    // Uncovered: the system has lost the window's picture, or its size has changed.
    enum class Kind { Press, Move, Release, Cancel, Wheel, Background, Foreground, Uncovered, Quit };

    Kind kind;
    // From the top left, in the pixels of PixelSize.
    glm::vec2 pixel{0};
    // Of the wheel, positive towards the player.
    float notches = 0;
};

struct NoDisplay : std::runtime_error {
    NoDisplay() : std::runtime_error("there is no display") {}
};

// A resizable window whose OpenGL ES 3 context is current while it lives. It reports one finger at a time, and the
// mouse counts as a finger.
class Window {
public:
    // The size shrinks to fit the display. Throws NoDisplay, or std::runtime_error for any other failure.
    Window(const std::string& title, glm::ivec2 size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    void SetIcon(Bitmap icon);
    glm::ivec2 PixelSize() const;
    // What has happened since the last call. Sleeps for up to `seconds` while that is nothing.
    std::vector<WindowEvent> WaitForEvents(double seconds);
    // Shows what was drawn.
    void Swap();

private:
    void Close();
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> TranslateWindowChange(int change);
    std::optional<WindowEvent> Track(WindowEvent::Kind kind, int64_t finger, glm::vec2 pixel);
    glm::vec2 MousePixel(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::optional<int64_t> m_Finger;
};

}  // namespace doors
