# The sources under the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer: one library of everything in its FOLDERS, standing on the layers and libraries that it USES.
function(add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES;HIDES" ${ARGN})
    sources_in(sources ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
endfunction()
