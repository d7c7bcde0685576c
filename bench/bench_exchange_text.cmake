vantrel_bench(bench_exchange_text vantrel::exchange vantrel::package)
# The documents are made by the document tests' generator.
target_sources(bench_exchange_text PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp
                                           ${CMAKE_CURRENT_SOURCE_DIR}/BenchNetwork.cpp)
target_include_directories(bench_exchange_text PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_exchange_text PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
