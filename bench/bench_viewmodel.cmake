vantrel_bench(bench_viewmodel vantrel::viewmodel)
