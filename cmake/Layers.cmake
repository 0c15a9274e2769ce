# doors_layer(FOLDER [NAME target] [USES layer...] [EXCLUDE regex])
#
# Makes the library `doors_<name>` of every source below FOLDER, apart from files called main.cpp. A link to the
# folder is its only include directory, so an include that goes against the order of the layers does not compile.
# Linking `<name>` takes the whole archive, since components register themselves and nothing else refers to them.
function(doors_layer folder)
    cmake_parse_arguments(arg "" "NAME;EXCLUDE" "USES" ${ARGN})
    if(NOT arg_NAME)
        cmake_path(GET folder FILENAME arg_NAME)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()

    set(include_root ${CMAKE_BINARY_DIR}/include/${arg_NAME})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)

    set(library doors_${arg_NAME})
    add_library(${library} STATIC ${sources})
    target_include_directories(${library} PUBLIC ${include_root})
    target_link_libraries(${library} PUBLIC ${arg_USES})
    target_precompile_headers(${library} REUSE_FROM common_pch)

    add_library(${arg_NAME} INTERFACE)
    target_link_libraries(${arg_NAME} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>)
endfunction()

# doors_program(TARGET MAIN USES layer...)
function(doors_program target main)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM common_pch)
    doors_sanitizer_defaults(${target})
endfunction()
