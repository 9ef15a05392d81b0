# Run by `cmake --install`: writes the desktop entry, whose Exec line names the installed game
# by its full path, known only now (--prefix may differ from the configured prefix). Expects
# VELLODRIM_DESKTOP_TEMPLATE, VELLODRIM_DESKTOP_FILE and VELLODRIM_INSTALL_BINDIR.

get_filename_component(_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(_game "${_prefix}/${VELLODRIM_INSTALL_BINDIR}/vellodrim")
# The entry's rules: a path with anything but plain characters goes in double quotes with \,
# ", ` and $ escaped by a backslash; then, as in every string value, each backslash is doubled.
if(_game MATCHES "[^A-Za-z0-9/._+-]")
    foreach(_special "\\" "\"" "`" "$")
        string(REPLACE "${_special}" "\\${_special}" _game "${_game}")
    endforeach()
    string(REPLACE "\\" "\\\\" _game "\"${_game}\"")
endif()
string(REPLACE "%" "%%" VELLODRIM_EXEC "${_game}")
configure_file("${VELLODRIM_DESKTOP_TEMPLATE}" "${VELLODRIM_DESKTOP_FILE}")
