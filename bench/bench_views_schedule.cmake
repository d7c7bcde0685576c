vantrel_bench(bench_views_schedule vantrel::views)
# The labels are laid out with the tests' pinned fonts.
target_compile_definitions(bench_views_schedule PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The Gantt view's paint runs on a document made by the document tests' generator, shown on the
# Gantt fixture's view host.
target_sources(bench_views_schedule PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp
                                            ${CMAKE_CURRENT_SOURCE_DIR}/BenchNetwork.cpp)
# The release of a bar drag runs on the Gantt fixture's large document.
target_sources(bench_views_schedule PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/GanttFixture.cpp
                                            ${CMAKE_SOURCE_DIR}/tests/support/FixedClock.cpp)
target_include_directories(bench_views_schedule PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_views_schedule PRIVATE vantrel::package)
