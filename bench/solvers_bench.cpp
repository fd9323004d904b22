// Time of the general record of each of the 26 input pairs on mid-range
// states, through the object interface as a caller uses it. Each benchmark
// cycles through the same set of subcooled and superheated states (inputs
// computed beforehand from the (p, x) accessors); the aggregates report the
// median over repetitions. Target: no pair above 100 microseconds per call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <r717/r717.hpp>

#include "solvers/input_pairs.hpp"

namespace {

using namespace RefrigerantProperties;

struct Inputs {
    double p, x, T, Ts, dTsh, h, s, v;
};

using GenOp = void (RefrigerantInterface::*)(double, double, GenRefPropertiesAll*, int&);
using Quantity = double Inputs::*;

struct Pair {
    const char* name;
    GenOp gen;
    Quantity a, b;
};

#define R717_BENCH_PAIR(pair, qa, qb) \
    {#pair, &RefrigerantInterface::computeGenValues_##pair, &Inputs::qa, &Inputs::qb},

const Pair kPairs[] = {R717_INPUT_PAIRS(R717_BENCH_PAIR)};

// Mid-range states: 0.2 to 5 MPa, subcooled and superheated.
std::vector<Inputs> midRangeStates(RefrigerantInterface& r) {
    const double pressures[] = {2e5, 5e5, 1e6, 2e6, 5e6};
    const double qualities[] = {-0.1, 1.1, 1.3, 1.6};
    std::vector<Inputs> states;
    for (double p : pressures)
        for (double x : qualities) {
            const double T = r.T_px(p, x);
            const double Ts = r.Ts_px(p, x);
            states.push_back({p, x, T, Ts, T - Ts, r.h_px(p, x), r.s_px(p, x), r.v_px(p, x)});
        }
    return states;
}

void generalRecord(benchmark::State& state, RefrigerantInterface* r, const Pair* pair,
                   const std::vector<Inputs>* states) {
    size_t i = 0;
    GenRefPropertiesAll out{};
    for (auto _ : state) {
        const Inputs& in = (*states)[i];
        int err = 0;
        (r->*pair->gen)(in.*pair->a, in.*pair->b, &out, err);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(err);
        i = i + 1 == states->size() ? 0 : i + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    RefrigerantInterface* r = createRefrigerant();
    const std::vector<Inputs> states = midRangeStates(*r);
    for (const Pair& pair : kPairs) {
        benchmark::RegisterBenchmark((std::string("computeGenValues_") + pair.name).c_str(),
                                     generalRecord, r, &pair, &states)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destroyRefrigerant(r);
    return 0;
}
