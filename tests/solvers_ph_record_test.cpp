// The (p, h) records and values in bilinear mode locate the pressure's rows
// once for the quality and the evaluation. They must give exactly what the
// two steps give one after the other: x from the saturation enthalpies of
// the isobar, then the (p, x) record at that x, with the record's codes
// merged as for every pair. Pressures on both sides of row boundaries and
// of the grids' ends are where a shared row could differ from a fresh one.
// Where the evaluation reports a range code the robust stage may answer
// with another state; those inputs are left to the robust stage's tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "properties/refrigerant.hpp"
#include "tests/records_support.hpp"

namespace {

using namespace RefrigerantProperties;
using Obj = Refrigerant<R717>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Pressures at the edges the row lookups treat apart, each with its
// neighbouring doubles, and a sweep across the general grid.
std::vector<double> pressures() {
    std::vector<double> ps;
    const double edges[] = {R717::PLGEN, R717::PSEUDO, R717::PUGEN, R717::PC, R717::PC_NEAR,
                            R717::PLGEN * std::pow(R717::PINCGEN, 100)};
    for (const double e : edges)
        for (const double p : {std::nextafter(e, 0.0), e, std::nextafter(e, kInf)})
            ps.push_back(p);
    for (double p = 3e4; p < 1.5e7; p *= 1.37) ps.push_back(p);
    for (const double p : {0.0, -1e5, kNaN, kInf, 1e300}) ps.push_back(p);
    return ps;
}

// Enthalpies from the liquid to the far vapour, and the two-phase band.
constexpr double kEnthalpies[] = {-5e5, 0.0, 2e5, 6e5, 1.0e6, 1.4e6, 1.8e6, 2.5e6, 4e6, kNaN};

// The quality as the saturation accessors give it.
double qualityOf(Obj& r, double p, double h) {
    const double hl = r.hsl_px(p, 0.0);
    const double hv = r.hsv_px(p, 1.0);
    return (h - hl) / (hv - hl);
}

int mergedCode(int evalErr, double p, double x) {
    // The (p, h) stage reports nothing; an undefined state is no solution.
    if (!(std::isfinite(p) && std::isfinite(x)) &&
        (evalErr == 0 || evalErr == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition))
        return ErrorFlagNum::NonConvergence::noSolution;
    return evalErr;
}

// Codes of a state inside the tables: valid, or two-phase where the record
// is not defined.
bool inRange(int code) {
    return code == 0 || code == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
}

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class PhBilinear : public r717_test::ObjectTest {
protected:
    void SetUp() override {
        r717_test::ObjectTest::SetUp();
        Use_bilinear = true;
    }
    Obj r;
};

TEST_F(PhBilinear, RecordsEqualTheQualityThenThePxRecord) {
    for (const double p : pressures())
        for (const double h : kEnthalpies) {
            const double x = qualityOf(r, p, h);
            GenRefProperties px{};
            int pxErr = 0;
            r.computeGenValues_px(p, x, &px, pxErr);
            GenRefPropertiesAll gen{};
            int genErr = r717_test::kUntouchedCode;
            r.computeGenValues_ph(p, h, &gen, genErr);
            if (!inRange(pxErr)) continue;
            EXPECT_TRUE(sameBits(gen.p, p) && sameBits(gen.x, x)) << p << ' ' << h;
            EXPECT_EQ(std::memcmp(&gen.T, &px, sizeof px), 0) << p << ' ' << h;
            EXPECT_EQ(genErr, mergedCode(pxErr, p, x)) << p << ' ' << h;

            const double ps = p > R717::PSEUDO ? R717::PSEUDO : p;
            const double xs = qualityOf(r, ps, h);
            SatRefProperties satPx{}, sat{};
            int satPxErr = 0, satErr = r717_test::kUntouchedCode;
            r.computeSatValues_px(ps, xs, &satPx, satPxErr);
            r.computeSatValues_ph(p, h, &sat, satErr);
            if (!inRange(satPxErr)) continue;
            EXPECT_TRUE(sameBits(sat, satPx)) << p << ' ' << h;
            EXPECT_EQ(satErr, mergedCode(satPxErr, ps, xs)) << p << ' ' << h;
        }
}

TEST_F(PhBilinear, ValuesEqualThePxValueAtTheQuality) {
    for (const double p : pressures())
        for (const double h : kEnthalpies) {
            const double x = qualityOf(r, p, h);
            EXPECT_TRUE(sameBits(r.x_ph(p, h), x)) << p << ' ' << h;
            EXPECT_TRUE(sameBits(r.T_ph(p, h), r.T_px(p, x))) << p << ' ' << h;
            EXPECT_TRUE(sameBits(r.rho_ph(p, h), r.rho_px(p, x))) << p << ' ' << h;
        }
}

}  // namespace
