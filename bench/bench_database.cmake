vantrel_bench(bench_database vantrel::database)
