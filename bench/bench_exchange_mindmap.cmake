# The mind-map export and import of a 10,000-topic schedule, with the process set-up of the
# document tests' generator.
vantrel_bench(bench_exchange_mindmap vantrel::exchange)
target_sources(bench_exchange_mindmap PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_include_directories(bench_exchange_mindmap PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/document)
target_compile_definitions(bench_exchange_mindmap PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
