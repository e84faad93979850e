# The game finds its files in share/vantorbus, beside or above the executable.
set(ASSETS ${CMAKE_BINARY_DIR}/share/vantorbus)
file(MAKE_DIRECTORY ${ASSETS})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${ASSETS}/data SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/docs ${ASSETS}/docs SYMBOLIC)
add_custom_target(assets ALL)

vantor_library(bake_common tools/bake/common)
target_include_directories(bake_common PUBLIC tools)
target_link_libraries(bake_common PUBLIC base PkgConfig::Cairo PkgConfig::SndFile PkgConfig::Espeak Threads::Threads)

# Builds tools/bake/<name>/ into a program and runs it whenever it, or a file matching DATA, changes.
# SOURCES names files of the game that it shares. Each folder's bake.cmake calls this.
function(vantor_bake name)
  cmake_parse_arguments(ARG "" "" "DATA;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tools/bake/${name}/*.cpp ${ARG_SOURCES})
  if(ARG_DATA)
    file(GLOB_RECURSE data CONFIGURE_DEPENDS ${ARG_DATA})
  endif()
  add_executable(bake-${name} ${sources})
  target_link_libraries(bake-${name} PRIVATE bake_common)
  add_custom_command(OUTPUT baked-${name}.stamp
    COMMAND bake-${name}
    COMMAND ${CMAKE_COMMAND} -E touch baked-${name}.stamp
    DEPENDS bake-${name} ${data}
    COMMENT "Baking ${name}")
  add_custom_target(baked-${name} DEPENDS baked-${name}.stamp)
  add_dependencies(assets baked-${name})
endfunction()

set(VANTOR_BAKED "" CACHE PATH "Use the baked files of another build instead of baking")
if(VANTOR_BAKED)
  file(CREATE_LINK ${VANTOR_BAKED} ${ASSETS}/baked SYMBOLIC)
else()
  file(MAKE_DIRECTORY ${ASSETS}/baked)
  file(GLOB bakers CONFIGURE_DEPENDS tools/bake/*/bake.cmake)
  foreach(baker ${bakers})
    include(${baker})
  endforeach()
endif()
