#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace doors {

// A service that answers later. Its answers run only inside Poll, and so on the game's thread, between its own steps.
class OutsideService {
public:
    virtual ~OutsideService() = default;

    // Runs at the next Poll.
    void Post(std::function<void()> code) { m_Posted.push_back(std::move(code)); }
    void Poll() {
        for (const auto& code : std::exchange(m_Posted, {})) code();
    }
    bool IsBusy() const { return !m_Posted.empty(); }

private:
    std::vector<std::function<void()>> m_Posted;
};

}  // namespace doors
