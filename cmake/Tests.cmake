enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

vantor_library(test_support tests/support)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC driver sample_writer GTest::gtest GTest::gmock)

# One program for each folder of tests/, and of tests/platform/. Every test runs in a process of its own, since
# the game keeps class-wide state.
file(GLOB testFolders CONFIGURE_DEPENDS LIST_DIRECTORIES true tests/* tests/platform/*)
list(FILTER testFolders EXCLUDE REGEX "/tests/(support|platform|fuzz)$")
foreach(folder ${testFolders})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    get_filename_component(name ${folder} NAME)
    add_executable(test-${name} ${sources})
    target_link_libraries(test-${name} PRIVATE test_support GTest::gtest_main)
    if(folder MATCHES "/tests/platform/")
      target_link_libraries(test-${name} PRIVATE platform_libraries)
    endif()
    add_dependencies(test-${name} sample-mods)
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX ${name}. NO_PRETTY_VALUES
      PROPERTIES TIMEOUT 600)
  endif()
endforeach()

# A script whose name starts with "urban" plays that edition.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS tests/play/*.play)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/play)
foreach(script ${scripts})
  get_filename_component(name ${script} NAME_WE)
  set(edition road)
  if(name MATCHES "^urban")
    set(edition urban)
  endif()
  add_test(NAME play.${name} COMMAND playtest --edition ${edition} ${script} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/play)
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 600)
endforeach()

# On a display of its own, since it takes the keyboard's focus.
add_library(stuck-frame MODULE tests/app/StuckFrame.cpp)
target_link_libraries(stuck-frame PRIVATE ${CMAKE_DL_LIBS})
add_test(NAME app.window
  COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24 -noreset"
    ${CMAKE_SOURCE_DIR}/tests/app/window.sh $<TARGET_FILE:vantorbus> $<TARGET_FILE:stuck-frame>)
set_tests_properties(app.window PROPERTIES TIMEOUT 300)

# The fuzzer's targets also replay, as ordinary tests, the inputs that once broke them.
add_executable(test-fuzz tests/fuzz/Targets.cpp tests/fuzz/ReplayTest.cpp)
target_link_libraries(test-fuzz PRIVATE test_support GTest::gtest_main)
add_dependencies(test-fuzz sample-mods)
add_test(NAME fuzz.replay COMMAND test-fuzz WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/fuzz/inputs)
if(VANTOR_SANITIZE)
  add_executable(fuzz tests/fuzz/Targets.cpp tests/fuzz/Main.cpp)
  target_link_libraries(fuzz PRIVATE test_support)
  target_link_options(fuzz PRIVATE -fsanitize=fuzzer)
endif()

file(GLOB benchmarks CONFIGURE_DEPENDS benchmarks/*.cpp)
foreach(source ${benchmarks})
  get_filename_component(name ${source} NAME_WE)
  add_executable(bench-${name} ${source})
  target_link_libraries(bench-${name} PRIVATE test_support benchmark::benchmark benchmark::benchmark_main)
  add_dependencies(bench-${name} assets)
endforeach()
