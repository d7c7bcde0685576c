// The dialogs' benchmarks live in bench_dialogs_<dialog>.cpp beside this file; this unit holds
// nothing of its own, so that each dialog's measures can be added without touching the others.
