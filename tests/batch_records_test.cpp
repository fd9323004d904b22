// The batch calls, C++ and C, against the single calls: every pair, both
// interpolation modes, valid and hostile inputs, bit for bit; the C entry
// points' rejections; several threads with different modes at once.
#include <gtest/gtest.h>
#include <r717/r717.h>

#include <atomic>
#include <thread>

#include "batch_support.hpp"

namespace {

using namespace batch_test;

const char* modeName(Interpolation m) {
    return m == Interpolation::bilinear ? "bilinear" : "bicubic";
}

TEST(BatchRecords, EqualTheSingleCallsForEveryPairAndMode) {
    for (const PairCase& c : pairCases()) {
        const InputArrays in = inputsFor(c);
        for (const Interpolation mode : kModes) {
            SCOPED_TRACE(std::string(c.name) + " " + modeName(mode));
            // Both sides run the same inputs in the same order, so the index returned leads back
            // to the failing pair of values. The comparison covers codes and raw record bytes, so
            // 0.0 against -0.0 counts as a difference, while NaNs with equal bits do not.
            const long gen = firstDifference(batchOf<GenRefPropertiesAll>(c, in, mode),
                                             singles<GenRefPropertiesAll>(c, in, mode));
            EXPECT_EQ(gen, -1) << "general record, a = " << in.a[gen < 0 ? 0 : gen]
                               << ", b = " << in.b[gen < 0 ? 0 : gen];
            const long sat = firstDifference(batchOf<SatRefProperties>(c, in, mode),
                                             singles<SatRefProperties>(c, in, mode));
            EXPECT_EQ(sat, -1) << "saturation record, a = " << in.a[sat < 0 ? 0 : sat]
                               << ", b = " << in.b[sat < 0 ? 0 : sat];
        }
    }
}

// The modes differ somewhere, so a batch that ignored its mode would fail.
TEST(BatchRecords, TheModeArgumentSelectsTheMethod) {
    // A single state with identical inputs goes to both calls, which leaves the mode as the only
    // thing that can change T.
    const double p[] = {1.4e6}, x[] = {1.23};
    GenRefPropertiesAll bilinear{}, bicubic{};
    int code = 0;
    using RefrigerantProperties::batch::genValues;
    genValues(Pair::px, 1, p, x, &bilinear, &code, Interpolation::bilinear);
    genValues(Pair::px, 1, p, x, &bicubic, &code, Interpolation::bicubic);
    EXPECT_NE(bilinear.T, bicubic.T);
}

TEST(BatchRecords, TheCFunctionsEqualTheCxxBatch) {
    for (const PairCase& c : pairCases()) {
        SCOPED_TRACE(c.name);
        const InputArrays in = inputsFor(c);
        const std::size_t n = in.a.size();
        for (const Interpolation mode : kModes) {
            // The C constant is chosen by name, not by casting the enum, so the test does not
            // assume that the two numberings agree.
            const int cMode = mode == Interpolation::bilinear ? R717_BILINEAR : R717_BICUBIC;
            Results<GenRefPropertiesAll> gen{std::vector<GenRefPropertiesAll>(n),
                                             std::vector<int>(n)};
            // The return value reports only whether the arguments were accepted. Inputs include
            // hostile states, yet 0 is expected, because failures of single states go into the
            // codes array. The cast relies on both record types having the same layout.
            ASSERT_EQ(r717_gen_values(static_cast<int>(c.pair), n, in.a.data(), in.b.data(),
                                      reinterpret_cast<r717_gen_record*>(gen.records.data()),
                                      gen.codes.data(), cMode),
                      0);
            // The C results are held against the C++ batch, which the first test ties to the
            // single calls, so equality here carries over to those as well.
            EXPECT_EQ(firstDifference(gen, batchOf<GenRefPropertiesAll>(c, in, mode)), -1);
            Results<SatRefProperties> sat{std::vector<SatRefProperties>(n), std::vector<int>(n)};
            ASSERT_EQ(r717_sat_values(static_cast<int>(c.pair), n, in.a.data(), in.b.data(),
                                      reinterpret_cast<r717_sat_record*>(sat.records.data()),
                                      sat.codes.data(), cMode),
                      0);
            EXPECT_EQ(firstDifference(sat, batchOf<SatRefProperties>(c, in, mode)), -1);
        }
    }
}

TEST(BatchRecords, TheCFunctionsRejectBadArgumentsWithoutWriting) {
    const double a[] = {1.4e6}, b[] = {0.5};
    constexpr int kUntouched = 12345;
    // Each row spoils one argument of an otherwise acceptable call, so a -1 can be traced to that
    // argument.
    struct Case {
        const char* what;
        int pair;
        const double* a;
        r717_gen_record* records;
        int interpolation;
        size_t n;
    };
    // Declared before the table because the rows store its address; the checks read this object
    // even in the row that passes null records.
    r717_gen_record record{};
    const Case cases[] = {
        {"pair below the list", -1, a, &record, R717_BILINEAR, 1},
        {"pair past the list", R717_PAIR_COUNT, a, &record, R717_BILINEAR, 1},
        {"unknown interpolation", R717_PAIR_PX, a, &record, 2, 1},
        {"null input", R717_PAIR_PX, nullptr, &record, R717_BILINEAR, 1},
        {"null records", R717_PAIR_PX, a, nullptr, R717_BICUBIC, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int code = kUntouched;
        // The rows share one record, so the marker is set again before each call.
        record.T = kUntouched;
        EXPECT_EQ(r717_gen_values(c.pair, c.n, c.a, b, c.records, &code, c.interpolation), -1);
        EXPECT_EQ(code, kUntouched);
        EXPECT_EQ(record.T, kUntouched);
        r717_sat_record sat{};
        sat.hsl = kUntouched;
        // The table holds general records only, so a null there is carried over as a null
        // saturation record and the same fault is tested on both functions.
        EXPECT_EQ(r717_sat_values(c.pair, c.n, c.a, b, c.records ? &sat : nullptr, &code,
                                  c.interpolation),
                  -1);
        EXPECT_EQ(sat.hsl, kUntouched);
    }
    // An empty batch needs no arrays.
    EXPECT_EQ(r717_gen_values(R717_PAIR_TH, 0, nullptr, nullptr, nullptr, nullptr, R717_BICUBIC),
              0);
}

TEST(BatchRecords, ErrorMessagesNameEveryCode) {
    struct Case {
        int code;
        const char* message;
    };
    // The sign matters: -303 is expected to read as below range. The last row, 42, covers the
    // fallback for a number with no message of its own.
    const Case cases[] = {
        {0, "ok"},
        {302, "pressure out of range"},
        {-303, "quality below range"},
        {406, "iteration limit reached"},
        {407, "no solution"},
        {501, "two-phase state, filled all the same"},
        {42, "unknown code"},
    };
    for (const Case& c : cases) EXPECT_STREQ(r717_error_message(c.code), c.message) << c.code;
}

// Threads in alternating modes share nothing: each gets the results of the
// single-threaded batch of its mode, round after round, while another thread
// flips the switch, which no batch reads.
TEST(BatchRecords, ThreadsInDifferentModesGetTheSingleThreadedResults) {
    // The pointer stays valid because pairCases() returns a static vector; gen is indexed like
    // kModes, 0 for bilinear and 1 for bicubic.
    struct Expected {
        const PairCase* c;
        InputArrays in;
        Results<GenRefPropertiesAll> gen[2];
    };
    std::vector<Expected> expected;
    for (const PairCase& c : pairCases()) {
        Expected e{&c, inputsFor(c), {}};
        // The references are computed here, before any thread starts, so neither the flipper nor
        // the workers can affect them.
        for (int m = 0; m < 2; ++m) e.gen[m] = batchOf<GenRefPropertiesAll>(c, e.in, kModes[m]);
        expected.push_back(std::move(e));
    }
    constexpr int kThreads = 8;
    constexpr int kRounds = 3;
    // Each worker increments only its own element, so no lock is needed, and the main thread reads
    // the counts after joining.
    std::vector<int> mismatches(kThreads, 0);
    std::atomic<bool> done{false};
    std::thread flipper([&] {
        // While an atomic_ref to the switch exists, every access to it must go through one.
        // singles() reads and writes it plainly, so it must not be called while this thread runs.
        // The separate load and store are enough because only this thread writes.
        const std::atomic_ref<bool> flag(Use_bilinear);
        while (!done.load()) flag.store(!flag.load());
        // Leaves a fixed value for later tests, whichever one the last flip produced.
        flag.store(true);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Even threads run bilinear and odd ones bicubic, four of each, so both modes are in
            // use side by side.
            const int m = t % 2;
            for (int round = 0; round < kRounds; ++round)
                for (const Expected& e : expected)
                    if (firstDifference(batchOf<GenRefPropertiesAll>(*e.c, e.in, kModes[m]),
                                        e.gen[m]) != -1)
                        ++mismatches[t];
        });
    // The workers are joined before done is set, so the switch keeps flipping for as long as
    // batches run. Without done the flipper would loop forever and its join would hang.
    for (std::thread& t : threads) t.join();
    done = true;
    flipper.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
