#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace doors {

// What each new World runs first.
inline std::vector<std::function<void()>>& WorldResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// Storage for a static variable that goes back to `initial` with every new World, so that the games that one process
// plays in turn share nothing.
template <class T>
T& PerWorld(T initial = {}) {
    auto value = std::make_shared<T>(initial);
    WorldResets().push_back([value, initial] { *value = initial; });
    return *value;
}

}  // namespace doors
