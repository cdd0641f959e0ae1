if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
endif()

# Instrumented code makes g++ warn of what cannot happen. The ordinary build is the one that judges warnings.
add_compile_options(-Wno-error)

if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
    add_library(brumblo_system_leaks OBJECT tests/sanitizers/SystemLibraryLeaks.cpp)
    link_libraries($<TARGET_OBJECTS:brumblo_system_leaks>)
endif()

if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
    add_library(brumblo_system_races OBJECT tests/sanitizers/SystemLibraryRaces.cpp)
    link_libraries($<TARGET_OBJECTS:brumblo_system_races>)
endif()

# These builds are mostly made from nothing, where a precompiled header saves a second a file. The ordinary build has
# none, because ccache serves it better and because it would hide missing includes.
function(brumblo_precompile_standard_headers)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory>
            <optional> <span> <string> <variant> <vector> <fmt/core.h>)
    endforeach()
endfunction()
cmake_language(DEFER CALL brumblo_precompile_standard_headers brumblo_engine brumblo_game brumblo_playtest)
