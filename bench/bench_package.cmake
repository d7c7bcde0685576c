# Real schedule documents of the sizes measured come from the document tests' generator.
set(vantrel_schedule_generator ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
if(EXISTS ${vantrel_schedule_generator})
  vantrel_bench(bench_package vantrel::package)
  target_sources(bench_package PRIVATE ${vantrel_schedule_generator})
  target_sources(bench_package PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/SchedBenchDocument.cpp ${CMAKE_CURRENT_SOURCE_DIR}/BenchFiles.cpp)
  target_include_directories(bench_package PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/document)
  target_compile_definitions(bench_package PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
