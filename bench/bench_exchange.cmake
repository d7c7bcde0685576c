# The import figures build their documents with the process set-up of the document tests' generator.
vantrel_bench(bench_exchange vantrel::exchange)
set(vantrel_schedule_generator ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
target_sources(bench_exchange PRIVATE ${vantrel_schedule_generator})
target_include_directories(bench_exchange PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/document)
target_compile_definitions(bench_exchange PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
