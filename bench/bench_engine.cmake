vantrel_bench(bench_engine vantrel::document)
# The schedule documents come from the document tests' generator.
target_sources(bench_engine PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_include_directories(bench_engine PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_engine PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
