vantrel_bench(bench_viewengine vantrel::viewengine)
# The text cases lay out text with the tests' pinned fonts.
target_compile_definitions(bench_viewengine PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The grid cases set the process up as the document tests' generator does.
target_sources(bench_viewengine PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_include_directories(bench_viewengine PRIVATE ${CMAKE_SOURCE_DIR}/tests)
