// Round trips of the 26 record operations over the valid region, in both
// interpolation modes: every pair's two inputs, read at a state, bring back
// that state or another one that reproduces them, or a code that says there
// is none; never a state that misses them under 0 or 501. Where the pair
// fixes a state, hardly ever a coded failure either. The same holds on the
// tables of every table set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <r717/special_values.hpp>

#include "tests/roundtrip_support.hpp"
#include "tests/table_set_cases.hpp"

namespace {

using namespace roundtrip;

constexpr int kNormalStates = 10000;
constexpr int kExtensionStates = 1000;
constexpr unsigned kSeed = 717;
// Coded failures allowed among the states a pair determines.
constexpr double kFailureShare = 0.001;

template <class Set>
const std::vector<State>& statesOf(bool bilinear) {
    const auto make = [](bool mode) {
        const ModeScope scope(mode);
        std::vector<State> s = validStates<Set>(kNormalStates, Columns::normal, kSeed);
        const std::vector<State> ext =
            validStates<Set>(kExtensionStates, Columns::extension, kSeed + 1);
        s.insert(s.end(), ext.begin(), ext.end());
        return s;
    };
    static const std::vector<State> bilinearStates = make(true);
    static const std::vector<State> bicubicStates = make(false);
    return bilinear ? bilinearStates : bicubicStates;
}

// A pair in a mode on the tables of one set: the test of each parameter.
struct Case {
    std::string name;
    void (*check)(int pair, bool bilinear);
    int pair;
    bool bilinear;
};

template <class Set>
void findsEveryDeterminedState(int pair, bool bilinear) {
    const PairCaseOf<Set>& c = pairCases<Set>()[std::size_t(pair)];
    const std::vector<State>& states = statesOf<Set>(bilinear);
    int shown = 0;
    const Tally t = run(c, states, bilinear, [&](const State& s, const Result& res, Outcome o) {
        const bool counted = o == Outcome::silentWrong || (o == Outcome::failure && determines(c, s));
        if (counted && shown++ < 5)
            std::printf("  %s at p=%.17g x=%.17g: p=%.9g x=%.9g code %d\n", kOutcomeNames[int(o)], s.p,
                        s.x, res.p, res.x, res.code);
    });
    std::printf("%s %s: same %d other %d failure %d wrong %d; failures among %d determined: %d\n",
                c.name, bilinear ? "bilinear" : "bicubic", t.count[0], t.count[1], t.count[2],
                t.count[3], t.determined, t.determinedFailures);
    EXPECT_EQ(t.count[int(Outcome::silentWrong)], 0);
    EXPECT_LE(t.determinedFailures, kFailureShare * t.determined);
}

template <class SetCase>
void addCases(std::vector<Case>& v, bool named) {
    using Set = typename SetCase::Set;
    for (bool mode : {true, false})
        for (std::size_t i = 0; i < pairCases<Set>().size(); ++i) {
            std::string name = std::string(pairCases<Set>()[i].name) + (mode ? "_bilinear" : "_bicubic");
            if (named) name = std::string(SetCase::kId) + "_" + name;
            v.push_back({name, &findsEveryDeterminedState<Set>, int(i), mode});
        }
}

// The default set's cases keep their names; the other sets' carry theirs.
std::vector<Case> allCases() {
    std::vector<Case> v;
    addCases<table_set_cases::Tr1993>(v, false);
#if R717_WITH_GAO2023
    addCases<table_set_cases::Gao2023>(v, true);
#endif
    return v;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

class RecordRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(RecordRoundTrip, FindsEveryDeterminedStateAndNeverMissesSilently) {
    GetParam().check(GetParam().pair, GetParam().bilinear);
}

INSTANTIATE_TEST_SUITE_P(Pairs, RecordRoundTrip, ::testing::ValuesIn(allCases()), caseName);

// A fresh fixed-seed sample of the large search for silent wrong answers
// (tools/roundtrip runs it at 20,000 states per pair and mode).
TEST(RecordRoundTrip, RandomSampleHasNoSilentWrongAnswer) {
    constexpr int kSample = 500;
    for (bool bilinear : {true, false}) {
        std::vector<State> states;
        {
            const ModeScope scope(bilinear);
            states = validStates(kSample, Columns::normal, 2026);
        }
        for (const PairCase& c : pairCases()) {
            const Tally t = run(c, states, bilinear, [](const State&, const Result&, Outcome) {});
            EXPECT_EQ(t.count[int(Outcome::silentWrong)], 0) << c.name << (bilinear ? " bilinear" : " bicubic");
        }
    }
}

// Where a pair's own stage claims a valid state that gives back the inputs,
// the record is that stage's state and its evaluation, bit for bit.
TEST(RecordRoundTrip, StageSuccessesAreKeptBitForBit) {
    constexpr int kSample = 300;
    for (bool bilinear : {true, false}) {
        const ModeScope scope(bilinear);
        const std::vector<State> states = validStates(kSample, Columns::normal, 99);
        Engine r;
        for (const PairCase& c : pairCases()) {
            const Stage stage = stageOf(c.name);
            if (stage == nullptr) continue;
            int kept = 0;
            for (const State& s : states) {
                const double a = robust::valueOf<R717>(c.inputs.a, s.p, s.x, bilinear);
                const double b = robust::valueOf<R717>(c.inputs.b, s.p, s.x, bilinear);
                int stageErr = 0;
                const pxProperties st = stage(InMode<R717>{r, bilinear}, a, b, stageErr);
                GenRefProperties at{};
                int evalErr = 0;
                r.computeGenValues_px(st.p, st.x, &at, evalErr);
                if (!isValidCode(stageErr) || !isValidCode(evalErr) ||
                    !robust::isSolution<R717>(c.inputs, a, b, st.p, st.x, bilinear))
                    continue;
                GenRefPropertiesAll out{};
                int err = 0;
                (r.*c.record)(a, b, &out, err);
                ++kept;
                EXPECT_EQ(err, evalErr) << c.name;
                EXPECT_EQ(std::memcmp(&out.p, &st.p, sizeof st.p), 0) << c.name;
                EXPECT_EQ(std::memcmp(&out.x, &st.x, sizeof st.x), 0) << c.name;
                EXPECT_EQ(std::memcmp(&out.T, &at, sizeof at), 0) << c.name;
            }
            EXPECT_GT(kept, 0) << c.name << (bilinear ? " bilinear" : " bicubic");
        }
    }
}

// ---- Named cases ----

const PairCase& pairNamed(const std::string& name) {
    for (const PairCase& c : pairCases())
        if (name == c.name) return c;
    throw std::invalid_argument(name);
}

struct Named {
    const char* what;
    const char* pair;
    bool bilinear;
    double a, b;
    bool exists;  // a state of the valid region has these inputs
};

// Inputs that the pairs' own stages answered with a wrong state under code
// 0, or with a failure although a state has them. Where none has them (a
// fine scan of the valid region finds nothing closer than several kelvin or
// percent), the answer is a code that says so.
constexpr Named kNamed[] = {
    {"superheated, once 702.59 K", "Tv", false, 471.99291113118005, 0.05462858558072102, true},
    // Found since the bicubic (p, T) quality starts from the bilinear root: a
    // superheated state above PSEUDO (10.49 MPa, x = 2.89) has both inputs.
    {"above PSEUDO, once 542.13 K", "Tv", false, 532.96315592078577, 0.02150504194314808, true},
    {"liquid above PSEUDO, once x = 0", "pdTsh", false, 10226972.374614168, -67.135146384285122, true},
    // The bicubic surfaces hold it at 3.14 MPa, x = 3.20, where the bicubic
    // record's range check (its stencil) passes and the bilinear one's
    // (the cell's north-east column) does not.
    {"beyond the extension columns, once s = 8214.51", "Ts", false, 1050.4158923170446,
     8206.879772467988, true},
    {"beyond the extension columns, once s = 8214.51", "Ts", true, 1050.4158923170446,
     8206.879772467988, false},
    {"barely subcooled, once x = 0", "pdTsh", true, 2260029.3452091827, -0.026457744222398105, true},
    {"wet state at 5 bar", "Ts", true, 277.3, 3000.0, true},
    {"wet state at 5 bar", "Ts", false, 277.3, 3000.0, true},
    {"below the liquid edge, once missed under 0", "hv", true, -229593.98, 0.0013305, false},
    {"supercritical isobar, once 398.3 K", "pT", false, 1e7, 300.0, true},
};

TEST(RecordRoundTrip, NamedInputsComeBackOrAreRefused) {
    for (const Named& n : kNamed) {
        const PairCase& c = pairNamed(n.pair);
        const ModeScope scope(n.bilinear);
        Engine r;
        GenRefPropertiesAll out{};
        int err = 0;
        (r.*c.record)(n.a, n.b, &out, err);
        const bool reproduced = robust::reproduces<R717>(c.inputs, n.a, n.b, out.p, out.x, n.bilinear);
        EXPECT_EQ(isValidCode(err), n.exists) << n.what << " " << n.pair << ": code " << err;
        if (n.exists) {
            EXPECT_TRUE(reproduced) << n.what << " " << n.pair << ": p=" << out.p << " x=" << out.x;
        }
    }
}

// States that a vessel or pipe model asks for every time step, and a
// two-phase state at 5 bar: each must come back.
struct NamedState {
    const char* what;
    const char* pair;
    double p, T;  // single phase: the state by pressure and temperature
    double x;     // two-phase (T = 0): by quality
};

constexpr NamedState kStates[] = {
    {"compressed liquid, 5 MPa, 300 K", "hv", 5e6, 300.0, 0.0},
    {"compressed liquid, 5 MPa, 300 K", "vs", 5e6, 300.0, 0.0},
    {"liquid at 10.5 MPa, 300 K", "Tv", 10.5e6, 300.0, 0.0},
    {"wet, 5 bar, x = 0.4", "Ts", 5e5, 0.0, 0.4},
};

double qualityOf(const NamedState& n) {
    if (n.T == 0) return n.x;
    const ModeScope scope(true);
    return Engine{}.x_pT(n.p, n.T);
}

TEST(RecordRoundTrip, NamedStatesComeBack) {
    for (bool bilinear : {true, false}) {
        for (const NamedState& n : kStates) {
            const State s{n.p, qualityOf(n)};
            const ModeScope scope(bilinear);
            ASSERT_TRUE(isValidCode(stateCode(s.p, s.x))) << n.what;
            const PairCase& c = pairNamed(n.pair);
            const Result res = solve(c, s, bilinear);
            EXPECT_EQ(classify(c, s, res, bilinear), Outcome::same)
                << n.what << " " << n.pair << (bilinear ? " bilinear" : " bicubic") << ": p=" << res.p
                << " x=" << res.x << " code " << res.code;
        }
    }
}

// Zero superheat holds all across the two-phase band and fixes no state:
// the stage's own answer stands, special state and code alike, and no
// search replaces it with one of the many states that fit.
struct ZeroSuperheat {
    const char* pair;
    double a, b;
    int code;
    double p, x;
};

TEST(RecordRoundTrip, ZeroSuperheatKeepsTheStagesAnswer) {
    using namespace special_values;
    const ZeroSuperheat cases[] = {
        {"dTshx", 0.0, 0.5, 405, kSeveralSolutions, 0.5},
        {"dTshx", 0.0, 0.0, 405, kSeveralSolutions, 0.0},
        {"dTshx", 0.0, 1.0, 405, kSeveralSolutions, 1.0},
        {"hdTsh", 800e3, 0.0, 402, R717::PLGEN, 1.0},
        {"sdTsh", 3000.0, 0.0, 402, R717::PLGEN, 1.0},
    };
    for (bool bilinear : {true, false}) {
        const ModeScope scope(bilinear);
        Engine r;
        for (const ZeroSuperheat& z : cases) {
            GenRefPropertiesAll out{};
            int err = 0;
            (r.*pairNamed(z.pair).record)(z.a, z.b, &out, err);
            EXPECT_EQ(err, z.code) << z.pair << " " << z.a << " " << z.b;
            EXPECT_EQ(out.p, z.p) << z.pair << " " << z.a << " " << z.b;
            EXPECT_EQ(out.x, z.x) << z.pair << " " << z.a << " " << z.b;
        }
    }
}

}  // namespace
