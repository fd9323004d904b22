// The one-dimensional pairs (a saturation temperature, the pressure with the
// superheat, a quantity at fixed x) and the pairs of the inverse stage at
// states beyond the valid region: the table shape the shortcut rests on,
// the records' answers against the whole robust search they replace, named
// states, and the codes of the two modes side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "solvers/beyond_region.hpp"
#include "tests/roundtrip_support.hpp"

namespace {

using namespace roundtrip;
using ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
using ErrorFlagNum::outRange::outUpper::xout;
using F = R717;

constexpr const char* kOneDimensional[] = {"TTs", "Tx",  "Tsx", "hx",  "vx",  "dTshx", "sx",
                                           "TdTsh", "pdTsh", "Tsh", "Tsv", "TsdTsh", "Tss"};
// The pairs of the inverse stage (the shortcut in bilinear mode only).
constexpr const char* kInverse[] = {"Th", "Ts", "hs", "Tv", "vs", "hv", "hdTsh", "sdTsh", "vdTsh"};

const PairCase& pairNamed(const std::string& name) {
    for (const PairCase& c : pairCases())
        if (name == c.name) return c;
    throw std::invalid_argument(name);
}

// ---- The table's shape ----

// The shortcut holds a state beyond the region to be the only one because
// the saturation temperature fixes the row (the same at every node of a row
// below PSEUDO, rising with the row) and T, v, h and s never fall along a
// row, so the second input fixes x on the isobar.
TEST(BeyondRegion, TablesHaveTheShapeTheShortcutRestsOn) {
    constexpr int kRising[] = {genIndex::T, genIndex::v, genIndex::h, genIndex::s};
    int falls = 0, offRow = 0, notRising = 0;
    for (int r = 0; r < F::NPGEN; ++r)
        for (int c = 0; c + 1 < F::NXGEN; ++c)
            for (const int k : kRising) falls += F::GEN[r][c + 1][k] < F::GEN[r][c][k];
    for (int r = 0; r < F::NPSAT; ++r) {
        for (int c = 0; c < F::NXGEN; ++c) offRow += F::GEN[r][c][genIndex::Ts] != F::GEN[r][0][genIndex::Ts];
        if (r > 0) notRising += !(F::GEN[r][0][genIndex::Ts] > F::GEN[r - 1][0][genIndex::Ts]);
    }
    EXPECT_EQ(falls, 0);
    EXPECT_EQ(offRow, 0);
    EXPECT_EQ(notRising, 0);
}

// ---- Against the whole search ----

struct Answer {
    double p, x;
    int code;
};

Answer recordAnswer(const PairCase& c, double a, double b) {
    Engine r;
    GenRefPropertiesAll out{};
    int err = 0;
    (r.*c.record)(a, b, &out, err);
    return {out.p, out.x, err};
}

namespace two_input = RefrigerantProperties::two_input;
using Mode = RefrigerantProperties::InMode<F>;
using StageOf = RefrigerantProperties::pxProperties (*)(const Mode&, double, double, int&);

two_input::InputPair inputPairOf(const char* name) {
    for (const two_input::PairInfo& info : two_input::kPairRegistry)
        if (std::string(name) == info.name) return info.pair;
    throw std::invalid_argument(name);
}

int satRecordCode(const PairCase& c, double a, double b, bool bilinear) {
    const Engine r;
    SatRefProperties out{};
    int err = 0;
    two_input::satValuesInMode<F>(r, inputPairOf(c.name), a, b, &out, err, bilinear);
    return err;
}

// The saturation records' stages ((Ts, dTsh) has none: its record is the
// (T, Ts) one).
struct SatStage {
    const char* name;
    StageOf sat;
};
#define R717_SAT_STAGE(pair) {#pair, &two_input::Stage_##pair<F>::sat},
const SatStage kSatStages[] = {R717_SAT_STAGE(TTs) R717_SAT_STAGE(Tx) R717_SAT_STAGE(Tsx) R717_SAT_STAGE(hx)
                                   R717_SAT_STAGE(vx) R717_SAT_STAGE(dTshx) R717_SAT_STAGE(sx)
                                       R717_SAT_STAGE(TdTsh) R717_SAT_STAGE(pdTsh) R717_SAT_STAGE(Tsh)
                                           R717_SAT_STAGE(Tsv) R717_SAT_STAGE(Tss) R717_SAT_STAGE(Th)
                                               R717_SAT_STAGE(Ts) R717_SAT_STAGE(hs) R717_SAT_STAGE(Tv)
                                                   R717_SAT_STAGE(vs) R717_SAT_STAGE(hv) R717_SAT_STAGE(hdTsh)
                                                       R717_SAT_STAGE(sdTsh) R717_SAT_STAGE(vdTsh)};
#undef R717_SAT_STAGE

StageOf satStageOf(const char* name) {
    for (const SatStage& s : kSatStages)
        if (std::string(name) == s.name) return s.sat;
    throw std::invalid_argument(name);
}

// What a record answered before the robust stage's answers were settled
// without its search: the stage, its evaluation, and wherever the stage
// failed or its state does not solve, the robust stage over the whole
// region. (Ts, dTsh) is the (T, Ts) record at T = Ts + dTsh.
template <class Record>
Answer searchedAnswer(const PairCase& pc, double a, double b, bool bilinear) {
    constexpr bool general = std::is_same_v<Record, GenRefPropertiesAll>;
    const bool reduced = std::string(pc.name) == "TsdTsh";
    const PairCase& c = reduced ? pairNamed("TTs") : pc;
    if (reduced) {
        const double Ts = a;
        a = Ts + b;
        b = Ts;
    }
    const Engine engine;
    const Mode r{engine, bilinear};
    int err = 0;
    RefrigerantProperties::pxProperties state = (general ? stageOf(c.name) : satStageOf(c.name))(r, a, b, err);
    const int stageErr = err;
    Record out{};
    const int evalErr = two_input::evaluate(r, state, &out, err);
    const auto solves = [&] {
        if constexpr (general)
            return robust::claimsState(evalErr) && robust::recordReproduces(c.inputs, a, b, out);
        else
            return robust::isSolution<F>(c.inputs, a, b, state.p, state.x, bilinear);
    };
    const bool settled = robust::answersZeroSuperheat(c.inputs, a, b, stageErr) ||
                         robust::answersBySign(state, stageErr) ||
                         !robust::needsRobustStage(stageErr, true, solves);
    if (!settled) {
        err = stageErr;
        robust::mend<F>(c.inputs, a, b, state, err, bilinear);
        two_input::evaluate(r, state, &out, err);
    }
    return {state.p, state.x, err};
}

// States beyond the valid region next to it (below the liquid edge, above
// the vapour edge) and a band just inside the liquid edge, where the
// bicubic region ends a little earlier than the bilinear one.
std::vector<State> statesNearTheEdges(int n, unsigned seed, double pTop = F::PSEUDO) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> lnp(std::log(F::PLGEN), std::log(pTop));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr double kReach = 0.4, kInside = 0.06;
    std::vector<State> out;
    while (out.size() < std::size_t(n)) {
        const double p = std::exp(lnp(rng));
        const QualityRange q = qualityRange(p);
        const double u = unit(rng);
        const int side = int(out.size() % 3);
        const double x = side == 0 ? q.lo - kReach * u : side == 1 ? q.hi + kReach * u : q.lo + kInside * u;
        if (x > F::XLGEN_EXTEND && x < F::XUGEN_EXTEND) out.push_back({p, x});
    }
    return out;
}

// A straight line in ln p and x from the liquid below the triple point
// across the dome into the vapour, as the benchmarks march: there the
// liquid's nearly flat surfaces cross the inputs of the inverse stage's
// pairs many times beyond the valid region.
std::vector<State> statesAlongALine(int n) {
    constexpr double kP0 = 1.4e5, kP1 = 1.6e6, kX0 = -0.3, kX1 = 1.5;
    std::vector<State> out;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / double(n - 1);
        out.push_back({kP0 * std::pow(kP1 / kP0, t), kX0 + (kX1 - kX0) * t});
    }
    return out;
}

constexpr int kEdgeStates = 480;
constexpr int kValidStates = 600;
constexpr int kLineStates = 240;

// Every answer is the whole search's, except where the search missed a
// valid state within the tolerances that the shortcut finds next to the
// edge: then the answer is that valid state. On those states and on states
// of the valid region, both records.
TEST(BeyondRegion, AnswersAsTheWholeSearchDoes) {
    std::vector<State> states = statesNearTheEdges(kEdgeStates, 21);
    for (const State& s : validStates(kValidStates, Columns::normal, 22)) states.push_back(s);
    std::printf("%-7s %-8s %7s %7s %9s %7s %9s %9s %9s\n", "pair", "mode", "states", "same", "replaced",
                "range", "sat same", "max dp/p", "max dx");
    // The inverse stage's pairs also over the whole range of pressures and
    // along the marching line.
    std::vector<State> more = statesNearTheEdges(kEdgeStates, 23, F::PUGEN);
    for (const State& s : statesAlongALine(kLineStates)) more.push_back(s);
    std::vector<const char*> pairs(std::begin(kOneDimensional), std::end(kOneDimensional));
    pairs.insert(pairs.end(), std::begin(kInverse), std::end(kInverse));
    for (const char* name : pairs) {
        const PairCase& c = pairNamed(name);
        if (name == kInverse[0]) states.insert(states.end(), more.begin(), more.end());
        for (const bool bilinear : {true, false}) {
            const ModeScope mode(bilinear);
            int n = 0, same = 0, replaced = 0, range = 0, satSame = 0;
            double dp = 0.0, dx = 0.0;  // the largest change of the answer
            for (const State& s : states) {
                if (!determines(c, s)) continue;
                const double a = robust::valueOf<F>(c.inputs.a, s.p, s.x, bilinear);
                const double b = robust::valueOf<F>(c.inputs.b, s.p, s.x, bilinear);
                const Answer now = recordAnswer(c, a, b);
                const Answer before = searchedAnswer<GenRefPropertiesAll>(c, a, b, bilinear);
                ++n;
                // The saturation record: the same code as before, or a valid
                // state where the general record found one.
                const int satNow = satRecordCode(c, a, b, bilinear);
                const int satBefore = searchedAnswer<SatRefProperties>(c, a, b, bilinear).code;
                satSame += satNow == satBefore;
                if (satNow != satBefore && !(robust::isRangeCode(before.code) && now.code != before.code))
                    ADD_FAILURE() << name << (bilinear ? " bilinear" : " bicubic") << " saturation record p="
                                  << s.p << " x=" << s.x << ": " << satNow << " against " << satBefore;
                range += robust::isRangeCode(now.code);
                if (std::isfinite(now.p) && std::isfinite(before.p) && now.p > 0 && before.p > 0) {
                    dp = std::fmax(dp, std::fabs(now.p - before.p) / before.p);
                    dx = std::fmax(dx, std::fabs(now.x - before.x));
                }
                if (now.code == before.code) {
                    ++same;
                    if (robust::isRangeCode(now.code)) {
                        EXPECT_EQ(now.p, before.p) << name << " p=" << s.p << " x=" << s.x;
                        EXPECT_EQ(now.x, before.x) << name << " p=" << s.p << " x=" << s.x;
                    } else if (now.p != before.p || now.x != before.x) {
                        // Another state of the same code: it gives back the inputs.
                        EXPECT_TRUE(robust::isSolution<F>(c.inputs, a, b, now.p, now.x, bilinear))
                            << name << " p=" << s.p << " x=" << s.x;
                    }
                    continue;
                }
                const bool valid = now.code == 0 || now.code == twoPhaseNoDefinition;
                if (valid && robust::isRangeCode(before.code) &&
                    robust::isSolution<F>(c.inputs, a, b, now.p, now.x, bilinear)) {
                    ++replaced;
                    continue;
                }
                ADD_FAILURE() << name << (bilinear ? " bilinear" : " bicubic") << " p=" << s.p
                              << " x=" << s.x << ": " << now.code << " against " << before.code;
            }
            std::printf("%-7s %-8s %7d %7d %9d %7d %9d %9.1e %9.1e\n", name, bilinear ? "bilinear" : "bicubic",
                        n, same, replaced, range, satSame, dp, dx);
        }
    }
}

// ---- Named states ----

struct NamedState {
    const char* what;
    double p, x;
    // Bilinear, bicubic: the code of the pairs with a saturation temperature
    // or the superheat, and of the pairs at fixed x (where x cannot move).
    int code[2], codeAtX[2];
    bool sameState[2];  // the state itself comes back (the other pairs)
};

constexpr NamedState kNamed[] = {
    // The start of the benchmarks' marching line: liquid below the triple point.
    {"liquid below the triple point", 164583.1285, -0.18046875, {xout, xout}, {xout, xout}, {true, true}},
    {"vapour past the bicubic edge", 1487809.141, 1.94188124, {0, xout}, {0, xout}, {true, true}},
    // Valid on the bilinear surfaces; for the bicubic ones a valid state
    // within the inputs' tolerances lies on the far side of x = -0.82.
    {"liquid past the bicubic edge", 4006080.209, -0.8200329282, {0, 0}, {0, xout}, {true, false}},
};

TEST(BeyondRegion, NamedStatesComeBackWithTheirCodes) {
    for (const NamedState& ns : kNamed)
        for (const char* name : kOneDimensional) {
            const PairCase& c = pairNamed(name);
            const State s{ns.p, ns.x};
            if (!determines(c, s)) continue;
            for (const int m : {0, 1}) {
                const bool bilinear = m == 0;
                const ModeScope mode(bilinear);
                const double a = robust::valueOf<F>(c.inputs.a, s.p, s.x, bilinear);
                const double b = robust::valueOf<F>(c.inputs.b, s.p, s.x, bilinear);
                const Answer got = recordAnswer(c, a, b);
                const std::string where = std::string(ns.what) + " " + name + (bilinear ? " bilinear" : " bicubic");
                const bool atX = c.inputs.b == robust::Quantity::x;
                EXPECT_EQ(got.code, atX ? ns.codeAtX[m] : ns.code[m]) << where;
                EXPECT_TRUE(robust::reproduces<F>(c.inputs, a, b, got.p, got.x, bilinear)) << where;
                if (ns.sameState[m] || atX) {
                    EXPECT_NEAR(got.p, s.p, 1e-6 * s.p) << where;
                    EXPECT_NEAR(got.x, s.x, 1e-6) << where;
                }
            }
        }
}

// Bicubic inputs of the compressed liquid near the triple point whose stage
// finds only a state beyond the valid region. The surfaces are nearly flat
// there: the box of the tolerances spans over a hundred rows and more than
// four columns, but the long slanted parallelogram inside it meets few
// cells, so the check next to the state decides without the whole search,
// and answers as that search does.
struct FlatLiquidInputs {
    const char* pair;
    double a, b;
};

constexpr FlatLiquidInputs kFlatLiquid[] = {
    {"Ts", 195.6538570717089, -755.3988971097466},
    {"Th", 191.92442218819687, -177187.43173125305},
    {"Th", 190.67990449972172, -182426.45825812811},
};

TEST(BeyondRegion, BicubicCheckAlongTheFlatLiquidDecides) {
    const ModeScope mode(false);
    for (const FlatLiquidInputs& k : kFlatLiquid) {
        const PairCase& c = pairNamed(k.pair);
        const std::string where = std::string(k.pair) + " a=" + std::to_string(k.a) + " b=" + std::to_string(k.b);
        const Answer now = recordAnswer(c, k.a, k.b);
        const Answer before = searchedAnswer<GenRefPropertiesAll>(c, k.a, k.b, false);
        EXPECT_EQ(now.code, before.code) << where;
        if (robust::isRangeCode(before.code)) {
            EXPECT_EQ(now.p, before.p) << where;
            EXPECT_EQ(now.x, before.x) << where;
        }
        // The record's state beyond the region is the one the stage found.
        ASSERT_TRUE(robust::isRangeCode(now.code)) << where;
        pxProperties found{};
        const beyond::Near near = beyond::validStateNear<F>(c.inputs, k.a, k.b, now.p, now.x, false, found);
        EXPECT_NE(near, beyond::Near::undecided) << where;
        if (near == beyond::Near::found) {
            EXPECT_TRUE(robust::isSolution<F>(c.inputs, k.a, k.b, found.p, found.x, false)) << where;
        }
    }
}

// The (h, x) stage's test at PSEUDO takes h within 0.1 % of h(PSEUDO, x);
// where the state at PSEUDO misses h, the line's one valid crossing answers.
TEST(BeyondRegion, FixedQualityMissAnswersWithTheLinesOnlyCrossing) {
    struct Case {
        double h, x, p;
        int code;
    };
    constexpr Case kCases[] = {{1230450.4067580148, 0.88452204161216952, 76201.34386, twoPhaseNoDefinition}};
    for (const Case& k : kCases)
        for (const bool bilinear : {true, false}) {
            const ModeScope mode(bilinear);
            const Answer got = recordAnswer(pairNamed("hx"), k.h, k.x);
            EXPECT_EQ(got.code, k.code) << bilinear;
            EXPECT_NEAR(got.p, k.p, 1e-4 * k.p) << bilinear;
            EXPECT_EQ(got.x, k.x) << bilinear;
        }
}

// ---- The two modes ----

constexpr int kModeStates = 20000;
constexpr double kMostDisagreeing = 0.02;

// The same valid state gives the same code in both modes, except where the
// two surfaces' valid regions differ there, or their lines cross the target
// a different number of times.
TEST(BeyondRegion, BothModesGiveTheSameCodes) {
    const std::vector<State> states = validStates(kModeStates, Columns::normal, 53);
    std::printf("%-7s %7s %7s %7s %7s\n", "pair", "states", "same", "range", "other");
    for (const char* name : kOneDimensional) {
        const PairCase& c = pairNamed(name);
        int n = 0, same = 0, range = 0, other = 0;
        for (const State& s : states) {
            if (!determines(c, s)) continue;
            ++n;
            int code[2];
            for (const int m : {0, 1}) {
                const bool bilinear = m == 0;
                const ModeScope mode(bilinear);
                code[m] = recordAnswer(c, robust::valueOf<F>(c.inputs.a, s.p, s.x, bilinear),
                                       robust::valueOf<F>(c.inputs.b, s.p, s.x, bilinear))
                              .code;
            }
            if (code[0] == code[1])
                ++same;
            else if (robust::rangeCode<F>(s.p, s.x, true) != robust::rangeCode<F>(s.p, s.x, false))
                ++range;
            else {
                ++other;
                std::printf("  %s p=%.10g x=%.10g: %d / %d\n", name, s.p, s.x, code[0], code[1]);
            }
        }
        std::printf("%-7s %7d %7d %7d %7d\n", name, n, same, range, other);
        EXPECT_LE(other, kMostDisagreeing * n) << name;
    }
}

}  // namespace
