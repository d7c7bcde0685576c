# The schedule document set up by the document tests' generator, under a report of the view model.
vantrel_bench(bench_summaries vantrel::viewmodel)
target_sources(bench_summaries PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_include_directories(bench_summaries PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_summaries PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
