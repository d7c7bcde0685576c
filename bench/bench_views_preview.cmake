vantrel_bench(bench_views_preview vantrel::views)
# The pages are laid out with the tests' pinned fonts.
target_compile_definitions(bench_views_preview PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The page editor runs on documents made by the document tests' generator, shown on the Gantt
# fixture's view host.
target_sources(bench_views_preview PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp
                                           ${CMAKE_CURRENT_SOURCE_DIR}/BenchNetwork.cpp
                                           ${CMAKE_SOURCE_DIR}/tests/support/GanttFixture.cpp
                                           ${CMAKE_SOURCE_DIR}/tests/support/FixedClock.cpp)
target_include_directories(bench_views_preview PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_views_preview PRIVATE vantrel::package)
