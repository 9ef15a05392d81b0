find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
set(VELLODRIM_SDL_LIBS PkgConfig::SDL2)
# On X11 the runtime asks the display whether it renders directly before it loads any OpenGL
# (RendererChoice); SDL loads libX11 anyway.
find_package(X11)
if(X11_FOUND)
    list(APPEND VELLODRIM_SDL_LIBS X11::X11)
endif()

# The two fonts come from the system's DejaVu package.
find_file(VELLODRIM_FONT_DISPLAY DejaVuSans-Bold.ttf
    PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts REQUIRED)
find_file(VELLODRIM_FONT_TEXT DejaVuSans.ttf
    PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts REQUIRED)
