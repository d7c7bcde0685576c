vantrel_bench(bench_exchange vantrel::exchange)
