# The browser build (emscripten): the libraries the desktop build finds with find_package and pkg-config
# come from elsewhere here. zlib, FreeType, SDL2 and SDL2_ttf are built from Debian's sources into
# VELMORA_WEB_DEPS (tools/web/build-libs); the header-only ones are Debian's own headers, reached through a
# folder of links to just their folders, since /usr/include as a whole would shadow emscripten's libc.
set(VELMORA_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Prefix of the libraries built for the browser (tools/web/build-libs)")
if(NOT EXISTS "${VELMORA_WEB_DEPS}/lib/libSDL2.a" OR NOT EXISTS "${VELMORA_WEB_DEPS}/lib/libSDL2_ttf.a")
  message(FATAL_ERROR "No SDL2 built for the browser in ${VELMORA_WEB_DEPS}: run tools/web/build-libs first "
                      "(./play --web and ./test do)")
endif()

set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(dir nlohmann fmt spdlog CLI toml++ utf8 fast_float)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: tools/install-deps --web installs it")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${host_headers}/${dir}" SYMBOLIC)
endforeach()
file(CREATE_LINK "/usr/include/utf8.h" "${host_headers}/utf8.h" SYMBOLIC)
file(CREATE_LINK "/usr/include/stb" "${host_headers}/stb" SYMBOLIC)

function(velmora_header_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;DEFINES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                        INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}" INTERFACE_LINK_LIBRARIES "${ARG_LIBS}")
endfunction()

velmora_header_target(fmt::fmt INCLUDES ${host_headers} DEFINES FMT_HEADER_ONLY)
velmora_header_target(spdlog::spdlog INCLUDES ${host_headers}
                      DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL SPDLOG_NO_THREAD_ID LIBS fmt::fmt)
velmora_header_target(nlohmann_json::nlohmann_json INCLUDES ${host_headers})
velmora_header_target(CLI11::CLI11 INCLUDES ${host_headers})
# stb_image and stb_image_write: Debian's libstb is a shared library; here the implementation is compiled
# into the game (platform/web/StbImplementation.cpp).
velmora_header_target(velmora::stb INCLUDES ${host_headers}/stb)
velmora_header_target(velmora::tomlplusplus INCLUDES ${host_headers} DEFINES TOML_HEADER_ONLY=1)
velmora_header_target(velmora::fast_float INCLUDES ${host_headers})
velmora_header_target(velmora::zlib INCLUDES ${VELMORA_WEB_DEPS}/include LIBS ${VELMORA_WEB_DEPS}/lib/libz.a)
velmora_header_target(velmora::sdl2 INCLUDES ${VELMORA_WEB_DEPS}/include/SDL2 ${VELMORA_WEB_DEPS}/include
                      LIBS ${VELMORA_WEB_DEPS}/lib/libSDL2_ttf.a ${VELMORA_WEB_DEPS}/lib/libfreetype.a
                           ${VELMORA_WEB_DEPS}/lib/libSDL2.a ${VELMORA_WEB_DEPS}/lib/libz.a)

# Exceptions as WebAssembly's own (no threads: with them this toolchain leaves throws uncaught); the
# smallest code, which also keeps the download small.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
