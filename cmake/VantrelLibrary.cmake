# Unity build, for every target of the tree: a target's sources are compiled in batches of
# VANTREL_UNITY_BATCH, one compiler run per batch, so the headers and template instances the
# sources of a batch share are compiled once (a clean build costs about 40% less CPU time).
# The sources of one target therefore share translation units, in an order that shifts as files
# are added, and so:
#  - no two sources of one target may give a file-local helper (anonymous namespace, static
#    function, constant, type, macro) the same name: name it after its file (kCalendarsRsrcName);
#  - a file-local name must not also name something in a header the target's other sources
#    include, nor a name that another source brings in with a using-directive;
#  - nothing may depend on which headers a batch's other sources include.
# A file that cannot share a unit is marked SKIP_UNITY_BUILD_INCLUSION in its CMakeLists.txt
# (src/ui/pane/cPaneHelper.cpp, tests/platform_gui/XServer.cpp). For a tight edit-compile loop on
# one file, configure another build folder with -DVANTREL_UNITY=OFF. At eight sources a batch a
# test program rebuilds after an edit in about twice the time it takes without unity batches;
# sixteen would save another 8% of a clean build but triple that time.
option(VANTREL_UNITY "Compile each target's sources in unity batches" ON)
set(VANTREL_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
set(CMAKE_UNITY_BUILD ${VANTREL_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VANTREL_UNITY_BATCH})
# GCC warns of a class with a base or member from an anonymous namespace unless the class is in
# the main file; in a unity batch no source is the main file, so every test fixture would warn.
if(VANTREL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()

# In C++20 the standard headers are half of a small source file's compile time: every library
# reuses one precompiled header of the most used ones. Project headers stay out of it, so an edit
# never rebuilds it.
if(NOT TARGET vantrel_std_pch)
  file(WRITE ${CMAKE_BINARY_DIR}/vantrel_std_pch.cpp "")
  add_library(vantrel_std_pch STATIC ${CMAKE_BINARY_DIR}/vantrel_std_pch.cpp)
  target_precompile_headers(vantrel_std_pch PRIVATE <algorithm> <cmath> <cstdint> <cstring> <map> <memory>
                                                    <set> <string> <utility> <vector>)
endif()

# One static library per folder of src/: every .cpp below the folder is a source,
# so adding a file needs no edit here.
function(vantrel_library name)
  cmake_parse_arguments(V "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(vantrel_${name} STATIC ${srcs})
  add_library(vantrel::${name} ALIAS vantrel_${name})
  target_precompile_headers(vantrel_${name} REUSE_FROM vantrel_std_pch)
  target_include_directories(vantrel_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(vantrel_${name} PUBLIC ${V_DEPS} PRIVATE ${V_PRIVATE_DEPS})
endfunction()

# Options of every target made of test code.
# GCC 12 at -O1 with the sanitizers reports members inside <regex> and <functional> as maybe
# uninitialised where they are not (a std::function moved within the regex automaton).
# VANTREL_TEST_CODE_FLAGS comes after the build type's flags: the sanitizer build compiles test
# code at -O0, since code generation of the assertion-heavy test sources is most of a clean build
# and they gain nothing from optimisation. Every test target takes it, so their one precompiled
# header still matches.
set(VANTREL_TEST_CODE_FLAGS "" CACHE STRING "Extra compile options of test code only")
function(vantrel_test_options target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  separate_arguments(flags UNIX_COMMAND "${VANTREL_TEST_CODE_FLAGS}")
  target_compile_options(${target} PRIVATE ${flags})
endfunction()

# One GoogleTest executable per subsystem: every .cpp of tests/<folder>/ (recursively), with the
# shared helpers of tests/support/ before the subsystem's libraries on the link line.
function(vantrel_test folder)
  cmake_parse_arguments(V "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${folder}_tests ${srcs})
  target_include_directories(${folder}_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder}_tests PRIVATE vantrel_test_support ${V_LIBS} GTest::gtest GTest::gmock
                                               GTest::gtest_main)
  vantrel_test_options(${folder}_tests)
  target_compile_definitions(${folder}_tests PRIVATE VANTREL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
                                                     VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # GoogleTest's headers are most of a test file's compile time: every test program reuses the one
  # precompiled header of the test helpers instead of building its own.
  target_precompile_headers(${folder}_tests REUSE_FROM vantrel_test_support)
  vantrel_add_test_program(${folder}_tests ${V_LABELS})
endfunction()

# One CTest test per test program, which runs all its tests in one process: starting a sanitized
# program costs about a second, which per GoogleTest case was most of the time of a test run. A
# failure still names its cases in the program's output; run one case with --gtest_filter.
function(vantrel_add_test_program target)
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
  if(ARGN)
    set_tests_properties(${target} PROPERTIES LABELS "${ARGN}")
  endif()
endfunction()
