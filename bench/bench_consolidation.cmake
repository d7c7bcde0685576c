vantrel_bench(bench_consolidation vantrel::consolidation)
target_compile_definitions(bench_consolidation PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
