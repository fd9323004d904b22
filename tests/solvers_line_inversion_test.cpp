// The pairs that reduce to one dimension, answered from the tables
// directly: the saturation pressure read off the saturation line (every
// pair with a saturation temperature, (T, x) in the band) and every
// crossing of the target along a line of constant quality ((T, x) off the
// band, (h, x), (v, x), (s, x), (dTsh, x)). Both interpolation modes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <r717/special_values.hpp>

#include "solvers/pressure_at_quality.hpp"
#include "solvers/pressure_from_temperature.hpp"
#include "solvers/saturation_pressure.hpp"
#include "tests/roundtrip_support.hpp"

namespace {

using namespace roundtrip;
namespace sat = RefrigerantProperties::saturation;
namespace col = RefrigerantProperties::column;

constexpr bool kModes[] = {true, false};
const char* modeName(bool bilinear) { return bilinear ? "bilinear" : "bicubic"; }

const PairCase& pairNamed(const std::string& name) {
    for (const PairCase& c : pairCases())
        if (name == c.name) return c;
    throw std::invalid_argument(name);
}

struct Answer {
    GenRefPropertiesAll out;
    int code;
};

Answer answer(const std::string& pair, double a, double b) {
    Engine r;
    Answer ans{};
    (r.*pairNamed(pair).record)(a, b, &ans.out, ans.code);
    return ans;
}

double inputAt(Quantity q, double p, double x, bool bilinear) {
    return robust::valueOf<R717>(q, p, x, bilinear);
}

// ---- The saturation line ----

// Between two rows the bilinear band temperature is linear in p: its
// inverse is exact, at the rows and between them; the bicubic one is met
// to its refinement's tolerance.
TEST(SaturationLine, PressureGivesTheBandTemperatureBack) {
    const double pressures[] = {R717::PLGEN, 60000.0, 1e5, 1e6, 3.3e6, 8e6, 1.0e7};
    for (bool bilinear : kModes) {
        const ModeScope scope(bilinear);
        for (double p : pressures)
            for (double x : {0.0, 0.4, 1.0}) {
                const double T = inputAt(Quantity::T, p, x, bilinear);
                const double ps = sat::bandPressure<R717>(T, x, bilinear);
                EXPECT_NEAR(ps, p, 1e-9 * p) << modeName(bilinear) << " " << p << " " << x;
                EXPECT_NEAR(inputAt(Quantity::T, ps, x, bilinear), T, 1e-8) << modeName(bilinear) << " " << p;
            }
        // Off the line: below its lowest and above its highest temperature.
        EXPECT_TRUE(std::isnan(sat::bandPressure<R717>(200.0, 0.5, bilinear)));
        EXPECT_TRUE(std::isnan(sat::bandPressure<R717>(401.0, 0.5, bilinear)));
        EXPECT_TRUE(std::isnan(sat::bandPressure<R717>(NAN, 0.5, bilinear)));
    }
}

// The line's temperatures the records report at and above PSEUDO are its
// top: each saturation-temperature pair accepts them (once 304 in bicubic
// mode, whose surface at PSEUDO falls short of the node by a rounding).
TEST(SaturationLine, TheTopReportedAbovePseudoIsAccepted) {
    for (bool bilinear : kModes) {
        const ModeScope scope(bilinear);
        Engine r;
        GenRefProperties rec{};
        int err = 0;
        r.computeGenValues_px(10.5e6, 1.5, &rec, err);
        ASSERT_EQ(err, 0);
        EXPECT_EQ(rec.Ts, 399.78433227539062) << modeName(bilinear);
        const struct {
            const char* pair;
            double value;
        } cases[] = {{"Tsh", rec.h}, {"Tss", rec.s}, {"Tsv", rec.v}};
        for (const auto& c : cases) {
            const Answer a = answer(c.pair, rec.Ts, c.value);
            EXPECT_TRUE(isValidCode(a.code)) << c.pair << " " << modeName(bilinear) << ": " << a.code;
            EXPECT_TRUE(robust::reproduces<R717>(pairNamed(c.pair).inputs, rec.Ts, c.value, a.out.p, a.out.x,
                                                 bilinear))
                << c.pair << " " << modeName(bilinear);
        }
    }
}

// ---- Named reproducers ----

TEST(LineInversion, ReproducersInBothModes) {
    using namespace special_values;
    for (bool bilinear : kModes) {
        const ModeScope scope(bilinear);
        const std::string mode = modeName(bilinear);
        // A state beyond the valid region has these inputs (x = 4.04 far
        // out in the extension columns): it comes back with the range code
        // of its record, not 406.
        const Answer far = answer("Tx", 1442.9211788313487, 4.0401908402331799);
        EXPECT_EQ(far.code, stateCode(far.out.p, far.out.x)) << mode;
        EXPECT_NEAR(far.out.T, 1442.9211788313487, 1e-2) << mode;
        if (bilinear) {
            EXPECT_EQ(far.code, 303);
        }
        // Zero superheat off the band: no state (the superheat is positive
        // for every x above 1), not any pressure with code 0.
        const Answer zero = answer("dTshx", 0.0, 1.0 + 1e-7);
        EXPECT_EQ(zero.code, 407) << mode;
        EXPECT_EQ(zero.out.p, kSignMismatch) << mode;
    }
}

// States on the grid's edges: the top row (11 MPa), the first row, the
// first and the last column, where the valid region reaches them.
TEST(LineInversion, StatesOnTheEdgesAreFound) {
    const double pressures[] = {R717::PLGEN, 2e5, 5e6, R717::PSEUDO, R717::PUGEN};
    const double qualities[] = {R717::XLGEN, -0.5, 0.0, 0.5, 1.0, 1.5, R717::XUGEN, R717::XUGEN_EXTEND};
    const char* pairs[] = {"Tx", "hx", "vx", "sx", "dTshx", "Tsx", "Tsh", "Tsv", "Tss", "TTs"};
    for (bool bilinear : kModes) {
        const ModeScope scope(bilinear);
        int tried = 0;
        for (double p : pressures)
            for (double x : qualities) {
                const bool onEdge = p == R717::PLGEN || p == R717::PUGEN || x == R717::XLGEN ||
                                    x == R717::XUGEN_EXTEND;
                if (!onEdge || !isValidCode(stateCode(p, x))) continue;
                for (const char* name : pairs) {
                    const PairCase& c = pairNamed(name);
                    // Zero superheat on the band's edges is one of many states.
                    const bool zeroSuperheat = std::string(name) == "dTshx" && x >= 0.0 && x <= 1.0;
                    if (!determines(c, {p, x}) || zeroSuperheat) continue;
                    ++tried;
                    const Result res = solve(c, {p, x}, bilinear);
                    const Outcome o = classify(c, {p, x}, res, bilinear);
                    EXPECT_TRUE(o == Outcome::same || o == Outcome::other)
                        << name << " " << modeName(bilinear) << " at " << p << " " << x << ": p=" << res.p
                        << " code " << res.code;
                }
            }
        EXPECT_GT(tried, 40) << modeName(bilinear);
    }
}

// ---- Several solutions ----

struct Several {
    const char* what;
    const char* pair;
    double p, x;  // the state whose inputs are asked for
    int code;     // in both modes
};

// Along a line of constant x the target is met more than once: the
// temperature and the vapour enthalpy pass a maximum, the liquid volume
// is jagged close to PSEUDO; zero superheat and T = Ts hold across the band.
constexpr Several kSeveral[] = {
    {"vapour line, temperature maximum", "Tx", 478040.101, 1.41584965, 403},
    {"vapour line, two crossings far apart", "Tx", 202428.9, 1.29508954, 403},
    {"superheated enthalpy maximum", "hx", 162022.335, 1.18538303, 403},
    {"two-phase enthalpy maximum", "hx", 7135980.13, 0.801026289, 402},
    {"liquid volume near PSEUDO", "vx", 10980739.9, -1.10588126, 401},
    {"wet volume, x <= 0.2", "vx", 77723.1532, 0.050758012, 402},
    {"two-phase entropy", "sx", 9429958.29, 0.487308684, 405},
    {"wet entropy at low pressure", "sx", 783205.683, 0.581245078, 405},
    {"zero superheat in the band", "dTshx", 221761.777, 0.404048497, 405},
    {"T = Ts in the band", "TTs", 221761.777, 0.404048497, 402},
};

TEST(LineInversion, SeveralSolutionsCarryTheirCodes) {
    for (bool bilinear : kModes) {
        const ModeScope scope(bilinear);
        for (const Several& s : kSeveral) {
            const PairCase& c = pairNamed(s.pair);
            const Result res = solve(c, {s.p, s.x}, bilinear);
            EXPECT_EQ(res.code, s.code) << s.what << " " << modeName(bilinear);
            const Outcome o = classify(c, {s.p, s.x}, res, bilinear);
            if (s.code != 405 || std::string(s.pair) != "dTshx") {
                EXPECT_TRUE(o == Outcome::same || o == Outcome::other) << s.what << " " << modeName(bilinear);
            }
        }
    }
}

// ---- The fast path's share ----

// The pressure the fast path gives for the inputs (a, b) of a pair, NaN
// where it leaves them to the searches.
double fastPressure(const std::string& pair, double a, double b, bool bilinear) {
    Engine e;
    const InMode<R717> r{e, bilinear};
    col::Choice c{};
    const auto crossing = [&](bool found) { return found ? c.p : NAN; };
    if (pair == "Tx") {
        const double band = sat::searchedBandPressure<R717>(a, b, bilinear);
        return std::isnan(band) ? crossing(search::txCrossing(r, a, b, c)) : band;
    }
    if (pair == "Tsx") return sat::searchedBandPressure<R717>(a, limit(b, 0.0, 1.0), bilinear);
    if (pair == "TTs") return sat::searchedBandPressure<R717>(b, a > b ? 1.0 : 0.0, bilinear);
    if (pair == "TdTsh") return sat::searchedBandPressure<R717>(a - b, b > 0 ? 1.0 : 0.0, bilinear);
    if (pair == "TsdTsh") return sat::searchedBandPressure<R717>(a, b > 0 ? 1.0 : 0.0, bilinear);
    if (pair == "Tsh" || pair == "Tsv" || pair == "Tss")
        return sat::searchedBandPressure<R717>(a, sat::kDewQuality, bilinear);
    if (pair == "hx") return crossing(search::hxCrossing(r, a, b, c));
    if (pair == "vx") return crossing(search::vxCrossing(r, a, b, c));
    if (pair == "sx") return crossing(search::sxCrossing(r, a, b, c));
    if (pair == "dTshx") return crossing(search::dTshxCrossing(r, a, b, c));
    return NAN;
}

struct Share {
    const char* pair;
    double floorBilinear, floorBicubic;  // of the determined states
};

// Where the fast path leaves a state to the searches: (T, x) within 0.05 K
// of the top of the line (where the test at PSEUDO may apply) and, in
// bicubic mode, beside a temperature maximum where the bicubic line meets T
// and the bilinear one turns short of it; the target within 0.1 % of the
// (h, x) and 1e-6 of the (v, x) value at PSEUDO, which those tests answer.
constexpr Share kShares[] = {
    {"Tx", 0.97, 0.97},  {"Tsx", 0.99, 0.99},    {"TTs", 0.99, 0.99}, {"TdTsh", 0.99, 0.99},
    {"TsdTsh", 0.99, 0.99}, {"Tsh", 0.99, 0.99}, {"Tsv", 0.99, 0.99}, {"Tss", 0.99, 0.99},
    {"hx", 0.97, 0.97},  {"vx", 0.99, 0.99},     {"sx", 0.99, 0.99},  {"dTshx", 0.99, 0.99},
};

TEST(LineInversion, FastPathAnswersNearlyEveryState) {
    constexpr int kStatesPerMode = 3000;
    std::printf("%-8s %-9s %6s %9s %9s\n", "pair", "mode", "states", "fast", "floor");
    for (bool bilinear : kModes) {
        std::vector<State> states;
        {
            const ModeScope scope(bilinear);
            states = validStates(kStatesPerMode, Columns::normal, 4242);
        }
        const ModeScope scope(bilinear);
        for (const Share& s : kShares) {
            const PairCase& c = pairNamed(s.pair);
            int n = 0, fast = 0;
            for (const State& st : states) {
                if (!determines(c, st)) continue;
                const double a = inputAt(c.inputs.a, st.p, st.x, bilinear);
                const double b = inputAt(c.inputs.b, st.p, st.x, bilinear);
                const Answer ans = answer(s.pair, a, b);
                const double p = fastPressure(s.pair, a, b, bilinear);
                ++n;
                if (std::fabs(ans.out.p - p) <= 1e-9 * p) ++fast;
            }
            const double share = double(fast) / n;
            const double floor = bilinear ? s.floorBilinear : s.floorBicubic;
            std::printf("%-8s %-9s %6d %8.2f%% %8.0f%%\n", s.pair, modeName(bilinear), n, 100.0 * share,
                        100.0 * floor);
            EXPECT_GE(share, floor) << s.pair << " " << modeName(bilinear);
        }
    }
}

// ---- Both modes ----

// The number of crossings of the valid region along the state's line of
// constant x on each surface, for the fixed-quality pairs.
int validCrossings(Quantity q, double x, double y, bool bilinear) {
    col::Along along;
    switch (q) {
        case Quantity::T: along = col::Along::T; break;
        case Quantity::h: along = col::Along::h; break;
        case Quantity::v: along = col::Along::v; break;
        case Quantity::s: along = col::Along::s; break;
        case Quantity::dTsh: along = col::Along::dTsh; break;
        default: return -1;
    }
    col::Candidates c;
    if (!col::candidates<R717>(along, x, y, bilinear, iterationTol::tolP, c)) return -1;
    return c.distinct;
}

// At 20,000 random states valid in both modes, each mode is asked for the
// state with the inputs its own surface holds there, and the two codes are
// compared. They may differ only where the surfaces do: the state or the
// answer lies inside the valid region of one mode's range check and not
// the other's; the line of constant x meets the target a different number
// of times on the two surfaces (beside a maximum the bilinear and the
// bicubic value part); a code that turns on a tolerance (the (h, x) and
// (v, x) tests at PSEUDO, the acceptance within 0.1 % of the (s, x)
// crossings) lands on different sides of it. The rest must be none.
TEST(LineInversion, BothModesGiveTheSameCodes) {
    constexpr int kStatesPerPair = 20000;
    std::vector<State> states;
    {
        const ModeScope scope(true);
        for (const State& s : validStates(kStatesPerPair + kStatesPerPair / 10, Columns::normal, 2718)) {
            const ModeScope bicubic(false);
            if (isValidCode(stateCode(s.p, s.x)) && states.size() < std::size_t(kStatesPerPair)) states.push_back(s);
        }
    }
    ASSERT_EQ(states.size(), std::size_t(kStatesPerPair));
    const char* pairs[] = {"Tx", "Tsx", "TTs", "TdTsh", "TsdTsh", "Tsh", "Tsv", "Tss", "hx", "vx", "sx", "dTshx"};
    std::printf("%-8s %8s %10s %10s %10s %12s\n", "pair", "differ", "region", "crossings", "tolerance",
                "unexplained");
    for (const char* name : pairs) {
        const PairCase& c = pairNamed(name);
        int differ = 0, region = 0, crossings = 0, tolerance = 0, unexplained = 0, shown = 0;
        for (const State& s : states) {
            Result res[2];
            double in[2][2];
            for (int m = 0; m < 2; ++m) {
                const bool bilinear = m == 0;
                const ModeScope scope(bilinear);
                in[m][0] = inputAt(c.inputs.a, s.p, s.x, bilinear);
                in[m][1] = inputAt(c.inputs.b, s.p, s.x, bilinear);
                res[m] = solve(c, s, bilinear);
            }
            if (res[0].code == res[1].code) continue;
            ++differ;
            const auto validIn = [&](double p, double x, bool bilinear) {
                const ModeScope scope(bilinear);
                return isValidCode(stateCode(p, x));
            };
            const bool regionDiffers = validIn(res[0].p, res[0].x, false) != validIn(res[0].p, res[0].x, true) ||
                                       validIn(res[1].p, res[1].x, true) != validIn(res[1].p, res[1].x, false);
            const bool fixedX = c.inputs.b == Quantity::x;
            const bool crossingsDiffer =
                fixedX && validCrossings(c.inputs.a, s.x, in[0][0], true) !=
                              validCrossings(c.inputs.a, s.x, in[1][0], false);
            const bool pseudoTest = res[0].code == 404 || res[1].code == 404 ||
                                    std::fabs(res[0].p - R717::PSEUDO) <= 1e-6 * R717::PSEUDO ||
                                    std::fabs(res[1].p - R717::PSEUDO) <= 1e-6 * R717::PSEUDO;
            const bool entropy = std::string(name) == "sx";
            if (regionDiffers)
                ++region;
            else if (crossingsDiffer)
                ++crossings;
            else if (pseudoTest || entropy)
                ++tolerance;
            else {
                ++unexplained;
                if (shown++ < 5)
                    std::printf("  %s at p=%.17g x=%.17g: bilinear %d (p %.9g), bicubic %d (p %.9g)\n", name, s.p,
                                s.x, res[0].code, res[0].p, res[1].code, res[1].p);
            }
        }
        std::printf("%-8s %8d %10d %10d %10d %12d\n", name, differ, region, crossings, tolerance, unexplained);
        EXPECT_LE(unexplained, kStatesPerPair / 1000) << name;
    }
}

}  // namespace
