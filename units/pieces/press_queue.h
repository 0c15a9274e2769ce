#pragma once

#include <cstddef>
#include <deque>
#include <optional>

namespace doors {

// Presses that came while a part still moved, to be played in turn once it stops. A few are kept, and taps beyond
// them are dropped, so that a burst of taps cannot go on turning things long after the player stopped.
class PressQueue {
public:
    // A lock whose parts each move quickly may keep more.
    explicit PressQueue(size_t most = kDefaultMost) : m_Most(most) {}

    // False when the queue is full and the press is dropped.
    bool Add(int button) {
        if (m_Presses.size() >= m_Most) return false;
        m_Presses.push_back(button);
        return true;
    }
    bool IsFull() const { return m_Presses.size() >= m_Most; }
    std::optional<int> Next() {
        if (m_Presses.empty()) return std::nullopt;
        int button = m_Presses.front();
        m_Presses.pop_front();
        return button;
    }
    void Clear() { m_Presses.clear(); }

private:
    static constexpr size_t kDefaultMost = 8;
    size_t m_Most;
    std::deque<int> m_Presses;
};

}  // namespace doors
