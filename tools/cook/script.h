#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/content/assets.h"

struct lua_State;

namespace doors {

// A Lua interpreter that trades plain data with C++. A table with no list part is a JSON object, unless it is empty
// and has no metatable.
class Script {
public:
    // Takes the list of arguments. What it throws becomes a Lua error.
    using Function = std::function<Data(const Data&)>;

    Script();
    ~Script();

    // Adds to the table that a file gets as its first argument.
    void Define(const char* name, Function function);
    // The file gets `request` as its second argument. Throws the message of a Lua error.
    void Run(const std::filesystem::path& file, const Data& request);

private:
    lua_State* m_State;
    std::deque<Function> m_Functions;
};

}  // namespace doors
