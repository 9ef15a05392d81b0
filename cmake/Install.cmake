# `cmake --install`: the game, its assets and fonts, and what makes it an application of the
# desktop: its entry (share/applications/<application id>.desktop), its icon in the hicolor
# theme (scalable SVG and PNG sizes) and its AppStream file (share/metainfo).
#
# The installed game is stripped (a few MB instead of some 90). Its debug information stays
# with the build tree's executable, and `cmake --install <build> --component debug` installs it
# as bin/.debug/vellodrim.debug, where the stripped game's debug link lets gdb find it.
# VELLODRIM_INSTALL_STRIP=OFF installs the game as it was built (for a packager who strips it
# the distribution's way).

option(VELLODRIM_INSTALL_STRIP "Install the game stripped, its debug information in the debug component" ON)

install(TARGETS vellodrim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(VELLODRIM_INSTALL_STRIP AND CMAKE_STRIP AND CMAKE_OBJCOPY)
    install(CODE "
        set(VELLODRIM_BUILT_GAME \"$<TARGET_FILE:vellodrim>\")
        set(VELLODRIM_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
        set(VELLODRIM_STRIP \"${CMAKE_STRIP}\")
        set(VELLODRIM_OBJCOPY \"${CMAKE_OBJCOPY}\")")
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallStripped.cmake)
    install(CODE "
        set(_debug_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/.debug\")
        file(MAKE_DIRECTORY \"\${_debug_dir}\")
        message(STATUS \"Installing: \${_debug_dir}/vellodrim.debug\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --only-keep-debug
                        \"$<TARGET_FILE:vellodrim>\" \"\${_debug_dir}/vellodrim.debug\"
                        COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT debug EXCLUDE_FROM_ALL)
elseif(VELLODRIM_INSTALL_STRIP)
    message(WARNING "No strip and objcopy found: the game is installed with its debug information")
endif()

install(DIRECTORY assets/ DESTINATION ${VELLODRIM_INSTALL_DATA_DIR}/assets)
# Each font under its own name, even when the system's file is a link.
foreach(font_file ${VELLODRIM_FONT_DISPLAY} ${VELLODRIM_FONT_TEXT})
    get_filename_component(font_name ${font_file} NAME)
    file(REAL_PATH ${font_file} font_real)
    install(FILES ${font_real} DESTINATION ${VELLODRIM_INSTALL_DATA_DIR}/fonts RENAME ${font_name})
endforeach()

# The icon: the SVG as it is, and the PNG sizes rasterised from it at build time by the game's
# own rasteriser (tools/app_icon_png), so nothing outside the build is needed.
set(VELLODRIM_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/images/ui/app_icon.svg)
set(VELLODRIM_ICON_SIZES 16 24 32 48 64 128 256 512)
set(VELLODRIM_ICON_THEME ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_pngs "")
foreach(size ${VELLODRIM_ICON_SIZES})
    list(APPEND icon_pngs ${VELLODRIM_ICON_THEME}/${size}x${size}/apps/${VELLODRIM_APPLICATION_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
    COMMAND app_icon_png ${CMAKE_SOURCE_DIR}/assets ${VELLODRIM_ICON_THEME} ${VELLODRIM_ICON_SIZES}
    DEPENDS app_icon_png ${VELLODRIM_ICON_SVG}
    COMMENT "Rasterising the application icon")
add_custom_target(app_icons ALL DEPENDS ${icon_pngs})
# Built with the game, so that installing after a build of the game alone (scripts/run) works.
add_dependencies(vellodrim app_icons)
install(DIRECTORY ${VELLODRIM_ICON_THEME} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${VELLODRIM_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${VELLODRIM_APPLICATION_ID}.svg)

# The desktop entry, written at install time (its Exec line needs the prefix), and the AppStream
# file.
set(VELLODRIM_DESKTOP_FILE ${CMAKE_BINARY_DIR}/desktop/${VELLODRIM_APPLICATION_ID}.desktop)
configure_file(desktop/vellodrim.desktop.in ${CMAKE_BINARY_DIR}/desktop/vellodrim.desktop.in @ONLY)
install(CODE "
    set(VELLODRIM_DESKTOP_TEMPLATE \"${CMAKE_BINARY_DIR}/desktop/vellodrim.desktop.in\")
    set(VELLODRIM_DESKTOP_FILE \"${VELLODRIM_DESKTOP_FILE}\")
    set(VELLODRIM_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake)
install(FILES ${VELLODRIM_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(desktop/vellodrim.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/desktop/${VELLODRIM_APPLICATION_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${VELLODRIM_APPLICATION_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
