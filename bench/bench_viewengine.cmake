vantrel_bench(bench_viewengine vantrel::viewengine)
