# The libraries we build on; scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo cairo-ft freetype2)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(LAME_LIBRARY mp3lame REQUIRED)

find_package(box2d REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_file(TUFFLO_GAME_FONT CherryBomb-Regular.otf PATHS /usr/share/fonts/opentype/cherrybomb REQUIRED)
find_file(TUFFLO_FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
