vantrel_bench(bench_views_schedule vantrel::views)
# The labels are laid out with the tests' pinned fonts.
target_compile_definitions(bench_views_schedule PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
