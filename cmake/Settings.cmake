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

# The maker's web pages (each the root of its site), opened from the game's links.
set(VELLODRIM_ANDROID_GAMES_URL "https://android.quillfen.example/" CACHE STRING
    "The maker's page of Android games; the application id is appended as ?id=")
set(VELLODRIM_HOME_URL "https://www.quillfen.example/" CACHE STRING "The maker's home page")
set(VELLODRIM_RPG_GAMES_URL "https://rpg.quillfen.example/" CACHE STRING
    "The maker's page of role-playing games")

# Platform gateway: leaderboard, analytics, advertising networks and the store.
set(VELLODRIM_LEADERBOARD_ID "CgkIq9rVx4kTEAIQAQ" CACHE STRING
    "Games leaderboard id (18 letters and digits)")
set(VELLODRIM_ANALYTICS_GAME_ID "7c2e91fa04d3b658" CACHE STRING
    "Analytics game id (16 letters and digits); its key comes only from the user's settings")
set(VELLODRIM_ANALYTICS_URL "" CACHE STRING
    "Analytics endpoint (https); empty sends no analytics")
set(VELLODRIM_REVMOB_UNIT_ID "51f0c3a9e2b7d40016000001" CACHE STRING "RevMob default unit id")
set(VELLODRIM_REVMOB_HITS_WEIGHT "50" CACHE STRING "RevMob default hit weight")
set(VELLODRIM_ADMOB_UNIT_ID "ca-app-pub-0000000000000000/0000000000" CACHE STRING
    "AdMob default unit id")
set(VELLODRIM_ADMOB_HITS_WEIGHT "50" CACHE STRING "AdMob default hit weight")
set(VELLODRIM_REMOTE_AD_CONFIG_URL "" CACHE STRING
    "Remote advertising configuration service (http or https); empty makes no request")
set(VELLODRIM_STORE_URL "https://play.google.com" CACHE STRING "The Android store's address")
set(VELLODRIM_PACKAGE_PREFIX "" CACHE STRING
    "What the platform puts before the application id to make the Android package name")

if(NOT VELLODRIM_LEADERBOARD_ID MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "VELLODRIM_LEADERBOARD_ID must be letters and digits")
endif()
if(NOT VELLODRIM_ANALYTICS_GAME_ID MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "VELLODRIM_ANALYTICS_GAME_ID must be letters and digits")
endif()
# Settings are pasted into a C++ string literal: quotes and backslashes would break it.
foreach(_text VELLODRIM_ANDROID_GAMES_URL VELLODRIM_HOME_URL VELLODRIM_RPG_GAMES_URL
        VELLODRIM_ANALYTICS_URL VELLODRIM_REVMOB_UNIT_ID VELLODRIM_ADMOB_UNIT_ID
        VELLODRIM_REMOTE_AD_CONFIG_URL VELLODRIM_STORE_URL VELLODRIM_PACKAGE_PREFIX)
    if(${_text} MATCHES "[\"\\]")
        message(FATAL_ERROR "${_text} must not hold quotes or backslashes")
    endif()
endforeach()
foreach(_weight VELLODRIM_REVMOB_HITS_WEIGHT VELLODRIM_ADMOB_HITS_WEIGHT)
    if(NOT ${_weight} MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${_weight} must be a whole number")
    endif()
endforeach()

set(VELLODRIM_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${VELLODRIM_GENERATED_DIR}/BuildSettings.h @ONLY)
