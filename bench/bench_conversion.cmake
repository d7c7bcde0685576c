# Reading a generated document written in the version-9 layout by the conversion tests' fixture
# builder, beside reading the same document written now.
set(vantrel_conversion_generator ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp)
set(vantrel_conversion_fixture ${CMAKE_SOURCE_DIR}/tests/package/OldDocFixture.cpp)
if(EXISTS ${vantrel_conversion_generator} AND EXISTS ${vantrel_conversion_fixture})
  vantrel_bench(bench_conversion vantrel::package)
  target_sources(bench_conversion PRIVATE ${vantrel_conversion_generator} ${vantrel_conversion_fixture}
                                          ${CMAKE_SOURCE_DIR}/tests/support/ByteImage.cpp)
  target_include_directories(bench_conversion PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/document)
  target_compile_definitions(bench_conversion PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
