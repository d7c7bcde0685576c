vantrel_bench(bench_drawing vantrel::graphics)
