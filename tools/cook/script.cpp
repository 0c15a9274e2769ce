#include "tools/cook/script.h"

#include <lua.hpp>

namespace doors {
namespace {

constexpr int kMaxDepth = 200;
// The table of functions stays at the bottom of the stack.
constexpr int kFunctionTable = 1;

Data ReadValue(lua_State* lua, int index, int depth);

Data ReadTable(lua_State* lua, int index, int depth) {
    if (depth > kMaxDepth || !lua_checkstack(lua, 4)) throw std::runtime_error("a table contains itself");
    Data table = Data::array();
    for (lua_Unsigned i = 1, count = lua_rawlen(lua, index); i <= count; ++i) {
        lua_rawgeti(lua, index, i);
        table.push_back(ReadValue(lua, lua_gettop(lua), depth + 1));
        lua_pop(lua, 1);
    }
    if (!table.empty()) return table;
    if (lua_getmetatable(lua, index)) {
        table = Data::object();
        lua_pop(lua, 1);
    }
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
        if (table.is_array()) table = Data::object();
        Data key = ReadValue(lua, lua_gettop(lua) - 1, depth + 1);
        table[key.is_string() ? key.get<std::string>() : key.dump()] = ReadValue(lua, lua_gettop(lua), depth + 1);
    }
    return table;
}

Data ReadValue(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TNIL:
        case LUA_TLIGHTUSERDATA: return nullptr;
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
        case LUA_TTABLE: return ReadTable(lua, index, depth);
        case LUA_TNUMBER:
            if (lua_isinteger(lua, index)) return lua_tointeger(lua, index);
            if (!std::isfinite(lua_tonumber(lua, index))) throw std::runtime_error("a number is not finite");
            return lua_tonumber(lua, index);
        default: throw std::runtime_error(fmt::format("a {} is not data", luaL_typename(lua, index)));
    }
}

void Push(lua_State* lua, const Data& value) {
    luaL_checkstack(lua, 3, nullptr);
    if (value.is_structured()) {
        lua_newtable(lua);
        lua_Integer count = 0;
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            Push(lua, value.is_array() ? Data(++count) : Data(entry.key()));
            Push(lua, *entry);
            lua_rawset(lua, -3);
        }
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        lua_pushlstring(lua, text.data(), text.size());
    } else if (value.is_number_integer()) {
        lua_pushinteger(lua, value);
    } else if (value.is_number()) {
        lua_pushnumber(lua, value);
    } else if (value.is_boolean()) {
        lua_pushboolean(lua, value.get<bool>());
    } else {
        lua_pushnil(lua);
    }
}

int CallFunction(lua_State* lua) {
    try {
        Data arguments = Data::array();
        for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(ReadValue(lua, i, 0));
        Push(lua, (*static_cast<Script::Function*>(lua_touserdata(lua, lua_upvalueindex(1))))(arguments));
        return 1;
    } catch (const std::exception& error) {
        lua_pushstring(lua, error.what());
    }
    return lua_error(lua);
}

// `return f()` drops the caller from the stack, and its line with it, unless f is written in C. This wraps f in C.
int KeepCaller(lua_State* lua) {
    lua_CFunction wrapper = [](lua_State* state) {
        lua_pushvalue(state, lua_upvalueindex(1));
        lua_insert(state, 1);
        lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
        return lua_gettop(state);
    };
    lua_pushcclosure(lua, wrapper, 1);
    return 1;
}

}  // namespace

Script::Script() : m_State(luaL_newstate()) {
    luaL_openlibs(m_State);
    lua_newtable(m_State);
    lua_pushcfunction(m_State, KeepCaller);
    lua_setfield(m_State, kFunctionTable, "keep_caller");
    // Unlike nil, this can stand in a list.
    lua_pushlightuserdata(m_State, nullptr);
    lua_setfield(m_State, kFunctionTable, "NULL");
}

Script::~Script() { lua_close(m_State); }

void Script::Define(const char* name, Function function) {
    lua_pushlightuserdata(m_State, &m_Functions.emplace_back(std::move(function)));
    lua_pushcclosure(m_State, CallFunction, 1);
    lua_setfield(m_State, kFunctionTable, name);
}

void Script::Run(const std::filesystem::path& file, const Data& request) {
    if (luaL_loadfilex(m_State, file.c_str(), "t") == LUA_OK) {
        lua_pushvalue(m_State, kFunctionTable);
        Push(m_State, request);
        if (lua_pcall(m_State, 2, 0, 0) == LUA_OK) return;
    }
    throw std::runtime_error(luaL_tolstring(m_State, -1, nullptr));
}

}  // namespace doors
