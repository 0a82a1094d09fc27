# tufflo_layer(<folder> [USES <library>...] [HIDES <library>...])
#
# Makes the library of src/<folder>, named after the folder's last word. Its headers are offered through
# an include directory that holds nothing else, so including a layer that is not in USES fails to compile.
# HIDES names the libraries that stay out of the layer's headers.
function(tufflo_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;HIDES")
    cmake_path(GET folder FILENAME name)
    cmake_path(GET folder PARENT_PATH parent)

    set(includes ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${includes})
        target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${includes})
        target_link_libraries(${name} INTERFACE ${layer_USES})
    endif()
endfunction()
