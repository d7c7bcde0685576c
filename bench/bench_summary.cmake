vantrel_bench(bench_summary vantrel::engine)
# The engine's in-memory test document stands in for the schedule document.
target_sources(bench_summary PRIVATE ${CMAKE_SOURCE_DIR}/tests/engine/support/FakeEngineDocument.cpp)
target_include_directories(bench_summary PRIVATE ${CMAKE_SOURCE_DIR}/tests)
