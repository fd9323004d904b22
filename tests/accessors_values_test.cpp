// Single-value operations at (p, x) through the object interface: each one
// answers what the grid function and property index it stands for give, in
// both interpolation modes, and the derived quantities keep their relations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <r717/r717.hpp>

#include "grid/grid.hpp"
#include "properties/refrigerant.hpp"
#include "tests/records_support.hpp"

namespace {

using namespace RefrigerantProperties;
namespace engine = RefrigerantProperties::grid;
using R = Refrigerant<R717>;
using I = RefrigerantInterface;
using namespace r717_test;

using WithObject = ObjectTest;

// Subcooled, two-phase, superheated, next to the saturation lines, in the
// extension columns, above PSEUDO, and outside the grid.
const State kStates[] = {
    {47520.0, 0.5},  {1e5, -0.6},   {2e5, 0.3},    {5e5, 1.5},     {1e6, 0.01},
    {1e6, 0.99},     {1.5e6, -0.01}, {2e6, 1.01},  {3e6, -0.02},   {4e6, 1.02},
    {5e6, 0.0},      {6e6, 1.0},    {8e6, 2.5},    {9e6, -2.0},    {1.0e7, 0.7},
    {1.03e7, 0.5},   {1.05e7, -0.3}, {1.08e7, 1.4}, {1.1e7, 3.5},  {40000.0, 0.4},
    {1.2e7, 1.2},    {3e5, -3.0},   {3e5, 5.0},
};

using Op = std::function<double(I&, double, double)>;
using Ref = std::function<double(double, double, bool)>;

// One accessor and the expression it must equal. The two sides learn the interpolation mode
// differently: op goes through the object, which follows the global Use_bilinear, while expected
// takes the mode as its last argument. A test must therefore set Use_bilinear to the same mode
// before it compares them.
struct Mapping {
    const char* name;
    Op op;
    Ref expected;
};

// The lambda captures nothing and takes the object as an argument, so one static table can serve
// the fresh object of each test.
#define OP(name) [](I& o, double p, double x) { return o.name(p, x); }
// Expands to the braced initializer of one Mapping: the accessor's name as text for failure
// messages, the call, and the general grid's value at property index k. The comma between entries
// comes from the list that uses the macro.
#define GEN(name, k)                                                                      \
    {                                                                                     \
#name, OP(name),                                                                  \
            [](double p, double x, bool m) { return engine::genValue<R717>(k, p, x, m); } \
    }
// Takes the same index as the value itself: T_px and dTdx_px both use 2, so a derivative read from
// a neighbouring property shows up as a mismatch.
#define GEN_DX(name, k)                                                                \
    {                                                                                  \
#name, OP(name),                                                               \
            [](double p, double x, bool m) { return engine::genDx<R717>(k, p, x, m); } \
    }
#define GEN_DP(name, k)                                                                \
    {                                                                                  \
#name, OP(name),                                                               \
            [](double p, double x, bool m) { return engine::genDp<R717>(k, p, x, m); } \
    }
// The saturation grid has its own numbering, so an index can't be carried over from GEN: 4 is v_px
// there but hsl_px here.
#define SAT(name, k)                                                                      \
    {                                                                                     \
#name, OP(name),                                                                  \
            [](double p, double x, bool m) { return engine::satValue<R717>(k, p, x, m); } \
    }
#define SAT_DX(name, k)                                                                \
    {                                                                                  \
#name, OP(name),                                                               \
            [](double p, double x, bool m) { return engine::satDx<R717>(k, p, x, m); } \
    }
#define SAT_DP(name, k)                                                                \
    {                                                                                  \
#name, OP(name),                                                               \
            [](double p, double x, bool m) { return engine::satDp<R717>(k, p, x, m); } \
    }
// For accessors that combine several grid values. The body is an expression in p, x and m, the
// parameter names of the lambda. Its commas must stay inside parentheses, or the preprocessor
// would split it into further macro arguments.
#define REF(name, body) {#name, OP(name), [](double p, double x, bool m) { return body; }}

// The published property index of every accessor, written out here
// independently of the library's own tables.
const std::vector<Mapping>& mappings() {
    // Built on the first call and shared by later ones. The reciprocal, product and quotient
    // entries repeat a fixed order of operations, because the comparison is exact and another
    // order could round differently.
    static const std::vector<Mapping> m = {
        GEN(T_px, 2),
        GEN(Ts_px, 3),
        GEN(v_px, 4),
        GEN(h_px, 5),
        GEN(s_px, 6),
        GEN(Cp_px, 8),
        GEN(mu_px, 9),
        GEN(lambda_px, 10),
        GEN(CpCv_px, 11),
        GEN(n_is_px, 12),
        GEN(c_px, 13),
        REF(rho_px, 1.0 / engine::genValue<R717>(4, p, x, m)),
        REF(dTsh_px, engine::genValue<R717>(2, p, x, m) - engine::genValue<R717>(3, p, x, m)),
        REF(nu_px, engine::genValue<R717>(9, p, x, m) * engine::genValue<R717>(4, p, x, m)),
        REF(Pr_px, engine::genValue<R717>(8, p, x, m) * engine::genValue<R717>(9, p, x, m) /
                       engine::genValue<R717>(10, p, x, m)),
        GEN_DX(dTdx_px, 2),
        GEN_DP(dTdp_px, 2),
        GEN_DX(dTsdx_px, 3),
        GEN_DP(dTsdp_px, 3),
        GEN_DX(dCpdx_px, 8),
        GEN_DP(dCpdp_px, 8),
        GEN_DX(dhdx_px, 5),
        GEN_DP(dhdp_px, 5),
        GEN_DX(dsdx_px, 6),
        GEN_DP(dsdp_px, 6),
        GEN_DX(dmudx_px, 9),
        GEN_DP(dmudp_px, 9),
        GEN_DX(dlambdadx_px, 10),
        GEN_DP(dlambdadp_px, 10),
        GEN_DX(dCpCvdx_px, 11),
        GEN_DP(dCpCvdp_px, 11),
        GEN_DX(dcdx_px, 13),
        GEN_DP(dcdp_px, 13),
        GEN_DX(dn_isdx_px, 12),
        GEN_DP(dn_isdp_px, 12),
        GEN_DX(ddTglidedx_px, 7),
        GEN_DP(ddTglidedp_px, 7),
        GEN_DX(dhpdx_px, 14),
        GEN_DP(dhpdp_px, 14),
        GEN_DX(dhxdx_px, 15),
        GEN_DP(dhxdp_px, 15),
        GEN_DX(dvpdx_px, 16),
        GEN_DP(dvpdp_px, 16),
        GEN_DX(dvxdx_px, 17),
        GEN_DP(dvxdp_px, 17),
        REF(drhodx2_px, -engine::genDx<R717>(4, p, x, m) / engine::genValue<R717>(4, p, x, m) /
                            engine::genValue<R717>(4, p, x, m)),
        REF(drhodp2_px, -engine::genDp<R717>(4, p, x, m) / engine::genValue<R717>(4, p, x, m) /
                            engine::genValue<R717>(4, p, x, m)),
        REF(hp_px, m ? engine::genHp<R717>(p, x, m) : engine::genDp<R717>(5, p, x, m)),
        REF(hx_px, m ? engine::genHx<R717>(p, x, m) : engine::genDx<R717>(5, p, x, m)),
        REF(vp_px, m ? engine::genVp<R717>(p, x, m) : engine::genDp<R717>(4, p, x, m)),
        REF(vx_px, m ? engine::genVx<R717>(p, x, m) : engine::genDx<R717>(4, p, x, m)),
        REF(drhodh_px, engine::genDrhodh<R717>(p, x, m)),
        REF(drhodp_px, engine::genDrhodp<R717>(p, x, m)),
        SAT(hsl_px, 4),
        SAT(hsv_px, 5),
        SAT(ssl_px, 6),
        SAT(ssv_px, 7),
        SAT(Cpsl_px, 8),
        SAT(Cpsv_px, 9),
        SAT(musl_px, 10),
        SAT(musv_px, 11),
        SAT(lambdasl_px, 12),
        SAT(lambdasv_px, 13),
        SAT(csl_px, 14),
        SAT(csv_px, 15),
        SAT(sigma_px, 16),
        REF(rhosl_px, 1.0 / engine::satValue<R717>(2, p, x, m)),
        REF(rhosv_px, 1.0 / engine::satValue<R717>(3, p, x, m)),
        SAT_DX(dsigmadx_px, 16),
        SAT_DP(dsigmadp_px, 16),
        SAT_DX(dhsldx_px, 4),
        SAT_DP(dhsldp_px, 4),
        SAT_DX(dhsvdx_px, 5),
        SAT_DP(dhsvdp_px, 5),
        SAT_DX(dssldx_px, 6),
        SAT_DP(dssldp_px, 6),
        SAT_DX(dssvdx_px, 7),
        SAT_DP(dssvdp_px, 7),
        SAT_DX(dCpsldx_px, 8),
        SAT_DP(dCpsldp_px, 8),
        SAT_DX(dCpsvdx_px, 9),
        SAT_DP(dCpsvdp_px, 9),
        SAT_DX(dmusldx_px, 10),
        SAT_DP(dmusldp_px, 10),
        SAT_DX(dmusvdx_px, 11),
        SAT_DP(dmusvdp_px, 11),
        SAT_DX(dlambdasldx_px, 12),
        SAT_DP(dlambdasldp_px, 12),
        SAT_DX(dlambdasvdx_px, 13),
        SAT_DP(dlambdasvdp_px, 13),
        SAT_DX(dcsldx_px, 14),
        SAT_DP(dcsldp_px, 14),
        SAT_DX(dcsvdx_px, 15),
        SAT_DP(dcsvdp_px, 15),
        REF(drhosldx_px, -engine::satDx<R717>(2, p, x, m) / engine::satValue<R717>(2, p, x, m) /
                             engine::satValue<R717>(2, p, x, m)),
        REF(drhosldp_px, -engine::satDp<R717>(2, p, x, m) / engine::satValue<R717>(2, p, x, m) /
                             engine::satValue<R717>(2, p, x, m)),
        REF(drhosvdx_px, -engine::satDx<R717>(3, p, x, m) / engine::satValue<R717>(3, p, x, m) /
                             engine::satValue<R717>(3, p, x, m)),
        REF(drhosvdp_px, -engine::satDp<R717>(3, p, x, m) / engine::satValue<R717>(3, p, x, m) /
                             engine::satValue<R717>(3, p, x, m)),
    };
    return m;
}

// NaN compares unequal to itself, so two NaN results are accepted explicitly. Everything else must
// be equal without tolerance, though 0.0 and -0.0 still count as the same.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The expected size follows from the slot ranges: 15 + 54 + 15 + 6 + 8 = 98. An accessor dropped
// from the table thus fails here instead of going untested. With 23 states, each mode makes 98 *
// 23 = 2254 comparisons.
TEST_F(WithObject, EveryAccessorAnswersItsGridFunction) {
    // Slots 0-15 but dTglide_p, 16-69, 86-100, 123-128 and 224-231.
    EXPECT_EQ(mappings().size(), 98u);
    for (const bool mode : kModes) {
        // Must come before the calls through the object, which have no mode argument; the expected
        // side receives mode directly.
        Use_bilinear = mode;
        for (const Mapping& m : mappings())
            for (const State& s : kStates)
                EXPECT_TRUE(sameValue(m.op(o(), s.p, s.x), m.expected(s.p, s.x, mode)))
                    << m.name << " at (" << s.p << ", " << s.x << "), bilinear " << mode << ": "
                    << m.op(o(), s.p, s.x) << " vs " << m.expected(s.p, s.x, mode);
    }
}

// dTglide_p has no quality argument, so the grid is asked for property 7 at a fixed quality of
// 0.5. The first check ties the accessor to the grid and the second pins the value itself, since
// two equal but nonzero results would satisfy the first alone.
TEST_F(WithObject, GlideIsZeroAtEveryPressure) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const State& s : kStates) {
            EXPECT_EQ(o().dTglide_p(s.p), engine::genValue<R717>(7, s.p, 0.5, mode));
            EXPECT_EQ(o().dTglide_p(s.p), 0.0) << s.p;
        }
    }
}

TEST_F(WithObject, DerivedQuantitiesKeepTheirRelations) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const State& s : kStates) {
            const double p = s.p, x = s.x;
            // The reciprocal is rounded once and the product again, so the result can miss 1 by
            // about one unit in the last place, 2.2e-16. The relations below repeat the same
            // operations on the same values in the same order and can therefore be compared
            // exactly.
            EXPECT_NEAR(o().rho_px(p, x) * o().v_px(p, x), 1.0, 1e-15);
            EXPECT_EQ(o().nu_px(p, x), o().mu_px(p, x) * o().v_px(p, x));
            EXPECT_EQ(o().Pr_px(p, x), o().Cp_px(p, x) * o().mu_px(p, x) / o().lambda_px(p, x));
            EXPECT_EQ(o().dTsh_px(p, x), o().T_px(p, x) - o().Ts_px(p, x));
        }
    }
}

// 47520 is the lowest pressure of the range, the value pbegin() returns. Inside the two-phase band
// the temperature must be the saturation temperature bit for bit, otherwise the superheat dTsh_px
// would be a tiny nonzero number instead of exactly 0. The tolerance of 5e-5 is half a unit in the
// fourth decimal of 225.7461.
TEST_F(WithObject, LowestRowInTheTwoPhaseBand) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        EXPECT_NEAR(o().T_px(47520.0, 0.5), 225.7461, 5e-5);
        EXPECT_EQ(o().T_px(47520.0, 0.5), o().Ts_px(47520.0, 0.5));
        EXPECT_EQ(o().dTsh_px(47520.0, 0.5), 0.0);
    }
}

// At a node, T_px is the stored temperature. The bilinear path places a
// decimal quality in hundredths (it can land one column to the left with fx
// just below 1, so the match is to rounding); the bicubic cell has the
// stored float qualities as corners, so it is given the stored quality.
TEST_F(WithObject, NodesGiveStoredValues) {
    // These are direct indices into R717::GEN, first the pressure row and then the quality column,
    // so both must stay within the dimensions of that table.
    const int rows[] = {0, 100, 430, 860, 861, 866, 871};
    const int cols[] = {0, 40, 100, 136, 150, 186, 200, 243, 244, 245};
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const int i : rows)
            for (const int j : cols) {
                // The first three entries of a node are its pressure, quality and temperature.
                // Feeding the node's own pressure back puts the query on its row, so interpolation
                // between rows should add nothing.
                const double p = R717::GEN[i][j][0];
                const double stored_x = R717::GEN[i][j][1];
                // Rounding to hundredths removes the error of the stored float: 0.37 is held as
                // about 0.3700000048, which becomes 37.00000048, then 37, then the double 0.37.
                // The bicubic branch keeps the stored value, because a cleaned one would lie
                // slightly off the corner.
                const double x = mode ? std::round(stored_x * 100.0) / 100.0 : stored_x;
                const double stored = R717::GEN[i][j][2];
                // The margin is relative: at 300 K it allows 3e-7 K, enough for rounding in the
                // interpolation but far below the difference between neighbouring nodes that a
                // wrong cell would give.
                EXPECT_NEAR(o().T_px(p, x), stored, 1e-9 * std::fabs(stored)) << i << ", " << j;
            }
    }
}

// Below PSEUDO the x-slope of h in the two-phase band is the latent heat:
// in bilinear mode the stored slope, equal to hsv - hsl to the rounding of
// the stored floats; in bicubic mode the slope of the surface, which the
// node derivatives bend slightly.
TEST_F(WithObject, LatentHeatSlope) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        // Relative to the latent heat. For one of 1.3e6 the margin is about 0.5 in bilinear mode
        // and 13 in bicubic mode.
        const double tolerance = mode ? 4e-7 : 1e-5;
        for (const double p : {47520.0, 2e5, 1e6, 5e6, 1e7, 1.0139e7}) {
            // The quality of 0.5 only fills the argument here, since the saturation values don't
            // depend on it; SaturationAccessorsIgnoreQualityAndStopAtPseudo checks that.
            const double latent = o().hsv_px(p, 0.5) - o().hsl_px(p, 0.5);
            EXPECT_NEAR(o().hx_px(p, 0.5), latent, tolerance * latent) << p;
        }
        // From PSEUDO upward the quality is measured against fixed enthalpies.
        for (const double p : {R717::PSEUDO, 1.05e7, 1.1e7})
            EXPECT_NEAR(o().hx_px(p, 0.5), R717::HVPSEUDO - R717::HLPSEUDO, 1.0) << p;
    }
    // Set explicitly, because the loop leaves behind whichever mode came last. The expected number
    // agrees with the constants pinned for pchvPseudo and pchlPseudo: 1272178.206 - 919937.119 =
    // 352241.087, within 0.05 of 352241.1.
    Use_bilinear = true;
    EXPECT_NEAR(o().hx_px(1.05e7, 0.5), 352241.1, 0.05);
}

// Two properties are checked with different strictness. Along x the results may differ by
// rounding, because the interpolation weights change even when the nodes are equal, so 1e-12
// relative is allowed. Above PSEUDO the pressure must be held at PSEUDO before anything is
// computed, so the results must be identical to the last bit.
TEST_F(WithObject, SaturationAccessorsIgnoreQualityAndStopAtPseudo) {
    const Op ops[] = {OP(hsl_px), OP(hsv_px), OP(rhosl_px), OP(rhosv_px), OP(ssl_px), OP(ssv_px),
                      OP(Cpsl_px), OP(Cpsv_px), OP(musl_px), OP(musv_px), OP(csl_px),
                      OP(csv_px), OP(lambdasl_px), OP(lambdasv_px), OP(sigma_px)};
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const Op& op : ops) {
            for (const double p : {6e4, 1e6, 7e6}) {
                // The value at 0.5 is the reference for the other qualities. They include -2.0 and
                // 3.0, well outside the band from 0 to 1, where an accessor that let x through
                // would drift away.
                const double at = op(o(), p, 0.5);
                for (const double x : {-2.0, 0.0, 0.37, 1.0, 3.0})
                    EXPECT_NEAR(op(o(), p, x), at, 1e-12 * std::fabs(at)) << p << ", " << x;
            }
            // Queries at 1.05e7 and at twice PSEUDO must both return this value, which shows that
            // the curve is neither extrapolated a little way above PSEUDO nor far beyond it.
            const double top = op(o(), R717::PSEUDO, 0.5);
            EXPECT_EQ(op(o(), 1.05e7, 0.5), top);
            EXPECT_EQ(op(o(), 2 * R717::PSEUDO, 0.5), top);
        }
    }
}

// The ratio is the latent heat at PSEUDO divided by the one at PLSAT, each formed as saturation
// property 5 minus property 4. A value of 0.25 means that the latent heat at PSEUDO is a quarter
// of that at PLSAT. The exact check that follows also requires the accessor to use the current
// mode for all four grid reads.
TEST_F(WithObject, LatentHeatRatioAtPseudo) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        EXPECT_NEAR(o().FPercentPseudo(), 0.25, 5e-7);
        const double expected = (engine::satValue<R717>(5, R717::PSEUDO, 1.0, mode) -
                                 engine::satValue<R717>(4, R717::PSEUDO, 0.0, mode)) /
                                (engine::satValue<R717>(5, R717::PLSAT, 1.0, mode) -
                                 engine::satValue<R717>(4, R717::PLSAT, 0.0, mode));
        EXPECT_EQ(o().FPercentPseudo(), expected);
    }
}

TEST_F(WithObject, LiquidConcentrationIsOne) {
    // 1e3 lies below the lowest pressure of 47520 and 2e7 above the highest of 1.1e7. The values
    // of 1e300 are finite but so large that an unbounded extrapolation would show up at once.
    const double ps[] = {1e3, 47520.0, 3e5, 5e6, R717::PSEUDO, 1.05e7, 2e7, 1e300};
    const double xs[] = {-3.0, -0.5, 0.0, 0.5, 1.0, 1.7, 6.0, -1e300};
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const double p : ps)
            for (const double x : xs) {
                // The straight line through two 1.0 nodes is 1 to rounding, which
                // grows with the extrapolation below the grid.
                if (mode) {
                    EXPECT_NEAR(o().cliq_px(p, x), 1.0, 1e-13) << p << ", " << x;
                } else {
                    EXPECT_EQ(o().cliq_px(p, x), 1.0) << p << ", " << x;
                }
            }
    }
}

}  // namespace
