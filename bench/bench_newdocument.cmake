# The process set-up of a schedule document comes from the document tests' generator.
set(vantrel_schedule_generator ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
if(EXISTS ${vantrel_schedule_generator})
  vantrel_bench(bench_newdocument vantrel::package)
  target_sources(bench_newdocument PRIVATE ${vantrel_schedule_generator})
  target_sources(bench_newdocument PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/BenchFiles.cpp)
  target_include_directories(bench_newdocument PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/document)
  target_compile_definitions(bench_newdocument PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
