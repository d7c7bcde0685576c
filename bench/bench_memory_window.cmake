# The memory of documents opened in their windows by the program's own start-up, on the headless
# backend: a generated document and imported Project XML files.
vantrel_bench(bench_memory_window vantrel::app)
target_sources(bench_memory_window PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_sources(bench_memory_window PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/SchedBenchDocument.cpp ${CMAKE_CURRENT_SOURCE_DIR}/BenchFiles.cpp)
target_include_directories(bench_memory_window PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_memory_window PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
