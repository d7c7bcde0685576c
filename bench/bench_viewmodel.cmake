# The sort benchmark reads a schedule document set up as the document tests' generator does.
vantrel_bench(bench_viewmodel vantrel::viewmodel)
target_sources(bench_viewmodel PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_include_directories(bench_viewmodel PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_viewmodel PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
