# Most of a cold build goes into reading the standard library again and again, so every target of some size
# reads it once. A compiler cache does better with plain files, and gets those.

set(common_headers
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <list> <map> <memory> <optional> <string>
    <vector>)

function(tufflo_precompile folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        list(LENGTH sources count)
        if(count LESS 5)
            continue()
        endif()
        target_precompile_headers(${target} PRIVATE ${common_headers})
        if(target MATCHES "-tests$")
            target_precompile_headers(${target} PRIVATE <gmock/gmock.h>)
        endif()
    endforeach()

    get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        tufflo_precompile(${subfolder})
    endforeach()
endfunction()

if(NOT CCACHE)
    tufflo_precompile(${PROJECT_SOURCE_DIR})
endif()
