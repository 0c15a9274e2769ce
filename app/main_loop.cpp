/*
 * Runs the game's frames in a window: waits for events, passes them to the touch input or the
 * loop's own flags, steps the world and shows the picture if it changed. What a frame finds out,
 * whether it drew and whether the world is busy, sets how long the next wait may last. In the
 * background no frames are played and the world is paused.
 */
#include "app/main_loop.h"

#include "engine/canvas/touch.h"
#include "engine/draw/renderer.h"

namespace doors {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
// A still game only has to keep its timers going.
constexpr double kIdleFrameSeconds = 0.1;
constexpr double kBackgroundSeconds = 60;
// After a longer stall the game loses time rather than jump.
constexpr double kLongestFrameSeconds = 0.25;
constexpr float kCanvasUnitsPerNotch = 90;

class MainLoop {
public:
    // Asking for the renderer here may create it, so the window has to be open already.
    MainLoop(Game& game, Window& window) : m_World(game.GetWorld()), m_Renderer(game.GetRenderer()), m_Window(window) {}

    int Run(const std::function<bool()>& done) {
        while (!m_Quit) {
            // Background outranks idle: the wait is 60 s in the background, 0.1 s when idle and
            // 1/60 s otherwise.
            double pause = m_Background ? kBackgroundSeconds : m_Idle ? kIdleFrameSeconds : kFrameSeconds;
            // Time already used counts against the pause: after 10 ms of work, about 6.7 ms of a
            // 16.7 ms frame remain.
            std::vector<WindowEvent> events = m_Window.WaitForEvents(pause - SecondsSinceFrame());
            // Taken before the events are handled, because they can change the background flag. An
            // idle wait that ran out with no events does not count as woken, so its full 0.1 s
            // reaches the timers.
            bool woken = m_Background || (m_Idle && !events.empty());
            for (const WindowEvent& event : events) Handle(event);

            // Time spent asleep must not count towards the motion that a tap begins.
            double seconds = std::min(SecondsSinceFrame(), woken ? kFrameSeconds : kLongestFrameSeconds);
            // Restarted right after the elapsed time is read, so that the next frame's time
            // includes the work of this one.
            m_FrameStart = Clock::now();
            if (!m_Background) PlayFrame(static_cast<float>(seconds));
            if (done && done()) break;
        }
        return m_DrawnFrames;
    }

private:
    double SecondsSinceFrame() const { return std::chrono::duration<double>(Clock::now() - m_FrameStart).count(); }

    void PlayFrame(float seconds) {
        m_World.services.screenSize = m_Window.PixelSize();
        m_World.services.http->Poll();
        m_World.Step(seconds);
        bool drew = m_Renderer.DrawIfChanged();
        if (drew) {
            m_Window.Swap();
            ++m_DrawnFrames;
        }
        // A world that is busy without changing the picture still gets the full frame rate.
        m_Idle = !drew && !m_World.IsBusy();
        if (m_Idle) m_Renderer.WarmUp();
    }

    void Handle(const WindowEvent& event) {
        using Kind = WindowEvent::Kind;
        TouchInput& touch = m_World.Touch();
        // clang-format off
        switch (event.kind) {
            case Kind::Press: touch.Press(event.pixel); break;
            case Kind::Move: touch.Move(event.pixel); break;
            case Kind::Release: touch.Release(event.pixel); break;
            case Kind::Cancel: touch.Cancel(); break;
            // Two notches scroll by 180 canvas units.
            case Kind::Wheel: touch.Scroll(event.pixel, event.notches * kCanvasUnitsPerNotch); break;
            case Kind::Background: SetBackground(true); break;
            case Kind::Foreground: SetBackground(false); break;
            case Kind::Uncovered: m_Renderer.Invalidate(); break;
            // The loop looks at this only at its top, so the current round still plays its frame.
            case Kind::Quit: m_Quit = true; break;
        }
        // clang-format on
    }

    void SetBackground(bool background) {
        // The exchange gives back the old value, so a repeated event does not pause or resume the
        // world twice.
        if (std::exchange(m_Background, background) != background) m_World.SetPaused(background);
    }

    World& m_World;
    Renderer& m_Renderer;
    Window& m_Window;
    Clock::time_point m_FrameStart = Clock::now();
    int m_DrawnFrames = 0;
    bool m_Quit = false, m_Background = false, m_Idle = false;
};

}  // namespace

int RunInWindow(Game& game, Window& window, const std::function<bool()>& done) {
    return MainLoop(game, window).Run(done);
}

}  // namespace doors
