vantrel_bench(bench_shell vantrel::shell)
target_compile_definitions(bench_shell PRIVATE VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
