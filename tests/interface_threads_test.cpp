// One object used from eight threads at once answers bit for bit what serial
// calls answer, for every operation at (p, x), in both interpolation modes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <r717/r717.hpp>

#include "tests/interface_px_slots.hpp"

namespace {

using namespace RefrigerantProperties;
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

}  // namespace
