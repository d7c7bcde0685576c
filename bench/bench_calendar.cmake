vantrel_bench(bench_calendar vantrel::engine)
