# How everything is compiled and linked.

option(TUFFLO_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TUFFLO_FUZZ "Also build the readers' fuzzers, which needs Clang" OFF)

# Tables name only the fields that differ from the defaults, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
# When it optimises, GCC 12 sees overlapping and out-of-bounds copies in sound uses of std::string (its bugs
# 105329, 105545 and 105651).
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds>
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)

if(TUFFLO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(TUFFLO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Neither is needed; both shorten a rebuild.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
