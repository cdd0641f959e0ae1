# Includes point one way: game -> platform -> engine. System headers are within everybody's reach, so a layer that must
# not see a header gets a stand-in of the same name first on its include path, which stops the compiler.
function(brumblo_forbid target reason)
    set(folder ${PROJECT_BINARY_DIR}/forbidden/${target})
    foreach(header IN LISTS ARGN)
        if(NOT EXISTS ${folder}/${header})
            file(WRITE ${folder}/${header} "#error \"${reason}\"\n")
        endif()
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE ${folder})
endfunction()

# The headers of those folders of src/, as they are included.
function(brumblo_headers_of result)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.h" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR}/src ${patterns})
    set(${result} ${headers} PARENT_SCOPE)
endfunction()

# The sources in those folders and below, relative to the calling list file.
function(brumblo_sources_of result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
