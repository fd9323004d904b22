// One object used from eight threads at once answers bit for bit what serial
// calls answer, for every operation at (p, x), in both interpolation modes;
// while another thread flips the interpolation switch, every call, C++ or
// C, answers what it answers in one of the two modes; and the first calls
// of every input pair, made by eight threads at once (they build the
// pairs' indexes), answer what later calls answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <r717/r717.h>
#include <r717/r717.hpp>

#include "capi/function_lists.hpp"
#include "properties/interface_operations.hpp"
#include "properties/px_common.hpp"
#include "solvers/input_pairs.hpp"
#include "tests/interface_px_slots.hpp"

namespace {

using namespace RefrigerantProperties;
namespace engine = RefrigerantProperties::grid;
using I = RefrigerantInterface;

constexpr int kThreads = 8;
constexpr int kRounds = 4;

// An operation at (p, x) appending its result (value or record fields, and
// the code) to a list.
using Call = std::function<void(I&, double, double, std::vector<double>&)>;

template <class Record>
void append(const Record& r, int code, std::vector<double>& out) {
    const double* d = reinterpret_cast<const double*>(&r);
    out.insert(out.end(), d, d + sizeof(Record) / sizeof(double));
    out.push_back(code);
}

#define THREADS_VALUE2(name, R) [](I& o, double p, double x, std::vector<double>& out) { out.push_back(o.name(p, x)); }
#define THREADS_VALUE1(name, R) [](I& o, double p, double, std::vector<double>& out) { out.push_back(o.name(p)); }
#define THREADS_RECORD(name, R)                                      \
    [](I& o, double p, double x, std::vector<double>& out) {         \
        R r{};                                                       \
        int e = 0;                                                   \
        o.name(p, x, &r, e);                                         \
        append(r, e, out);                                           \
    }
#define THREADS_STEP_RECORD(name, R)                                 \
    [](I& o, double p, double x, std::vector<double>& out) {         \
        R r{};                                                       \
        int e = 0;                                                   \
        o.name(p, x, 0.01 * p, 0.003, &r, e);                        \
        append(r, e, out);                                           \
    }
#define THREADS_CONCENTRATION(name, R)                               \
    [](I& o, double p, double x, std::vector<double>& out) {         \
        R r{};                                                       \
        o.name(p, x, &r);                                            \
        append(r, 0, out);                                           \
    }
#define THREADS_NONE(name, R) Call()
#define THREADS_CONSTANT(name, R) THREADS_NONE(name, R)
#define THREADS_COUNT(name, R) THREADS_NONE(name, R)
#define THREADS_STRING(name, R) THREADS_NONE(name, R)
#define THREADS_COMPOSITION(name, R) THREADS_NONE(name, R)
#define THREADS_VERSION(name, R) THREADS_NONE(name, R)
#define THREADS_VALUE4(name, R) THREADS_NONE(name, R)
#define THREADS_SOLVER(name, R) THREADS_NONE(name, R)
#define THREADS_SOLVER_MUTABLE(name, R) THREADS_NONE(name, R)
#define THREADS_QUALITY_SOLVER(name, R) THREADS_NONE(name, R)
#define THREADS_ENTRY(name, FORM, R) Call(THREADS_##FORM(name, R)),

std::vector<Call> calls() {
    return r717_test::atPressureAndQualityOnly<Call>({R717_INTERFACE_OPERATIONS(THREADS_ENTRY)});
}

struct State {
    double p, x;
};

// Every region: subcooled, two-phase, superheated, next to the lines,
// around the seam, the extension columns and outside the grid.
std::vector<State> states() {
    std::vector<State> s;
    const double ps[] = {30000.0, 47520.0, 1.3e5, 6e5, 2.2e6, 7e6, 1.0264e7, 1.0266e7, 1.08e7, 1.2e7};
    const double xs[] = {-3.0, -0.7, -0.01, 0.0, 0.004, 0.5, 0.99, 1.0, 1.01, 2.0, 3.3, 4.5};
    for (const double p : ps)
        for (const double x : xs) s.push_back({p, x});
    return s;
}

std::vector<double> evaluateAll(I& object, const std::vector<Call>& ops,
                                const std::vector<State>& sts) {
    std::vector<double> out;
    for (const State& s : sts)
        for (const Call& c : ops) c(object, s.p, s.x, out);
    return out;
}

bool bitIdentical(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

class Threads : public ::testing::TestWithParam<bool> {};

TEST_P(Threads, ConcurrentCallsMatchSerialCalls) {
    const bool saved = Use_bilinear;
    Use_bilinear = GetParam();
    I* object = createRefrigerant();
    ASSERT_NE(object, nullptr);
    const std::vector<Call> ops = calls();
    ASSERT_EQ(ops.size(), 122u);
    for (const Call& c : ops) ASSERT_TRUE(c);
    const std::vector<State> sts = states();
    const std::vector<double> serial = evaluateAll(*object, ops, sts);

    std::vector<std::vector<double>> results(kThreads * kRounds);
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t)
        pool.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) results[t * kRounds + r] = evaluateAll(*object, ops, sts);
        });
    for (std::thread& th : pool) th.join();
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_TRUE(bitIdentical(results[i], serial)) << "thread " << i / kRounds;

    destroyRefrigerant(object);
    Use_bilinear = saved;
}

INSTANTIATE_TEST_SUITE_P(BothModes, Threads, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "bilinear" : "bicubic"; });

// ---- The switch flipped while threads call ----

// The plain C functions at (p, x) on the global instance (the object
// argument is not used), by list: values, records of each list, pipe
// records and a first-order change record.
#define SOAK_C_VALUE(name) \
    [](I&, double p, double x, std::vector<double>& out) { out.push_back(name(&p, &x)); }
#define SOAK_C_RECORD(name, N)                                                              \
    [](I&, double p, double x, std::vector<double>& out) {                                 \
        double f[N]{};                                                                      \
        int e = 0;                                                                          \
        soakCall(name, p, x, f, std::make_index_sequence<N>{}, &e);                         \
        out.insert(out.end(), f, f + N);                                                    \
        out.push_back(e);                                                                   \
    }

template <class F, std::size_t... K>
void soakCall(F f, double p, double x, double* out, std::index_sequence<K...>, int* e) {
    f(&p, &x, &out[K]..., e);
}

void pipeStepCall(double p, double x, std::vector<double>& out) {
    const double dp = 0.01 * p, dx = 0.003;
    double f[6];
    int e = 0;
    ComputeDFGenValuesPipev2_px(&p, &x, &dp, &dx, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &e);
    out.insert(out.end(), f, f + 6);
    out.push_back(e);
}

std::vector<Call> cCalls() {
    return {
        SOAK_C_VALUE(T_px),
        SOAK_C_VALUE(drhodp_px),
        SOAK_C_VALUE(dhsvdp_px),
        SOAK_C_VALUE(csl_px),
        SOAK_C_RECORD(computeGenValues_px, 12),
        SOAK_C_RECORD(computeGenDxValues_px, 12),
        SOAK_C_RECORD(computeGenDpValues_px, 12),
        SOAK_C_RECORD(computeSatDxValues_px, 15),
        SOAK_C_RECORD(computeSatDpValues_px, 15),
        SOAK_C_RECORD(computeSatValues_px, 15),
        SOAK_C_RECORD(computeGenThermalValues_px, 6),
        SOAK_C_RECORD(computeGenTransportValues_px, 7),
        SOAK_C_RECORD(computeSatThermalValues_px, 6),
        SOAK_C_RECORD(computeSatTransportValues_px, 15),
        SOAK_C_RECORD(computeGenValuesPipev2_px, 6),
        SOAK_C_RECORD(computeSatValuesPipe_px, 11),
        [](I&, double p, double x, std::vector<double>& out) { pipeStepCall(p, x, out); },
    };
}

// Every operation with two inputs, not only those at (p, x): the (p, h) and
// (p, T) values, the first-order changes, the solvers and the records of the
// 26 input pairs. Their inputs are the quantities of a state (p, x), taken
// in one mode so that they are the same whatever the switch says.
struct Quantities {
    double p, x, T, Ts, h, v, s, dTsh;
};

Quantities quantitiesAt(double p, double x) {
    auto at = [&](int k) { return engine::genValue<R717>(k, p, x, true); };
    const double T = at(genIndex::T), Ts = at(genIndex::Ts);
    return {p, x, T, Ts, at(genIndex::h), at(genIndex::v), at(genIndex::s), T - Ts};
}

struct Inputs {
    const char* suffix;
    double Quantities::*a;
    double Quantities::*b;
};

// The inputs by the suffix of an operation's name: "Th" for px_Th,
// computeGenValues_Th and h_Th alike.
#define SOAK_PAIR_INPUTS(pair, a, b) {#pair, &Quantities::a, &Quantities::b},
const Inputs kInputs[] = {R717_INPUT_PAIRS(SOAK_PAIR_INPUTS){"px", &Quantities::p, &Quantities::x},
                          {"p", &Quantities::p, &Quantities::x}};
#undef SOAK_PAIR_INPUTS

const Inputs* inputsOf(const std::string& name) {
    const std::string suffix = name.substr(name.rfind('_') + 1);
    for (const Inputs& in : kInputs)
        if (suffix == in.suffix || suffix == std::string(in.suffix) + "2") return &in;
    return nullptr;
}

// The call f(object, a, b, out) at the inputs of the named operation.
Call atItsInputs(const char* name, Call f) {
    if (!f) return f;
    const Inputs* in = inputsOf(name);
    if (in == nullptr) return Call();
    return [f, in](I& o, double p, double x, std::vector<double>& out) {
        const Quantities q = quantitiesAt(p, x);
        f(o, q.*in->a, q.*in->b, out);
    };
}

#define SOAK_VALUE4(name, R)                                                \
    [](I& o, double a, double b, std::vector<double>& out) {                \
        out.push_back(o.name(a, b, 1e-3 * a, 1e-3 * b));                    \
    }
// A solver fills its state (p, x) as a record operation fills its record.
#define SOAK_SOLVER(name, R) THREADS_RECORD(name, pxProperties)
#define SOAK_QUALITY_SOLVER(name, R)                                        \
    [](I& o, double a, double b, std::vector<double>& out) {                \
        int e = 0;                                                          \
        out.push_back(o.name(a, b, e));                                     \
        out.push_back(e);                                                   \
    }
#define SOAK_FORM_VALUE4(name, R) SOAK_VALUE4(name, R)
#define SOAK_FORM_SOLVER(name, R) SOAK_SOLVER(name, R)
#define SOAK_FORM_SOLVER_MUTABLE(name, R) SOAK_SOLVER(name, R)
#define SOAK_FORM_QUALITY_SOLVER(name, R) SOAK_QUALITY_SOLVER(name, R)
#define SOAK_FORM_VALUE2(name, R) THREADS_VALUE2(name, R)
#define SOAK_FORM_VALUE1(name, R) THREADS_VALUE1(name, R)
#define SOAK_FORM_RECORD(name, R) THREADS_RECORD(name, R)
#define SOAK_FORM_STEP_RECORD(name, R) THREADS_STEP_RECORD(name, R)
#define SOAK_FORM_CONCENTRATION(name, R) THREADS_CONCENTRATION(name, R)
#define SOAK_FORM_CONSTANT(name, R) THREADS_NONE(name, R)
#define SOAK_FORM_COUNT(name, R) THREADS_NONE(name, R)
#define SOAK_FORM_STRING(name, R) THREADS_NONE(name, R)
#define SOAK_FORM_COMPOSITION(name, R) THREADS_NONE(name, R)
#define SOAK_FORM_VERSION(name, R) THREADS_NONE(name, R)
#define SOAK_ENTRY(name, FORM, R) atItsInputs(#name, Call(SOAK_FORM_##FORM(name, R))),

// Every operation with inputs, each at the inputs of its name.
std::vector<Call> allCalls() {
    std::vector<Call> kept;
    for (const Call& c : {R717_INTERFACE_OPERATIONS(SOAK_ENTRY)})
        if (c) kept.push_back(c);
    return kept;
}

// One result per call and state, in a fixed order.
using Results = std::vector<std::vector<double>>;

Results evaluateEach(I& object, const std::vector<Call>& ops, const std::vector<State>& sts) {
    Results out;
    for (const State& s : sts)
        for (const Call& c : ops) {
            out.emplace_back();
            c(object, s.p, s.x, out.back());
        }
    return out;
}

// What the soak found: calls whose result matches neither mode.
struct Mismatches {
    long count = 0;
    std::string first;
};

TEST(SwitchFlipped, EveryResultIsThatOfOneMode) {
    constexpr int kWorkers = 8;
    constexpr int kSoakRounds = 3;
    constexpr auto kFlipPeriod = std::chrono::microseconds(200);
    const bool saved = Use_bilinear;
    InitialDll();
    I* object = createRefrigerant();
    std::vector<Call> ops = allCalls();
    // All 270 but the 20 constants, the count and the six string operations.
    ASSERT_EQ(ops.size(), 270u - 27u) << "an operation without inputs";
    const std::vector<Call> cOps = cCalls();
    ops.insert(ops.end(), cOps.begin(), cOps.end());
    // Every third state: the solvers take far longer than the lookups.
    std::vector<State> sts;
    for (std::size_t i = 0; i < states().size(); i += 3) sts.push_back(states()[i]);

    Use_bilinear = true;
    const Results bilinear = evaluateEach(*object, ops, sts);
    Use_bilinear = false;
    const Results bicubic = evaluateEach(*object, ops, sts);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < bilinear.size(); ++i) differ += !bitIdentical(bilinear[i], bicubic[i]);
    ASSERT_GT(differ, bilinear.size() / 2) << "the two modes must differ to show a mix";

    std::atomic<bool> done{false};
    std::atomic<long> flips{0};
    std::thread flipper([&] {
        bool mode = true;
        while (!done.load()) {
            std::atomic_ref(Use_bilinear).store(mode = !mode, std::memory_order_relaxed);
            flips.fetch_add(1);
            std::this_thread::sleep_for(kFlipPeriod);
        }
    });
    std::vector<Mismatches> found(kWorkers);
    std::vector<std::thread> workers;
    for (int t = 0; t < kWorkers; ++t)
        workers.emplace_back([&, t] {
            std::size_t i = 0;
            std::vector<double> r;
            for (int round = 0; round < kSoakRounds; ++round)
                for (const State& s : sts)
                    for (const Call& c : ops) {
                        r.clear();
                        c(*object, s.p, s.x, r);
                        if (!bitIdentical(r, bilinear[i]) && !bitIdentical(r, bicubic[i]) &&
                            found[t].count++ == 0)
                            found[t].first = "call " + std::to_string(i % ops.size()) + " at (" +
                                             std::to_string(s.p) + ", " + std::to_string(s.x) + ")";
                        i = (i + 1) % bilinear.size();
                    }
        });
    for (std::thread& w : workers) w.join();
    done.store(true);
    flipper.join();

    EXPECT_GT(flips.load(), 2) << "the switch must change during the run";
    for (int t = 0; t < kWorkers; ++t)
        EXPECT_EQ(found[t].count, 0) << "thread " << t << ", first: " << found[t].first;
    destroyRefrigerant(object);
    ReleaseDll();
    Use_bilinear = saved;
}

// ---- the first calls of every pair, at once ----

// A pair's inputs from the (p, x) record of a state.
double inputOf(two_input::InputQuantity q, const r717_gen_record& g) {
    using Q = two_input::InputQuantity;
    switch (q) {
        case Q::p: return g.p;
        case Q::x: return g.x;
        case Q::T: return g.T;
        case Q::Ts: return g.Ts;
        case Q::dTsh: return g.T - g.Ts;
        case Q::h: return g.h;
        case Q::s: return g.s;
        case Q::v: return g.v;
    }
    return 0.0;
}

constexpr int kTableSets[] = {R717_TR1993, R717_GAO2023};
constexpr int kSetCount = int(std::size(kTableSets));
constexpr int kModes[] = {R717_BILINEAR, R717_BICUBIC};

// Every pair's records and codes in one set and mode, at the inputs of the
// states; the batch number of a pair is one more than its place in the list.
std::vector<double> pairRecords(int set, int pairIndex, int mode, const std::vector<State>& sts) {
    const std::size_t n = sts.size();
    std::vector<double> p(n), x(n), a(n), b(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = sts[i].p, x[i] = sts[i].x;
    std::vector<r717_gen_record> px(n), out(n);
    std::vector<int> codes(n);
    r717_gen_values_in(set, R717_PAIR_PX, n, p.data(), x.data(), px.data(), codes.data(), mode);
    const two_input::PairInfo& info = two_input::kPairRegistry[pairIndex];
    for (std::size_t i = 0; i < n; ++i)
        a[i] = inputOf(info.first, px[i]), b[i] = inputOf(info.second, px[i]);
    r717_gen_values_in(set, pairIndex + 1, n, a.data(), b.data(), out.data(), codes.data(), mode);
    std::vector<double> result;
    for (std::size_t i = 0; i < n; ++i) append(out[i], codes[i], result);
    return result;
}

TEST(FirstCalls, EveryPairFromEightThreadsAtOnceAnswersAsLaterCalls) {
    // Every third state: the solvers take far longer than the lookups.
    std::vector<State> sts;
    for (std::size_t i = 0; i < states().size(); i += 3) sts.push_back(states()[i]);
    constexpr int kJobs = kSetCount * two_input::kPairCount;
    // Released together; each thread starts at its own pair, so that
    // several threads make the first call of a pair at the same time.
    std::atomic<bool> go{false};
    std::vector<std::vector<std::vector<double>>> first(kThreads);
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t)
        pool.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int k = 0; k < kJobs; ++k) {
                const int job = (k + t * 3) % kJobs;
                for (const int mode : kModes)
                    first[t].push_back(pairRecords(kTableSets[job / two_input::kPairCount],
                                                   job % two_input::kPairCount, mode, sts));
            }
        });
    go = true;
    for (std::thread& th : pool) th.join();
    std::vector<std::vector<double>> later;
    for (int job = 0; job < kJobs; ++job)
        for (const int mode : kModes)
            later.push_back(pairRecords(kTableSets[job / two_input::kPairCount],
                                        job % two_input::kPairCount, mode, sts));
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < kJobs; ++k) {
            const int job = (k + t * 3) % kJobs;
            for (int m = 0; m < 2; ++m)
                EXPECT_TRUE(bitIdentical(first[t][2 * k + m], later[2 * job + m]))
                    << "thread " << t << ", set " << kTableSets[job / two_input::kPairCount]
                    << ", pair " << two_input::kPairRegistry[job % two_input::kPairCount].name
                    << (m ? ", bicubic" : ", bilinear");
        }
}

}  // namespace
