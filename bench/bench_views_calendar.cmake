vantrel_bench(bench_views_calendar vantrel::views)
# The labels are laid out with the tests' pinned fonts.
target_compile_definitions(bench_views_calendar PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The documents are made by the document tests' generator.
target_sources(bench_views_calendar PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp
                                            ${CMAKE_CURRENT_SOURCE_DIR}/BenchNetwork.cpp)
target_include_directories(bench_views_calendar PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_views_calendar PRIVATE vantrel::package)
