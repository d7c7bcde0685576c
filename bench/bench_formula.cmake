vantrel_bench(bench_formula vantrel::database)
