#pragma once

#include <stdexcept>

namespace doors {

// A bundle or catalog that cannot be fetched, read or written. The text is fit for the log.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void RequireContent(bool condition, const char* complaint) {
    if (!condition) throw ContentError(complaint);
}

}  // namespace doors
