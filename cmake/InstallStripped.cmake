# Run by `cmake --install`: strips the installed game and links it to its debug information,
# which the `debug` component installs (see cmake/Install.cmake). Expects VELLODRIM_BUILT_GAME
# (the build tree's executable, which keeps everything), VELLODRIM_INSTALL_BINDIR,
# VELLODRIM_STRIP and VELLODRIM_OBJCOPY.

set(_game "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${VELLODRIM_INSTALL_BINDIR}/vellodrim")
# The link holds the debug file's checksum, so the file is made for it here and made again,
# byte for byte the same, by the debug component.
set(_debug "${VELLODRIM_BUILT_GAME}.debug")
foreach(_step
        "${VELLODRIM_OBJCOPY};--only-keep-debug;${VELLODRIM_BUILT_GAME};${_debug}"
        "${VELLODRIM_STRIP};${_game}"
        "${VELLODRIM_OBJCOPY};--add-gnu-debuglink=${_debug};${_game}")
    execute_process(COMMAND ${_step} RESULT_VARIABLE _failed ERROR_VARIABLE _error)
    if(_failed)
        file(REMOVE "${_debug}")
        message(FATAL_ERROR "Cannot strip ${_game}: ${_error}")
    endif()
endforeach()
file(REMOVE "${_debug}")
message(STATUS "Stripped: ${_game}")
