#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace doors {

// What a routine waits for. Every wait lasts at least until the next frame.
// Beware: g++ 12 destroys an aggregate or lambda temporary twice if it is built inside a co_await expression.
// Name any that owns something (a string, a Ref) on the line before.
struct Wait {
    float seconds = 0;
    int frames = 1;
};

inline Wait Seconds(float seconds) { return {seconds, 1}; }
inline Wait Frames(int frames) { return {0, frames}; }
inline Wait NextFrame() { return {}; }

// A timed procedure: a coroutine that Component::Run starts. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

    std::coroutine_handle<promise_type> m_Handle;
};

struct RunningRoutine;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : m_Running(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> m_Running;
};

}  // namespace doors
