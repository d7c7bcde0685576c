vantrel_bench(bench_rectangleset vantrel::graphics)
