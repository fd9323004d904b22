// Speed of the general records of the pairs that reduce to one dimension
// (a saturation temperature, (T, x) and the fixed-quality pairs) and of the
// (p, .) records they are compared with, in both interpolation modes, on
// random valid states that fix a state of the pair.
//
// Two measurements per pair and mode:
//   <pair>.<mode>/march and /random  Google Benchmark loops (one call per
//       iteration): the mean per call, as a multiple of the baseline kernel;
//   the per-call table printed at the end: every state's call timed alone
//       (the cheapest of kPasses passes, the clock's own cost taken off), its
//       mean, median and worst, in ns and as multiples of the baseline
//       kernel's loop time measured in the same table run.
// "march" walks the states in order along a line through the pair's domain,
// "random" takes them in random order from the whole valid region.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_harness.hpp"
#include "tests/roundtrip_support.hpp"

namespace {

using namespace r717bench;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::RefrigerantInterface;
namespace robust = RefrigerantProperties::robust;
using roundtrip::Engine;
using Quantity = robust::Quantity;

constexpr int kStates = 3000;   // per pair and pattern
constexpr int kPasses = 3;      // per-call timing: the cheapest pass of each state
constexpr unsigned kSeed = 2027;

struct Inputs {
    double a, b;
};

// Which states of the valid region a benchmark family draws from.
enum class Domain { determined, twoPhase, singlePhase };

struct Family {
    const char* name;  // the family's label
    const char* pair;  // the record's pair
    Domain domain;
};

constexpr Family kFamilies[] = {
    {"Tx_2ph", "Tx", Domain::twoPhase},  {"Tx", "Tx", Domain::singlePhase},
    {"Tsx", "Tsx", Domain::determined},  {"TTs", "TTs", Domain::determined},
    {"TdTsh", "TdTsh", Domain::determined}, {"TsdTsh", "TsdTsh", Domain::determined},
    {"Tsh", "Tsh", Domain::determined},  {"Tsv", "Tsv", Domain::determined},
    {"Tss", "Tss", Domain::determined},  {"hx", "hx", Domain::determined},
    {"vx", "vx", Domain::determined},    {"sx", "sx", Domain::determined},
    {"dTshx", "dTshx", Domain::determined}, {"pT", "pT", Domain::determined},
    {"ph", "ph", Domain::determined},    {"pv", "pv", Domain::determined},
    {"ps", "ps", Domain::determined},
};

const roundtrip::PairCase& pairNamed(const char* name) {
    for (const roundtrip::PairCase& c : roundtrip::pairCases())
        if (std::string(name) == c.name) return c;
    std::abort();
}

bool inDomain(const Family& f, const roundtrip::PairCase& c, const roundtrip::State& s) {
    if (!roundtrip::determines(c, s)) return false;
    const bool twoPhase = s.x > 0.0 && s.x < 1.0;
    if (f.domain == Domain::twoPhase) return twoPhase;
    if (f.domain == Domain::singlePhase) return !twoPhase;
    return true;
}

Inputs inputsAt(const roundtrip::PairCase& c, const roundtrip::State& s, bool bilinear) {
    return {robust::valueOf<R717>(c.inputs.a, s.p, s.x, bilinear),
            robust::valueOf<R717>(c.inputs.b, s.p, s.x, bilinear)};
}

// Random order: states of the whole valid region (normal columns) in the
// order they were drawn.
std::vector<roundtrip::State> randomDomain(const Family& f, bool bilinear) {
    const roundtrip::PairCase& c = pairNamed(f.pair);
    const roundtrip::ModeScope scope(bilinear);
    std::vector<roundtrip::State> out;
    unsigned seed = kSeed;
    while (out.size() < std::size_t(kStates)) {
        for (const roundtrip::State& s : roundtrip::validStates(kStates, roundtrip::Columns::normal, seed++))
            if (inDomain(f, c, s) && out.size() < std::size_t(kStates)) out.push_back(s);
    }
    return out;
}

// Marching: the same states sorted along ln p, then x, so that consecutive
// calls are neighbours on the table, there and back.
std::vector<roundtrip::State> marchingDomain(std::vector<roundtrip::State> s) {
    std::sort(s.begin(), s.end(), [](const roundtrip::State& a, const roundtrip::State& b) {
        return a.p != b.p ? a.p < b.p : a.x < b.x;
    });
    std::vector<roundtrip::State> out;
    for (std::size_t i = 0; i < s.size(); i += 2) out.push_back(s[i]);
    for (std::size_t i = s.size(); i-- > 0;)
        if (i % 2 == 1) out.push_back(s[i]);
    return out;
}

struct Workload {
    std::string name;
    const roundtrip::PairCase* pair;
    bool bilinear;
    std::vector<Inputs> march, random;
};

std::vector<Workload>& workloads() {
    static std::vector<Workload> w;
    return w;
}

std::vector<Inputs> inputsOf(const roundtrip::PairCase& c, const std::vector<roundtrip::State>& s,
                             bool bilinear) {
    std::vector<Inputs> in;
    for (const roundtrip::State& st : s) in.push_back(inputsAt(c, st, bilinear));
    return in;
}

R717_ALWAYS_INLINE void callRecord(RefrigerantInterface* r, const roundtrip::PairCase& c,
                                   const Inputs& in) {
    GenRefPropertiesAll out;
    int err = 0;
    (static_cast<Engine*>(r)->*c.record)(in.a, in.b, &out, err);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(err);
}

RefrigerantInterface* g_ref = nullptr;

void registerLoops(const Workload& w) {
    registeredFamilies().push_back(w.name);
    for (const bool marching : {true, false}) {
        const std::vector<Inputs>* inputs = marching ? &w.march : &w.random;
        const roundtrip::PairCase* pair = w.pair;
        const bool bilinear = w.bilinear;
        benchmark::RegisterBenchmark((w.name + (marching ? "/march" : "/random")).c_str(),
                                     [inputs, pair, bilinear](benchmark::State& st) {
                                         InterpolationMode mode(bilinear);
                                         std::size_t i = 0;
                                         for (auto _ : st) {
                                             callRecord(g_ref, *pair, (*inputs)[i]);
                                             i = i + 1 == inputs->size() ? 0 : i + 1;
                                         }
                                         st.SetItemsProcessed(st.iterations());
                                     });
    }
}

void buildWorkloads() {
    for (const bool bilinear : {true, false})
        for (const Family& f : kFamilies) {
            const roundtrip::PairCase& c = pairNamed(f.pair);
            const std::vector<roundtrip::State> random = randomDomain(f, bilinear);
            workloads().push_back({std::string(f.name) + (bilinear ? ".bilinear" : ".bicubic"), &c,
                                   bilinear, inputsOf(c, marchingDomain(random), bilinear),
                                   inputsOf(c, random, bilinear)});
        }
}

// ---- Per-call timing ----

using Clock = std::chrono::steady_clock;

double nsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::nano>(b - a).count();
}

// The clock's own cost of one timed region: the median of empty regions.
double clockCost() {
    std::vector<double> t(10001);
    for (double& v : t) {
        const auto a = Clock::now();
        benchmark::ClobberMemory();
        const auto b = Clock::now();
        v = nsBetween(a, b);
    }
    std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
    return t[t.size() / 2];
}

// The baseline kernel's mean per call in a plain loop over the random states.
double baselineNs() {
    const std::vector<State>& s = randomStates();
    constexpr std::size_t kCalls = 1 << 22;
    const std::size_t mask = s.size() - 1;
    const auto a = Clock::now();
    for (std::size_t i = 0; i < kCalls; ++i) {
        const State& q = s[i & mask];
        benchmark::DoNotOptimize(baselineLookup(baselineTable().gen, 2, q.p, q.x));
    }
    return nsBetween(a, Clock::now()) / double(kCalls);
}

struct CallStats {
    double mean, median, worst;
};

CallStats perCall(const Workload& w, const std::vector<Inputs>& in, double cost) {
    InterpolationMode mode(w.bilinear);
    std::vector<double> best(in.size(), 1e300);
    for (int pass = 0; pass < kPasses; ++pass)
        for (std::size_t i = 0; i < in.size(); ++i) {
            const auto a = Clock::now();
            callRecord(g_ref, *w.pair, in[i]);
            const auto b = Clock::now();
            best[i] = std::min(best[i], std::max(0.0, nsBetween(a, b) - cost));
        }
    double sum = 0.0;
    for (double v : best) sum += v;
    std::vector<double> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    return {sum / double(best.size()), sorted[sorted.size() / 2], sorted.back()};
}

void printPerCallTable() {
    const double cost = clockCost();
    const double base = baselineNs();
    std::printf("\nPer call, each timed alone (cheapest of %d passes, clock cost %.1f ns taken off);\n"
                "x = multiple of the baseline kernel's loop time in this run, %.2f ns\n",
                kPasses, cost, base);
    std::printf("%-18s | %9s %7s %9s %7s %9s %8s | %9s %7s %9s %7s %9s %8s\n", "family",
                "march mean", "x", "median", "x", "worst", "x", "random mean", "x", "median", "x",
                "worst", "x");
    for (const Workload& w : workloads()) {
        const CallStats m = perCall(w, w.march, cost), r = perCall(w, w.random, cost);
        std::printf("%-18s | %9.1f %7.1f %9.1f %7.1f %9.0f %8.0f | %9.1f %7.1f %9.1f %7.1f %9.0f %8.0f\n",
                    w.name.c_str(), m.mean, m.mean / base, m.median, m.median / base, m.worst,
                    m.worst / base, r.mean, r.mean / base, r.median, r.median / base, r.worst,
                    r.worst / base);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    g_ref = createRefrigerant();
    prepareStates();
    buildWorkloads();
    registerBaseline();
    for (const Workload& w : workloads()) registerLoops(w);
    const int rc = runAll(argc, argv, {});
    printPerCallTable();
    destroyRefrigerant(g_ref);
    return rc;
}
