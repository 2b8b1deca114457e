#include "antennas/trappes.h"

#include <benchmark/benchmark.h>

// The iteration the trap window runs as it opens: cable KX3B (2.54 mm,
// 100 pF/m) at 7.1 MHz on a 50 mm former.
static void BM_TrappesDefauts(benchmark::State& state)
{
    const EntreesTrappe e{7.1, 100 * 0.3048, 2.54 / 25.4, 50 / 25.4};
    for (auto _ : state) {
        BilanTrappe b = CalculerTrappe(e);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_TrappesDefauts)->Unit(benchmark::kMicrosecond);

// The longest case: 1000 passes, then the message.
static void BM_TrappesSansConvergence(benchmark::State& state)
{
    const EntreesTrappe e{7.1, 29.5, 0.87, 50 / 25.4};
    for (auto _ : state) {
        BilanTrappe b = CalculerTrappe(e);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_TrappesSansConvergence)->Unit(benchmark::kMicrosecond);
