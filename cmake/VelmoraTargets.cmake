# Warnings for our own code only; third-party headers come in as SYSTEM includes. Our presets and CI
# make them errors (VELMORA_WERROR); a packager's plain build with another compiler or flags only warns.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference)
  if(VELMORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A full ./test builds three trees side by side, and a test machine's disk may be small: debug
# information is stored compressed, the dynamic relocations of the (position-independent) programs
# packed, and the static libraries are thin archives that name the objects instead of copying them.
if(NOT EMSCRIPTEN)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# lld links a test program in about a second where the GNU linker takes twenty; the GNU linker stays
# the fall-back where lld is not installed.
include(CheckLinkerFlag)
find_program(VELMORA_LLD NAMES ld.lld)
if(EMSCRIPTEN)
  # The browser build links with emscripten's own wasm-ld.
else()
  if(VELMORA_LLD AND NOT DEFINED CACHE{VELMORA_USE_LLD})
    check_linker_flag(CXX "-fuse-ld=lld" VELMORA_LLD_WORKS)
    set(VELMORA_USE_LLD ${VELMORA_LLD_WORKS} CACHE BOOL "Link with lld")
  endif()
  if(VELMORA_USE_LLD)
    # (lld 14's packed relocations lack the version tag glibc wants, so they stay unpacked there.)
    add_link_options(-fuse-ld=lld)
  else()
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()

# A developer with ccache installed shares compiled objects between work trees and rebuilds.
find_program(VELMORA_CCACHE NAMES ccache)
if(VELMORA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VELMORA_CCACHE})
endif()

# The fuzz preset (clang): everything instrumented for libFuzzer's coverage, under ASan and UBSan;
# the fuzz targets themselves link libFuzzer (tests/fuzz/).
if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMORA_FUZZ needs clang (libFuzzer): configure with the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VELMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# One library per group of subsystem folders; sources are picked up by folder so that new files need
# no build edits (EXCLUDE names the few a build leaves out of a folder it shares). Static, so that the
# installed programs stand alone; the sanitizer preset links them shared instead (VELMORA_SHARED_LIBS),
# so that its score of test programs share one copy of the game.
function(velmora_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  # EXCLUDE: files (paths below src/) of a shared folder that one build leaves out.
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/${file})
  endforeach()
  if(NOT sources)
    # A group whose folders hold only headers so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
    return()
  endif()
  if(VELMORA_SHARED_LIBS)
    add_library(${target} SHARED ${sources})
  else()
    add_library(${target} STATIC ${sources})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  velmora_warnings(${target})
endfunction()

# One test program per folder of tests/, each test case registered with ctest. FIXTURE names a ctest
# fixture every test of the folder needs (the cloud tests' backup server).
function(velmora_test_dir dir)
  cmake_parse_arguments(ARG "" "FIXTURE;ASAN_OPTIONS" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target velmora_tests_${dir})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} velmora_testsupport GTest::gmock GTest::gtest_main)
  velmora_warnings(${target})
  set(fixture_properties)
  if(ARG_FIXTURE)
    set(fixture_properties FIXTURES_REQUIRED ${ARG_FIXTURE})
  endif()
  set(sanitizer_properties)
  if(ARG_ASAN_OPTIONS AND VELMORA_SANITIZE)
    # A property of its own: a second ENVIRONMENT entry would not survive the test discovery.
    set(sanitizer_properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:${ARG_ASAN_OPTIONS}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${fixture_properties}
                                  ${sanitizer_properties})
endfunction()
