# The filter and sort cases run on a schedule document made by the document tests' generator.
vantrel_bench(bench_viewmodel vantrel::viewmodel)
target_sources(bench_viewmodel PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_include_directories(bench_viewmodel PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_viewmodel PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The flat-array yardstick of the whole recalculation.
target_sources(bench_viewmodel PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/FlatPass.cpp)
# The schedule documents it shares with the package and memory benchmarks.
target_sources(bench_viewmodel PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/SchedBenchDocument.cpp)
