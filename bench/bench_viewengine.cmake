vantrel_bench(bench_viewengine vantrel::viewengine)
# The text cases lay out text with the tests' pinned fonts.
target_compile_definitions(bench_viewengine PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
