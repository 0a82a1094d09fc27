# One program in <build>/bin for each game of the mode table, and what `cmake --install` does with them.

set(mode_table ${PROJECT_SOURCE_DIR}/src/state/game_modes.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mode_table})
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/programs
    OUTPUT_VARIABLE games OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" games "${games}")

add_custom_target(programs)

foreach(game IN LISTS games)
    string(REGEX MATCH "^([^ ]+) ([^ ]+) (.+)$" game "${game}")
    set(code ${CMAKE_MATCH_1})
    set(program ${CMAKE_MATCH_2})
    set(name ${CMAKE_MATCH_3})

    add_executable(${program} ${PROJECT_SOURCE_DIR}/src/desktop/main.cpp)
    target_compile_definitions(${program} PRIVATE TUFFLO_MODE_CODE="${code}")
    target_link_libraries(${program} PRIVATE desktop)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(${program} assets)
    add_dependencies(programs ${program})

    install(TARGETS ${program} DESTINATION bin)
    # Written at install time, since its command names the program by the prefix that it is installed into:
    # a desktop does not always look for programs in ~/.local/bin.
    install(CODE "
        set(name \"${name}\")
        set(program ${program})
        set(command \"\${CMAKE_INSTALL_PREFIX}/bin/${program}\")
        set(launcher \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${program}.desktop\")
        message(STATUS \"Installing: \${launcher}\")
        configure_file(${PROJECT_SOURCE_DIR}/src/desktop/launcher.desktop.in \${launcher} @ONLY)
        # So that it goes with the rest when the install is removed by its manifest.
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \${launcher})
    ")
    install(FILES ${PROJECT_BINARY_DIR}/assets/icons/${code}.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME ${program}.png)
endforeach()

# Not in share/tufflo, which holds the saves when the prefix is ~/.local: removing the one must leave the other.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/games/tufflo)
