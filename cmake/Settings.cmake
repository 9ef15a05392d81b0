# Per-build settings. They are compiled into one generated header, BuildSettings.h.
# Credentials never go here: the analytics key comes from the environment or the user's
# settings file at run time.
set(VELLODRIM_APPLICATION_ID "air.com.quillfen.vellodrim" CACHE STRING "Application id")
set(VELLODRIM_APPLICATION_NAME "Vellodrim" CACHE STRING "Application name")
set(VELLODRIM_APPLICATION_VERSION "${PROJECT_VERSION}" CACHE STRING "Application version number")
set(VELLODRIM_GAME_ID "5e1d0a7b93c24f86" CACHE STRING "16 hexadecimal digits naming the save store")

if(NOT VELLODRIM_GAME_ID MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "VELLODRIM_GAME_ID must be 16 hexadecimal digits")
endif()
string(LENGTH "${VELLODRIM_GAME_ID}" _game_id_length)
if(NOT _game_id_length EQUAL 16)
    message(FATAL_ERROR "VELLODRIM_GAME_ID must be 16 hexadecimal digits")
endif()

set(VELLODRIM_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${VELLODRIM_GENERATED_DIR}/BuildSettings.h @ONLY)
