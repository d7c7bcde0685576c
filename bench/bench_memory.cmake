# The memory of a scheduled document made by the document tests' generator, and of the same
# document opened from its file.
vantrel_bench(bench_memory vantrel::package)
target_sources(bench_memory PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_sources(bench_memory PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/SchedBenchDocument.cpp ${CMAKE_CURRENT_SOURCE_DIR}/BenchFiles.cpp)
target_include_directories(bench_memory PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_memory PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
