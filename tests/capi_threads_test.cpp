// The global instances published and withdrawn over and over by one thread
// while others call the plain C functions: every call either answers what
// the instance answers or, having seen no instance, does nothing. No call
// touches freed memory, nothing leaks (the sanitizer builds check both).
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <r717/r717.h>
#include <r717/r717.hpp>
#include <r717/units.hpp>

namespace {

// The first test runs seven callers beside the publishing test thread; the second starts kCallers
// + 1 = 8 threads.
constexpr int kCallers = 7;
constexpr int kCallRounds = 400;
// The value is exact in binary, so an output place that a call left alone still compares equal bit
// for bit.
constexpr double kUntouched = -123456.75;
constexpr int kErrStart = 77;

// A call's outcome as a list of doubles: result, output places, code.
using Outcome = std::vector<double>;

struct Probe {
    const char* name;
    Outcome (*run)();
};

// Gives 16 values: the 15 output places and the code. A call that writes nothing leaves 15 times
// kUntouched and then 77, so a partly written record matches neither reference outcome.
Outcome satRecord() {
    const double p = 1.0e6, x = 0.5;
    std::array<double, 15> f;
    f.fill(kUntouched);
    int e = kErrStart;
    computeSatValues_px(&p, &x, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8],
                        &f[9], &f[10], &f[11], &f[12], &f[13], &f[14], &e);
    Outcome o(f.begin(), f.end());
    o.push_back(e);
    return o;
}

// The variables passed beside the f places are appended to the outcome, so a write to any of them
// shows as well: 10 + 5 = 15 values.
Outcome stateRecord() {
    double p = 0.0, x = 0.0, T = 300.0, h = 1.4e6;
    std::array<double, 10> f;
    f.fill(kUntouched);
    int e = 0;
    computeGenValues_Th(&p, &x, &T, &f[0], &h, &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                        &f[8], &f[9], &e);
    Outcome o(f.begin(), f.end());
    o.insert(o.end(), {p, x, T, h, static_cast<double>(e)});
    return o;
}

// The '#' fill makes bytes that the call did not write part of the comparison.
Outcome name() {
    std::array<char, 32> b;
    b.fill('#');
    getName(b.data());
    return Outcome(b.begin(), b.end());
}

const Probe kProbes[] = {
    {"T_px", [] {
         const double p = 1.4e6, x = 1.2;
         return Outcome{T_px(&p, &x)};
     }},
    {"dT_px", [] {
         const double p = 1.4e6, x = 1.2, dp = 1e4, dx = 0.01;
         return Outcome{dT_px(&p, &x, &dp, &dx)};
     }},
    {"computeSatValues_px", &satRecord},
    {"computeGenValues_Th", &stateRecord},
    {"getName", &name},
    {"C_to_F", [] {
         const double c = 100.0;
         return Outcome{C_to_F(&c)};
     }},
};

// Compares bits, not values: a NaN equals the same NaN, while 0.0 and -0.0 differ. The size check
// comes first so that memcmp stays inside both buffers.
bool same(const Outcome& a, const Outcome& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(CapiLifecycleRace, CallsSeeTheInstanceOrNothing) {
    // Released first, so that the absent outcomes are taken without instances whatever ran before
    // in this process.
    ReleaseDll();
    ReleaseDll2();
    std::vector<Outcome> absent, present;
    for (const Probe& probe : kProbes) absent.push_back(probe.run());
    InitialDll();
    InitialDll2();
    for (const Probe& probe : kProbes) present.push_back(probe.run());
    for (std::size_t i = 0; i < std::size(kProbes); ++i)
        ASSERT_FALSE(same(absent[i], present[i])) << kProbes[i].name << " must show the instance";

    // The callers go on until the instances have come and gone many times,
    // however the threads are scheduled.
    constexpr long kMinCycles = 100;
    std::atomic<long> cycles{0};
    std::atomic<int> running{kCallers};
    // Each caller writes only its own element and the vector is never resized, so plain longs do;
    // the main thread reads them after the joins.
    std::vector<std::array<long, std::size(kProbes)>> wrong(kCallers);
    std::vector<std::thread> callers;
    for (int t = 0; t < kCallers; ++t)
        callers.emplace_back([&, t] {
            wrong[t].fill(0);
            // Both conditions must be met: a caller that ends round 400 at cycle 60 goes on until
            // it sees cycle 100.
            for (int round = 0; round < kCallRounds || cycles.load() < kMinCycles; ++round)
                for (std::size_t i = 0; i < std::size(kProbes); ++i) {
                    const Outcome o = kProbes[i].run();
                    if (!same(o, absent[i]) && !same(o, present[i])) ++wrong[t][i];
                }
            running.fetch_sub(1);
        });
    // The publisher cycles as long as any caller runs, so callers waiting for kMinCycles are sure
    // to finish. Each pass ends with InitialDll and InitialDll2, which is why an instance is
    // expected after the loop.
    while (running.load() > 0) {
        ReleaseDll();
        ReleaseDll2();
        InitialDll();
        InitialDll2();
        ++cycles;
    }
    for (std::thread& c : callers) c.join();

    EXPECT_GE(cycles.load(), kMinCycles) << "the instances must come and go during the calls";
    for (int t = 0; t < kCallers; ++t)
        for (std::size_t i = 0; i < std::size(kProbes); ++i)
            EXPECT_EQ(wrong[t][i], 0) << kProbes[i].name << " on thread " << t;
    EXPECT_NE(pgRefrigerant, nullptr);
    ReleaseDll();
    ReleaseDll2();
}

// Concurrent InitialDll calls publish one instance between them.
TEST(CapiLifecycleRace, ConcurrentInitialCallsAgree) {
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        // Each round starts without an instance, so that the threads compete to publish it.
        ReleaseDll();
        std::vector<std::thread> pool;
        std::vector<RefrigerantProperties::RefrigerantInterface*> seen(kCallers + 1);
        for (int t = 0; t <= kCallers; ++t)
            pool.emplace_back([&, t] {
                InitialDll();
                // Other threads may still be inside InitialDll, so the pointer is read atomically
                // here; after the joins a plain read is enough.
                seen[t] = std::atomic_ref(pgRefrigerant).load();
            });
        for (std::thread& th : pool) th.join();
        for (int t = 0; t <= kCallers; ++t) ASSERT_EQ(seen[t], pgRefrigerant) << "round " << round;
    }
    ReleaseDll();
}

}  // namespace
