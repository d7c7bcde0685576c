vantrel_bench(bench_core vantrel::core)
