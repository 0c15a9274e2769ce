/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into WindowEvents.
 * The constructor sets hints, starts the video subsystem, then creates the window and its context,
 * and Close undoes this backwards. WaitForEvents passes SDL events to Translate, which hands
 * touches and clicks to Track and window changes to TranslateWindowChange. They share m_Finger,
 * which holds the one finger being followed.
 */
#include "platform/window.h"

#include <SDL.h>

namespace doors {
namespace {

using Kind = WindowEvent::Kind;

// Takes the place of a touch's finger id, so that the mouse and the touches compete for the same
// m_Finger.
constexpr int64_t kMouseFinger = -1;

// Without a display SDL falls back on a driver that shows nothing, which only serves someone who asked for it.
bool StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return true;
    // The start succeeded and has to be undone here, because the constructor throws NoDisplay
    // without calling Close.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// Shrinks a window that is too tall and keeps its proportions. With 1040 usable rows, 992 remain
// under the title bar, so 720 x 1280 becomes 558 x 992. The size stays as it is if it fits or if
// the bounds are unknown.
glm::ivec2 FitDisplay(glm::ivec2 size) {
    constexpr int kTitleBar = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h - kTitleBar >= size.y) return size;
    int height = usable.h - kTitleBar;
    return {size.x * height / size.y, height};
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) {
    // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Else the Wayland library complains on a machine that has no desktop at all.
    bool hasDesktop = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
    // The environment is tested first, so that StartVideo is not even tried without a desktop or a
    // chosen driver.
    if (!(hasDesktop || SDL_getenv("SDL_VIDEODRIVER")) || !StartVideo()) throw NoDisplay();

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    size = FitDisplay(size);
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        // Copied before Close, whose SDL calls may replace the error text.
        std::string reason = SDL_GetError();
        // The destructor does not run for an object whose constructor throws.
        Close();
        throw std::runtime_error("cannot open a window with OpenGL ES 3: " + reason);
    }
    SDL_SetWindowMinimumSize(m_Window, 180, 320);
    SDL_GL_SetSwapInterval(1);
    // The game takes no text, so no input method or on-screen keyboard should appear.
    SDL_StopTextInput();
}

// Also serves a half-built window, so either pointer may be null. The context goes before the
// window it belongs to.
void Window::Close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(Bitmap icon) {
    // The surface borrows the pixels of `icon`, which therefore has to outlive it. Rows are taken
    // as packed, at four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    // At least 1 each way, even where SDL reports 0.
    return glm::max(size, 1);
}

void Window::Swap() { SDL_GL_SwapWindow(m_Window); }

std::vector<WindowEvent> Window::WaitForEvents(double seconds) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<WindowEvent> events;
    for (SDL_Event event;;) {
        // Recomputed on every pass, so events that translate to nothing do not lengthen the wait.
        // If one arrives 0.2 s into a wait of 0.5 s, the next sleep is 300 ms.
        auto left = std::chrono::round<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Sleeps only until there is something to report. After that the queue is emptied without
        // waiting.
        bool sleeps = events.empty() && left > 0;
        if (!(sleeps ? SDL_WaitEventTimeout(&event, static_cast<int>(left)) : SDL_PollEvent(&event))) return events;
        if (auto translated = Translate(event)) events.push_back(*translated);
    }
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
    auto touch = [&](Kind kind) {
        // SDL gives touches as fractions of the window, from 0 to 1.
        return Track(kind, event.tfinger.fingerId,
                     glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(PixelSize()));
    };
    auto click = [&](Kind kind) -> std::optional<WindowEvent> {
        if (event.button.button != SDL_BUTTON_LEFT) return {};
        return Track(kind, kMouseFinger, MousePixel(event.button.x, event.button.y));
    };
    // clang-format off
    switch (event.type) {
        case SDL_FINGERDOWN: return touch(Kind::Press);
        case SDL_FINGERMOTION: return touch(Kind::Move);
        case SDL_FINGERUP: return touch(Kind::Release);
        case SDL_MOUSEBUTTONDOWN: return click(Kind::Press);
        // Track drops this unless the left button is held, so mere hovering reports nothing.
        case SDL_MOUSEMOTION: return Track(Kind::Move, kMouseFinger, MousePixel(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP: return click(Kind::Release);
        case SDL_MOUSEWHEEL:
            // SDL counts scrolling away from the player as positive, hence the minus. The wheel
            // bypasses Track and works whatever finger is down.
            return {{Kind::Wheel, MousePixel(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY}};
        case SDL_APP_WILLENTERBACKGROUND: return {{Kind::Background}};
        case SDL_APP_DIDENTERFOREGROUND: return {{Kind::Foreground}};
        case SDL_WINDOWEVENT: return TranslateWindowChange(event.window.event);
        case SDL_QUIT: return {{Kind::Quit}};
        default: return {};
    }
    // clang-format on
}

std::optional<WindowEvent> Window::TranslateWindowChange(int change) {
    // clang-format off
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: case SDL_WINDOWEVENT_HIDDEN: return {{Kind::Background}};
        case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_MAXIMIZED: case SDL_WINDOWEVENT_SHOWN:
            return {{Kind::Foreground}};
        case SDL_WINDOWEVENT_EXPOSED: case SDL_WINDOWEVENT_SIZE_CHANGED: return {{Kind::Uncovered}};
        // The release may go to another window, so a held finger is given up now. Its later events
        // are dropped.
        case SDL_WINDOWEVENT_FOCUS_LOST: return m_Finger ? Track(Kind::Cancel, *m_Finger, {}) : std::nullopt;
        default: return {};
    }
    // clang-format on
}

// The first finger to press is followed until its Release or Cancel. If finger 5 presses and then
// finger 6, all of 6's events are dropped, and they stay dropped after 5 lifts until a new press.
std::optional<WindowEvent> Window::Track(Kind kind, int64_t finger, glm::vec2 pixel) {
    if (kind == Kind::Press && !m_Finger) m_Finger = finger;
    // An empty m_Finger differs from every id, so a move or release without a press ends here too.
    if (m_Finger != finger) return {};
    if (kind == Kind::Release || kind == Kind::Cancel) m_Finger.reset();
    return {{kind, pixel}};
}

// The mouse counts in points, of which a dense screen has fewer than pixels.
glm::vec2 Window::MousePixel(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    // In a window 400 points and 800 pixels wide, x = 100 becomes 200. The lower bound of 1 avoids
    // a division by zero.
    return glm::vec2(x, y) * glm::vec2(PixelSize()) / glm::vec2(glm::max(points, 1));
}

}  // namespace doors
