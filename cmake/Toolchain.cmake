# Compiler and linker settings, and the precompiled header that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Designated initialisers that leave members at their defaults are our style. g++ 12 reports overlaps in
# std::string's own code that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -pthread)
add_link_options(-pthread)

option(DOORS_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(DOORS_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# doors_sanitizer_defaults(TARGET): gives a program the sanitizer build's defaults; nothing in other builds.
function(doors_sanitizer_defaults target)
    if(DOORS_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
        set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp PROPERTIES
                                    SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
# Code that runs only before main stays together, apart from the rest, so that it costs few pages of memory.
if(MOLD)
    add_link_options(-fuse-ld=mold -Wl,-z,keep-text-section-prefix)
endif()

find_package(fmt REQUIRED)
link_libraries(fmt::fmt)

set(DOORS_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <source_location> <span> <string> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common_pch OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(common_pch PRIVATE ${DOORS_COMMON_HEADERS})
