# Helpers shared by every module's CMakeLists.txt.

# GCC 12's -Wrestrict reports overlapping copies inside libstdc++'s own
# std::string assignment at -O3 (GCC bug 105329, fixed in GCC 13); it sees
# the library, not our code, so it is off for that compiler only.
set(corvane_gcc12 "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,12>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")

# Warnings in our own code only; errors when CORVANE_WERROR is on (the
# project's own test and fuzz commands), so other compilers and flags never
# stop someone else's build.
function(corvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion $<${corvane_gcc12}:-Wno-restrict>
                                           $<$<BOOL:${CORVANE_WERROR}>:-Werror>)
endfunction()

if(CORVANE_FUZZ)
  # Coverage instrumentation for everything the fuzzers link.
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(CORVANE_SANITIZE ON)
endif()
if(CORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# A plain C++ library of ours: corvane_library(name SOURCES ... DEPS ...)
function(corvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  corvane_warnings(${name})
endfunction()

# A GoogleTest executable whose cases are registered with ctest. Every test
# program runs with its own empty home and XDG folders (tests/support), so it
# never sees or touches the real user's settings.
function(corvane_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/PrivateHome.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  corvane_warnings(${name})
  # Without tests the target still exists (modules set its properties), it is
  # just not built.
  if(NOT CORVANE_BUILD_TESTS)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# A Google Benchmark executable (not run by ctest).
function(corvane_benchmark name)
  if(NOT CORVANE_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# A libFuzzer target over one parser: corvane_fuzzer(name SOURCES ... DEPS ...)
# Without CORVANE_FUZZ the same target is built with a plain driver that
# replays its seeds (tests/fuzz-seeds/<name>) as a test, so it never falls
# behind the code it calls.
function(corvane_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(CORVANE_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  elseif(CORVANE_BUILD_TESTS)
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/FuzzSeedReplay.cpp)
    set(seeds)
    if(EXISTS ${PROJECT_SOURCE_DIR}/tests/fuzz-seeds/${name})
      set(seeds ${PROJECT_SOURCE_DIR}/tests/fuzz-seeds/${name})
    endif()
    add_test(NAME ${name}_seeds COMMAND ${name} ${seeds})
    # Never the real user's home, whatever a target reaches.
    set(home ${CMAKE_CURRENT_BINARY_DIR}/${name}-home)
    set_tests_properties(${name}_seeds PROPERTIES
      ENVIRONMENT "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data")
  else()
    return()
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  corvane_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()
