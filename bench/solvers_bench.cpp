// Time of the general record of each of the 26 input pairs, per call, in
// both interpolation modes and in two orders of states:
//   random  states spread over the valid region of the mode (log-uniform
//           p, uniform x over the row's valid range), each pair's inputs read
//           at them on the surfaces of the mode; only states that fix the
//           pair's state;
//   march   consecutive states along a line through the grid (the harness's
//           marching line), as a pipe or a cycle model steps. The line
//           starts in the liquid below the triple point, beyond the valid
//           region: those calls answer with a range code, and are timed
//           as well.
// Every call is timed alone (steady clock around the one call, the clock's
// own cost taken off), so that the worst single call shows, not only the
// typical one. Each state is called in three passes over the whole set and
// its fastest pass kept: a single call still, but not one that a timer
// interrupt or a page fault happened to land in. The report gives the mean,
// the median and the worst call as multiples of the baseline kernel (a bare
// bilinear lookup, timed in the same run).
//
// --slowest=N (before the Google Benchmark flags) lists the N slowest calls
// of every entry with their inputs, the state found and its code.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_harness.hpp"
#include "tests/roundtrip_support.hpp"

namespace {

using namespace r717bench;
using RefrigerantProperties::GenRefPropertiesAll;
namespace robust = RefrigerantProperties::robust;

constexpr int kRandomStatesPerPair = 3000;
constexpr int kMarchStatesPerPair = 1000;
constexpr int kPasses = 3;
constexpr unsigned kSeed = 21;
constexpr int kBaselineCalls = 1 << 20;

// Targets as multiples of the baseline kernel.
constexpr double kBilinearMean = 50.0, kBilinearWorst = 1000.0;
constexpr double kBicubicMean = 120.0, kBicubicWorst = 2500.0;

struct Inputs {
    double a, b;
};

using Clock = std::chrono::steady_clock;

double nsBetween(Clock::time_point t0, Clock::time_point t1) {
    return std::chrono::duration<double, std::nano>(t1 - t0).count();
}

// The cost of reading the clock twice around nothing.
double clockCost() {
    std::vector<double> t(1 << 14);
    for (double& d : t) {
        const auto t0 = Clock::now();
        const auto t1 = Clock::now();
        d = nsBetween(t0, t1);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The baseline kernel per call: a loop over the random states (timed as a
// whole, its calls far below the clock's resolution).
double baselineNs() {
    const std::vector<State>& s = randomStates();
    const std::size_t mask = s.size() - 1;
    double best = 1e300;
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBaselineCalls; ++i) {
            const State& q = s[std::size_t(i) & mask];
            benchmark::DoNotOptimize(baselineLookup(baselineTable().gen, 2, q.p, q.x));
        }
        best = std::min(best, nsBetween(t0, Clock::now()) / kBaselineCalls);
    }
    return best;
}

std::vector<roundtrip::State> marchStates() {
    std::vector<roundtrip::State> out;
    const std::vector<State>& line = marchingStates();
    const std::size_t step = line.size() / kMarchStatesPerPair;
    for (std::size_t i = 0; i < line.size(); i += step) out.push_back({line[i].p, line[i].x});
    return out;
}

std::vector<Inputs> inputsOf(const roundtrip::PairCase& c, const std::vector<roundtrip::State>& states,
                             bool bilinear) {
    std::vector<Inputs> out;
    for (const roundtrip::State& s : states)
        if (roundtrip::determines(c, s))
            out.push_back({robust::valueOf<R717>(c.inputs.a, s.p, s.x, bilinear),
                           robust::valueOf<R717>(c.inputs.b, s.p, s.x, bilinear)});
    return out;
}

struct Timing {
    double mean, median, worst;
};
int g_slowest = 0;

Timing timeCalls(const roundtrip::PairCase& c, const std::vector<Inputs>& inputs, bool bilinear,
                 double overhead) {
    const roundtrip::ModeScope mode(bilinear);
    roundtrip::Engine r;
    std::vector<double> best(inputs.size(), 1e300);
    GenRefPropertiesAll out{};
    for (int pass = 0; pass < kPasses; ++pass)
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            int err = 0;
            const auto t0 = Clock::now();
            (r.*c.record)(inputs[i].a, inputs[i].b, &out, err);
            benchmark::DoNotOptimize(out);
            benchmark::DoNotOptimize(err);
            const auto t1 = Clock::now();
            best[i] = std::min(best[i], std::max(0.0, nsBetween(t0, t1) - overhead));
        }
    if (g_slowest > 0) {
        std::vector<std::size_t> order(best.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return best[a] > best[b]; });
        for (int k = 0; k < g_slowest && k < int(order.size()); ++k) {
            const std::size_t i = order[std::size_t(k)];
            int err = 0;
            (r.*c.record)(inputs[i].a, inputs[i].b, &out, err);
            std::printf("  SLOW %s %s %.0fns a=%.17g b=%.17g -> p=%.10g x=%.10g err=%d\n", c.name,
                        bilinear ? "bil" : "bic", best[i], inputs[i].a, inputs[i].b, out.p, out.x, err);
        }
    }
    Timing t{0, 0, 0};
    for (double d : best) t.mean += d;
    t.mean /= double(best.size());
    std::sort(best.begin(), best.end());
    t.median = best[best.size() / 2];
    t.worst = best.back();
    return t;
}

struct Row {
    std::string pair;
    Timing t[2][2];  // [mode: bilinear, bicubic][order: random, march]
};

const char* verdict(const Timing& t, double base, bool bilinear) {
    const double mean = bilinear ? kBilinearMean : kBicubicMean;
    const double worst = bilinear ? kBilinearWorst : kBicubicWorst;
    return t.mean / base <= mean && t.worst / base <= worst ? "met" : "MISSED";
}

// One Google Benchmark entry per pair, mode and order, so that a filter
// picks pairs; the entry runs the per-call timing once and reports it as
// counters. The table at the end gathers them.
std::vector<Row>& rows() {
    static std::vector<Row> r;
    return r;
}

double& baseline() {
    static double b = 0.0;
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--slowest=", 0) == 0) {
            g_slowest = std::atoi(argv[i] + 10);
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    // The bicubic region is a little narrower along the liquid edge.
    std::vector<roundtrip::State> random[2];
    for (int m = 0; m < 2; ++m) {
        const roundtrip::ModeScope mode(m == 0);
        random[m] = roundtrip::validStates(kRandomStatesPerPair, roundtrip::Columns::normal, kSeed);
    }
    const std::vector<roundtrip::State> march = marchStates();
    const double overhead = clockCost();
    baseline() = baselineNs();
    rows().resize(roundtrip::pairCases().size());
    for (std::size_t k = 0; k < roundtrip::pairCases().size(); ++k) {
        const roundtrip::PairCase& c = roundtrip::pairCases()[k];
        rows()[k].pair = c.name;
        for (int m = 0; m < 2; ++m)
            for (int o = 0; o < 2; ++o) {
                const bool bilinear = m == 0;
                const std::string name = std::string("computeGenValues_") + c.name + "/" +
                                         (bilinear ? "bilinear" : "bicubic") + "/" +
                                         (o == 0 ? "random" : "march");
                benchmark::RegisterBenchmark(name.c_str(), [&, k, m, o, bilinear](benchmark::State& st) {
                    const roundtrip::PairCase& pc = roundtrip::pairCases()[k];
                    const std::vector<Inputs> in = inputsOf(pc, o == 0 ? random[m] : march, bilinear);
                    Timing t{};
                    for (auto _ : st) t = timeCalls(pc, in, bilinear, overhead);
                    rows()[k].t[m][o] = t;
                    st.counters["mean_xbase"] = t.mean / baseline();
                    st.counters["median_xbase"] = t.median / baseline();
                    st.counters["worst_xbase"] = t.worst / baseline();
                    st.counters["calls"] = double(in.size());
                })->Iterations(1)->Unit(benchmark::kMillisecond);
            }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double b = baseline();
    std::printf("\nPer call, multiples of the baseline kernel (%.2f ns); mean / median / worst\n", b);
    std::printf("%-8s | %-28s %-7s | %-28s %-7s | %-22s | %-22s\n", "pair", "bilinear random", "target",
                "bicubic random", "target", "bilinear march", "bicubic march");
    for (const Row& row : rows()) {
        const auto cell = [b](const Timing& t) {
            static char text[4][64];
            static int n = 0;
            char* s = text[n++ % 4];
            std::snprintf(s, 64, "%7.1f %7.1f %9.0f", t.mean / b, t.median / b, t.worst / b);
            return s;
        };
        if (row.t[0][0].worst == 0.0 && row.t[1][0].worst == 0.0) continue;  // filtered out
        std::printf("%-8s | %-28s %-7s | %-28s %-7s | %-22s | %-22s\n", row.pair.c_str(), cell(row.t[0][0]),
                    verdict(row.t[0][0], b, true), cell(row.t[1][0]), verdict(row.t[1][0], b, false),
                    cell(row.t[0][1]), cell(row.t[1][1]));
    }
    return 0;
}
