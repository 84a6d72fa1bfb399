# The browser build's libraries: compiled from Debian's sources by scripts/build-web into
# ZARVO_WEB_PREFIX, declared here under the names the desktop build finds them by.
set(ZARVO_WEB_PREFIX "" CACHE PATH "Where scripts/build-web installed the libraries compiled with Emscripten")
set(ZARVO_WEB_FONTS "" CACHE PATH "The fonts packed with the content")
if(NOT IS_DIRECTORY "${ZARVO_WEB_PREFIX}/include")
  message(FATAL_ERROR "ZARVO_WEB_PREFIX (${ZARVO_WEB_PREFIX}) holds no libraries: build with make web")
endif()

# The same code paths as the desktop: exceptions only where a library reports with them (the
# command line), so they must be caught there.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# What the C++ library of this Emscripten lacks of C++20: coroutines under their final names, the
# floating-point conversions of <charconv> and std::bit_cast (app/web/compat/).
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/app/web/compat)
# Clang 14 ends the coroutines' hand-over from one to the next (symmetric transfer) with a tail call.
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine -mtail-call)
add_link_options(-mtail-call)

# Clang 14 crashes splitting some of the game's coroutines at -O2 and -O3, and at -Os the game
# plays differently (the tutorial skips a step): -O1 compiles it as the desktop does. The link's
# own optimiser (Binaryen) makes the download smaller.
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Os")

function(zarvo_web_library _name _include)
  add_library(${_name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${_name} INTERFACE ${_include})
  target_link_libraries(${_name} INTERFACE ${ARGN})
endfunction()

set(prefix ${ZARVO_WEB_PREFIX})
zarvo_web_library(nlohmann_json::nlohmann_json ${prefix}/include)
zarvo_web_library(glm::glm ${prefix}/include)
zarvo_web_library(CLI11::CLI11 ${prefix}/include)
zarvo_web_library(box2d::box2d ${prefix}/include ${prefix}/lib/libbox2d.a)
zarvo_web_library(SDL2::SDL2 "${prefix}/include;${prefix}/include/SDL2" ${prefix}/lib/libSDL2.a)
zarvo_web_library(PkgConfig::SDL2_TTF ${prefix}/include/SDL2 ${prefix}/lib/libSDL2_ttf.a ${prefix}/lib/libfreetype.a)
zarvo_web_library(PkgConfig::SDL2_MIXER ${prefix}/include/SDL2 ${prefix}/lib/libSDL2_mixer.a)
zarvo_web_library(PkgConfig::IMGUI ${prefix}/include/imgui ${prefix}/lib/libimgui.a)
# The page has no font configuration: the font is packed with the content (engine/render/font_locator.cpp).
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
set(IMGUI_INCLUDEDIR ${prefix}/include/imgui)
set(IMGUI_SDLRENDERER_SOURCE ${prefix}/include/imgui/backends/imgui_impl_sdlrenderer.cpp)
