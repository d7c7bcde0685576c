vantrel_bench(bench_assign vantrel::engine)
# The engine's in-memory test document stands in for the schedule document.
target_sources(bench_assign PRIVATE ${CMAKE_SOURCE_DIR}/tests/engine/support/FakeEngineDocument.cpp)
target_include_directories(bench_assign PRIVATE ${CMAKE_SOURCE_DIR}/tests)
