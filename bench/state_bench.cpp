// The value-type solve() against the interface record call it forwards to,
// over the same states, bilinear and bicubic: both as multiples of the
// baseline kernel of the same run, and solve() as a multiple of the record
// call. After them, each call timed alone over the random states (the
// clock's own cost taken off, the fastest of three passes per state): the
// mean and the worst single call, as multiples of the baseline kernel.
#include <benchmark/benchmark.h>

#include <r717/state.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_harness.hpp"

namespace {

using namespace RefrigerantProperties;
using r717bench::Method;
using r717bench::State;

RefrigerantInterface* g_ref = nullptr;

void recordPh(const State& s) {
    GenRefPropertiesAll out{};
    int code = 0;
    g_ref->computeGenValues_ph(s.p, s.h, &out, code);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(code);
}

void recordPx(const State& s) {
    GenRefProperties out{};
    int code = 0;
    g_ref->computeGenValues_px(s.p, s.x, &out, code);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(code);
}

template <r717::Pair P, r717::Interpolation M>
void solveOf(const State& s) {
    const r717::State out = r717::solve(P, s.p, P == r717::Pair::ph ? s.h : s.x, M);
    benchmark::DoNotOptimize(out);
}

using Call = void (*)(const State&);

struct Family {
    const char* name;
    Call call;
    Method method;
};

using Clock = std::chrono::steady_clock;
constexpr int kPasses = 3;
constexpr std::size_t kTimedStates = 1 << 14;
constexpr int kBaselineCalls = 1 << 20;

double nsBetween(Clock::time_point t0, Clock::time_point t1) {
    return std::chrono::duration<double, std::nano>(t1 - t0).count();
}

// The cost of reading the clock twice around nothing.
double clockCost() {
    std::vector<double> t(kTimedStates);
    for (double& d : t) {
        const auto t0 = Clock::now();
        d = nsBetween(t0, Clock::now());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The baseline kernel per call over the random states, timed as a whole.
double baselineNs() {
    const std::vector<State>& s = r717bench::states(r717bench::Pattern::random);
    double best = 1e300;
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBaselineCalls; ++i) {
            const State& q = s[std::size_t(i) & (s.size() - 1)];
            benchmark::DoNotOptimize(
                r717bench::baselineLookup(r717bench::baselineTable().gen, 2, q.p, q.x));
        }
        best = std::min(best, nsBetween(t0, Clock::now()) / kBaselineCalls);
    }
    return best;
}

// Mean and worst single call of a family over the random states, ns.
std::pair<double, double> singleCalls(const Family& f, double overhead) {
    const std::vector<State>& s = r717bench::states(r717bench::Pattern::random);
    const std::size_t n = std::min(kTimedStates, s.size());
    const r717bench::InterpolationMode mode(f.method == Method::bilinear);
    std::vector<double> best(n, 1e300);
    for (int pass = 0; pass < kPasses; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            const auto t0 = Clock::now();
            f.call(s[i]);
            best[i] = std::min(best[i], std::max(0.0, nsBetween(t0, Clock::now()) - overhead));
        }
    double mean = 0.0;
    for (const double d : best) mean += d;
    return {mean / double(n), *std::max_element(best.begin(), best.end())};
}

}  // namespace

int main(int argc, char** argv) {
    const r717::RefrigerantPtr ref = r717::makeRefrigerant();
    g_ref = ref.get();
    r717bench::prepareStates();
    r717bench::registerBaseline();
    using r717::Interpolation;
    using r717::Pair;
    const Family families[] = {
        {"record.ph.bilinear", recordPh, Method::bilinear},
        {"solve.ph.bilinear", solveOf<Pair::ph, Interpolation::bilinear>, Method::bilinear},
        {"record.ph.bicubic", recordPh, Method::bicubic},
        {"solve.ph.bicubic", solveOf<Pair::ph, Interpolation::bicubic>, Method::bicubic},
        {"record.px.bilinear", recordPx, Method::bilinear},
        {"solve.px.bilinear", solveOf<Pair::px, Interpolation::bilinear>, Method::bilinear},
    };
    for (const Family& f : families) r717bench::registerBoth(f.name, f.call, f.method);
    const int rc = r717bench::runAll(argc, argv, {},
                                     {{"solve.ph.bilinear", "record.ph.bilinear"},
                                      {"solve.ph.bicubic", "record.ph.bicubic"},
                                      {"solve.px.bilinear", "record.px.bilinear"}});
    if (rc != 0) return rc;
    const double overhead = clockCost();
    const double base = baselineNs();
    std::printf("\nSingle calls over %zu random states (baseline %.2f ns): mean and worst, "
                "ns and xbase\n",
                std::min(kTimedStates, r717bench::states(r717bench::Pattern::random).size()),
                base);
    for (const Family& f : families) {
        const auto [mean, worst] = singleCalls(f, overhead);
        std::printf("%-20s mean %7.1f ns %6.2f x   worst %8.0f ns %7.1f x\n", f.name, mean,
                    mean / base, worst, worst / base);
    }
    return 0;
}
