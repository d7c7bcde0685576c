vantrel_bench(bench_pictures vantrel::graphics)
