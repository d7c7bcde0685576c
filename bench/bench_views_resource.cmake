vantrel_bench(bench_views_resource vantrel::views)
# The titles and labels are laid out with the tests' pinned fonts.
target_compile_definitions(bench_views_resource PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The resource view's paint runs on a document made by the document tests' generator, shown on
# the Gantt fixture's view host.
target_sources(bench_views_resource PRIVATE ${CMAKE_SOURCE_DIR}/tests/document/support/ScheduleGenerator.cpp
                                            ${CMAKE_CURRENT_SOURCE_DIR}/BenchNetwork.cpp)
target_include_directories(bench_views_resource PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_views_resource PRIVATE vantrel::package)
