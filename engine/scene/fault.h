#pragma once

#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>

// A content fault is a missing path, tag or receiver, a bad field or a dead handle. It is logged with its place and
// the game goes on; any test that meets one fails.
namespace doors {

using Place = std::source_location;

void ReportFault(const std::string& what, Place place = Place::current());

// Abandons the handler, hook, callback or routine that is running. The engine catches and reports it.
struct ContentFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace doors
