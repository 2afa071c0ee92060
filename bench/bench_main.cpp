// The one entry point of the benchmark executable; the other bench files only register cases.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
