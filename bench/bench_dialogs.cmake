# The dialogs' benchmarks: one source per dialog (bench_dialogs_<dialog>.cpp), one program.
file(GLOB bench_dialogs_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_dialogs_*.cpp)
vantrel_bench(bench_dialogs vantrel::app)
target_sources(bench_dialogs PRIVATE ${bench_dialogs_srcs})
target_include_directories(bench_dialogs PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The activity form's Links page runs on the generator's network documents.
target_sources(bench_dialogs PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/BenchNetwork.cpp)
target_compile_definitions(bench_dialogs PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
