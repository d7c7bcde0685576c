# The engine's in-memory test document stands in for the schedule document in one case; the
# schedule document itself, set up by the document tests' generator, in the other.
vantrel_bench(bench_summary vantrel::document)
target_sources(bench_summary PRIVATE ${CMAKE_SOURCE_DIR}/tests/engine/support/FakeEngineDocument.cpp
                                     ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_include_directories(bench_summary PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_summary PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
