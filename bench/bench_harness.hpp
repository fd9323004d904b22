// Shared harness of the benchmarks: the state sets of the two access
// patterns, the baseline kernel every speed target is a ratio to, and a
// reporter that prints each benchmark's time as a multiple of the baseline
// measured in the same run, with a summary of the targets at the end.
//
// Benchmark names follow "<family>/<pattern>", pattern "march" or "random";
// the baseline is "baseline/march" and "baseline/random" and must be
// registered before everything it is compared with.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include <r717/r717.hpp>

namespace r717bench {

using RefrigerantProperties::R717;

// ---------------------------------------------------------------- states

// A state of the pattern and the other inputs of the same state (from the
// general table, bilinearly), for the operations that take (p, h), (p, s),
// (p, T) or (T, x).
struct State {
    double p, x, h, s, T;
};

// Pressure of row i of the general grid, as the table's geometry defines it.
inline double rowPressure(double i) {
    if (i <= R717::N_SUB_LOW) return R717::PLGEN * std::pow(R717::PINCGEN, i);
    return R717::PSEUDO * std::pow(R717::PINCGENSUB, i - R717::N_SUB_LOW);
}

using GenTable = const float (*)[R717::NXGEN][R717::NGEN_PROPS];
using RangeTable = const float (*)[R717::NERR_PROPS];

// The tables the states are drawn from: the default set's, unless a
// benchmark of another table set points them at its own before the states
// are built.
inline GenTable g_stateTable = R717::GEN;
inline RangeTable g_stateRanges = R717::ERR;

// Valid quality range of a pressure row within the normal columns (the
// baseline kernel knows no others); rows above the range table use the
// normal columns whole.
inline void validQualities(int row, double& xmin, double& xmax) {
    constexpr double kBelowLastColumn = R717::XUGEN - 1e-9;
    xmin = row < R717::NPSAT ? g_stateRanges[row][1] : R717::XLGEN;
    xmax = row < R717::NPSAT ? g_stateRanges[row][2] : R717::XUGEN;
    xmax = std::min(xmax, kBelowLastColumn);
}

// ---------------------------------------------------------- baseline kernel

// The bare minimum of a bilinear lookup: a private copy of the general
// table, one logarithm for the row, the column in whole hundredths of x,
// four property loads (plus the two row pressures for the fraction in p),
// the two fractions and the bilinear formula. No range handling, no
// bicubic branch, no virtual call; inlined into the timing loop.
struct BaselineTable {
    float gen[R717::NPGEN][R717::NXGEN][R717::NGEN_PROPS];
};

inline const BaselineTable& baselineTable() {
    static const std::unique_ptr<BaselineTable> table = [] {
        auto t = std::make_unique<BaselineTable>();
        std::copy_n(&R717::GEN[0][0][0], sizeof(t->gen) / sizeof(float), &t->gen[0][0][0]);
        return t;
    }();
    return *table;
}

constexpr int kLowestHundredths = -272;  // XLGEN in hundredths

[[gnu::always_inline]] inline double baselineLookup(GenTable gen, int k, double p, double x) {
    const double lnp = std::log(p);
    const int ip = p < R717::PSEUDO
                       ? int((lnp - R717::logPLGEN) * R717::logP_RE)
                       : R717::N_SUB_LOW + int((lnp - R717::logPSEUDO) * R717::logPSUB_RE);
    const double x100 = 100.0 * x;
    const int ix = int((x100 - kLowestHundredths) * R717::XINCGEN_RE * 0.01);
    const float* s = gen[ip][ix];
    const float* n = gen[ip + 1][ix];
    const double p0 = s[0], p1 = n[0];
    const double fp = (p - p0) / (p1 - p0);
    const double fx =
        (x100 - (kLowestHundredths + 2 * ix)) * R717::XINCGEN_RE * 0.01;
    const double sw = s[k], se = s[R717::NGEN_PROPS + k];
    const double nw = n[k], ne = n[R717::NGEN_PROPS + k];
    return sw * (1 - fp) * (1 - fx) + se * (1 - fp) * fx + nw * (1 - fx) * fp + ne * fx * fp;
}

// The other inputs of a state, interpolated in the library's own table.
inline State withDerivedInputs(double p, double x) {
    constexpr int kT = 2, kH = 5, kS = 6;
    return {p, x, baselineLookup(g_stateTable, kH, p, x), baselineLookup(g_stateTable, kS, p, x),
            baselineLookup(g_stateTable, kT, p, x)};
}

// Marching: consecutive states along a straight line through the grid (ln p
// and x both linear in the step), there and back so that the cycle has no
// jump, as a pipe model steps along a flow path. 1.4 bar to 16 bar, from
// subcooled liquid across the dome into superheated vapour.
constexpr std::size_t kMarchSteps = 1 << 14;
constexpr double kMarchP0 = 1.4e5, kMarchP1 = 1.6e6;
constexpr double kMarchX0 = -0.3, kMarchX1 = 1.5;

inline const std::vector<State>& marchingStates() {
    static const std::vector<State> states = [] {
        std::vector<State> s(kMarchSteps);
        const std::size_t half = kMarchSteps / 2;
        for (std::size_t i = 0; i < kMarchSteps; ++i) {
            const double t = double(i < half ? i : kMarchSteps - i) / double(half);
            s[i] = withDerivedInputs(kMarchP0 * std::pow(kMarchP1 / kMarchP0, t),
                                     kMarchX0 + (kMarchX1 - kMarchX0) * t);
        }
        return s;
    }();
    return states;
}

// Random: states spread over the valid region (uniform in ln p over the
// table's rows, uniform in x over each row's valid range in the normal
// columns), far more than the caches hold, so that nearly every lookup
// misses.
constexpr std::size_t kRandomStates = 1 << 20;
constexpr std::uint32_t kRandomSeed = 717;
// Just below the top row, so that the last cell is the highest one reached.
constexpr double kHighestRandomP = R717::PUGEN * (1.0 - 1e-6);

inline const std::vector<State>& randomStates() {
    static const std::vector<State> states = [] {
        std::vector<State> s(kRandomStates);
        std::mt19937_64 rng(kRandomSeed);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        const double rows = R717::NPGEN - 1;
        for (State& st : s) {
            const double r = u(rng) * rows;
            double xmin, xmax;
            validQualities(int(r), xmin, xmax);
            st = withDerivedInputs(std::min(rowPressure(r), kHighestRandomP),
                                   xmin + (xmax - xmin) * u(rng));
        }
        return s;
    }();
    return states;
}

enum class Pattern { march, random };

inline const std::vector<State>& states(Pattern pattern) {
    return pattern == Pattern::march ? marchingStates() : randomStates();
}

inline const char* patternName(Pattern pattern) {
    return pattern == Pattern::march ? "march" : "random";
}

// Builds the state sets and the baseline's table before anything is timed.
inline void prepareStates() {
    (void)marchingStates();
    (void)randomStates();
    (void)baselineTable();
}

// ------------------------------------------------------------ timing loops

// One call per iteration, cycling through the pattern's states, so the
// reported time is the time of one call.
template <class Call>
void runPattern(benchmark::State& st, Pattern pattern, Call&& call) {
    const std::vector<State>& s = states(pattern);
    const std::size_t mask = s.size() - 1;
    std::size_t i = 0;
    for (auto _ : st) {
        const State& q = s[i];
        call(q);
        i = (i + 1) & mask;
    }
    st.SetItemsProcessed(st.iterations());
}

// Sets the interpolation switch for the lifetime of the object.
struct InterpolationMode {
    explicit InterpolationMode(bool bilinear) : saved(Use_bilinear) { Use_bilinear = bilinear; }
    ~InterpolationMode() { Use_bilinear = saved; }
    InterpolationMode(const InterpolationMode&) = delete;
    InterpolationMode& operator=(const InterpolationMode&) = delete;
    bool saved;
};

enum class Method { bilinear, bicubic };

// Families in the order they were registered, for the summary.
inline std::vector<std::string>& registeredFamilies() {
    static std::vector<std::string> families;
    return families;
}

// Registers "name/march" and "name/random" for a call(const State&) that
// hands its result to benchmark::DoNotOptimize itself.
template <class Call>
void registerBoth(const std::string& name, Call call, Method method = Method::bilinear) {
    registeredFamilies().push_back(name);
    for (Pattern pattern : {Pattern::march, Pattern::random}) {
        benchmark::RegisterBenchmark((name + "/" + patternName(pattern)).c_str(),
                                     [pattern, call, method](benchmark::State& st) {
                                         InterpolationMode mode(method == Method::bilinear);
                                         runPattern(st, pattern, call);
                                     });
    }
}

inline void registerBaseline() {
    registerBoth("baseline", [](const State& s) {
        benchmark::DoNotOptimize(baselineLookup(baselineTable().gen, 2, s.p, s.x));
    });
}

// ---------------------------------------------------------------- reporting

// Target of a family as a multiple of the baseline (marching pattern), or
// as an absolute time in nanoseconds.
struct Target {
    std::string family;
    double ratio = 0.0;        // 0: none
    double absoluteNs = 0.0;   // 0: none
};

// Wraps the console reporter: adds the counter "xbase" (time / baseline time
// of the same pattern and the same statistic) to every run, and prints a
// summary of the medians and the targets at the end.
// A pair of families whose time ratio (slow / fast) the summary states.
struct Speedup {
    std::string slow, fast;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::vector<Target> targets, std::vector<Speedup> speedups, OutputOptions options)
        : ConsoleReporter(options), targets_(std::move(targets)), speedups_(std::move(speedups)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> copy = runs;
        for (Run& run : copy) {
            const std::string family = familyOf(run.run_name.function_name);
            const std::string pattern = patternOf(run.run_name.function_name);
            const std::string stat = run.run_type == Run::RT_Aggregate ? run.aggregate_name : "";
            if (run.run_type == Run::RT_Aggregate && run.aggregate_unit != benchmark::kTime)
                continue;
            const double t = run.GetAdjustedRealTime();
            if (family == "baseline") baseline_[pattern + "|" + stat] = t;
            const auto base = baseline_.find(pattern + "|" + stat);
            if (base != baseline_.end() && base->second > 0.0)
                run.counters["xbase"] = benchmark::Counter(t / base->second);
            if (stat == "median" || (stat.empty() && !hasRepetitions(runs))) {
                if (medians_.find(family) == medians_.end()) order_.push_back(family);
                medians_[family][pattern] = {toNs(t, run.time_unit), NAN};
            }
        }
        ConsoleReporter::ReportRuns(copy);
    }

    // The ratios are formed here, once every median is known, so that they
    // hold whatever order the runs finished in (random interleaving).
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto base = medians_.find("baseline");
        for (auto& [family, byPattern] : medians_)
            for (auto& [pattern, entry] : byPattern)
                if (base != medians_.end()) entry.ratio = entry.ns / find(base->second, pattern.c_str()).ns;
        std::FILE* out = stdout;
        std::fprintf(out, "\nSummary (median per call; xbase = multiple of the baseline kernel "
                          "in the same run)\n");
        std::fprintf(out, "%-44s %12s %8s %12s %8s   %s\n", "family", "march ns", "xbase",
                     "random ns", "xbase", "target");
        std::vector<std::string> order;
        for (const std::string& f : registeredFamilies())
            if (medians_.count(f) != 0) order.push_back(f);
        for (const std::string& f : order_)
            if (std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
        for (const std::string& family : order) {
            const auto& byPattern = medians_.at(family);
            const Entry m = find(byPattern, "march"), r = find(byPattern, "random");
            std::fprintf(out, "%-44s %12.1f %8.2f %12.1f %8.2f   %s\n", family.c_str(), m.ns,
                         m.ratio, r.ns, r.ratio, verdict(family, m).c_str());
        }
        for (const Speedup& sp : speedups_) {
            const auto slow = medians_.find(sp.slow), fast = medians_.find(sp.fast);
            if (slow == medians_.end() || fast == medians_.end()) continue;
            std::fprintf(out, "speed-up %s / %s: march %.0f x, random %.0f x\n", sp.slow.c_str(),
                         sp.fast.c_str(),
                         find(slow->second, "march").ns / find(fast->second, "march").ns,
                         find(slow->second, "random").ns / find(fast->second, "random").ns);
        }
        std::fflush(out);
    }

private:
    struct Entry {
        double ns = NAN, ratio = NAN;
    };

    static std::string familyOf(const std::string& name) {
        const auto slash = name.rfind('/');
        return slash == std::string::npos ? name : name.substr(0, slash);
    }
    static std::string patternOf(const std::string& name) {
        const auto slash = name.rfind('/');
        return slash == std::string::npos ? "" : name.substr(slash + 1);
    }
    static bool hasRepetitions(const std::vector<Run>& runs) {
        return std::any_of(runs.begin(), runs.end(),
                           [](const Run& r) { return r.run_type == Run::RT_Aggregate; });
    }
    static double toNs(double t, benchmark::TimeUnit unit) {
        return t * 1e9 / benchmark::GetTimeUnitMultiplier(unit);
    }
    static Entry find(const std::map<std::string, Entry>& m, const char* key) {
        const auto it = m.find(key);
        return it == m.end() ? Entry{} : it->second;
    }
    std::string verdict(const std::string& family, const Entry& march) const {
        for (const Target& t : targets_) {
            if (t.family != family) continue;
            char text[96];
            if (t.ratio > 0.0)
                std::snprintf(text, sizeof text, "<= %.1f x baseline: %s", t.ratio,
                              march.ratio <= t.ratio ? "met" : "MISSED");
            else
                std::snprintf(text, sizeof text, "<= %.0f ns: %s", t.absoluteNs,
                              march.ns <= t.absoluteNs ? "met" : "MISSED");
            return text;
        }
        return "";
    }

    std::vector<Target> targets_;
    std::vector<Speedup> speedups_;
    std::map<std::string, double> baseline_;
    std::map<std::string, std::map<std::string, Entry>> medians_;
    std::vector<std::string> order_;  // families in the order they finished
};

// main() of a benchmark binary: runs the benchmarks with the harness's
// reporter (colours only on a terminal).
inline int runAll(int argc, char** argv, std::vector<Target> targets,
                  std::vector<Speedup> speedups = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(targets), std::move(speedups),
                           isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace r717bench
