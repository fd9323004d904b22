// Pipe property records: compact value records, their partial derivatives
// and first-order changes, and the codes they report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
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

using Pipe = ObjectTest;

// The switch in EveryRecordWritesAllItsFields expects this number at every state, also at those
// where the value records report a range code.
constexpr int kChangeCode = 1;  // the general change records' fixed code

// The list mixes ordinary states with limits and misses. 47520.0 and 1.1e7 are the lowest and
// highest pressures still answered, 30000.0 and 1.3e7 lie outside them, and at 1e6 the qualities
// -2.9 and 4.5 are out of range. The loops below therefore meet error codes as well as valid
// results.
const State kStates[] = {{47520.0, 0.5}, {2e5, -0.05}, {8e5, 1.3},  {3e6, 0.01},
                         {6e6, 1.02},    {1.05e7, 0.5}, {1.1e7, 2.0}, {30000.0, 0.5},
                         {1.3e7, 1.5},   {1e6, -2.9},  {1e6, 4.5}};

// What a record operation does to the code the caller passed.
enum class Code { RangeCode, SetToOne, Untouched };

// One operation in a form that hides its record type, so that records of different sizes can share
// a list and a loop.
struct WriteCase {
    std::string name;
    // This is only the expectation that the test checks afterwards; it is not passed to the
    // operation.
    Code code;
    // Returns the record's fields as doubles in declaration order, so the size of the result tells
    // the test how many fields to look at.
    RecordCall call;
};

// Record is deduced from the type of the member pointer, so an entry of the list needs only the
// operation and never names its record.
template <class Record>
WriteCase valueCase(const char* name, Code code, void (I::*op)(double, double, Record*, int&)) {
    return {name, code, recordCall(op)};
}

// The step operations take four numbers, which the common call shape has no room for. The lambda
// fixes the step at 1e4 in pressure and 0.01 in quality and leaves p, x and the code open. It
// captures op by value because the case outlives this function.
template <class Record>
WriteCase stepCase(const char* name, Code code,
                   void (I::*op)(double, double, double, double, Record*, int&)) {
    return {name, code, [op](I& o, double p, double x, int& err) {
                // The record is filled with the sentinel first, so a field that the operation
                // skips still holds it afterwards.
                Record r = sentinelRecord<Record>();
                (o.*op)(p, x, 1e4, 0.01, &r, err);
                // The values are copied out because r ends with the lambda.
                return std::vector<double>(fields(r), fields(r) + fieldCount<Record>());
            }};
}

// An operation is covered by the write test only if it is listed here. The pattern of codes is
// that value records give a range code, derivatives and steps on the general grid give 1, and
// those on the saturation grid leave the caller's code alone.
std::vector<WriteCase> writeCases() {
    return {
        valueCase("computeGenValuesPipePH_px", Code::RangeCode, &I::computeGenValuesPipePH_px),
        valueCase("computeGenValuesPipePX_px", Code::RangeCode, &I::computeGenValuesPipePX_px),
        valueCase("computeGenValuesPipev2_px", Code::RangeCode, &I::computeGenValuesPipev2_px),
        valueCase("computeSatValuesPipe_px", Code::RangeCode, &I::computeSatValuesPipe_px),
        valueCase("computeDpGenValuesPipev2_px", Code::SetToOne, &I::computeDpGenValuesPipev2_px),
        valueCase("computeDxGenValuesPipev2_px", Code::SetToOne, &I::computeDxGenValuesPipev2_px),
        valueCase("computeDpSatValuesPipe_px", Code::Untouched, &I::computeDpSatValuesPipe_px),
        valueCase("computeDxSatValuesPipe_px", Code::Untouched, &I::computeDxSatValuesPipe_px),
        stepCase("ComputeDFGenValuesPipev2_px", Code::SetToOne, &I::ComputeDFGenValuesPipev2_px),
        stepCase("ComputeDFSatValuesPipe_px", Code::Untouched, &I::ComputeDFSatValuesPipe_px),
    };
}

// Runs each listed operation at each state in both interpolation modes and looks at two things:
// that no field keeps the sentinel, and what became of the code.
TEST_F(Pipe, EveryRecordWritesAllItsFields) {
    for (const bool mode : kModes) {
        // The switch is global and the operations consult it when called, so it has to be set
        // before the calls of this pass.
        Use_bilinear = mode;
        for (const WriteCase& c : writeCases())
            for (const State& s : kStates) {
                // The code starts from a known value for every call; otherwise a code left by the
                // previous operation could pass for one written by this one.
                int err = kUntouchedCode;
                const std::vector<double> f = c.call(o(), s.p, s.x, err);
                // This shows that a field was written, not that its value is right; the tests
                // further down compare values.
                for (size_t i = 0; i < f.size(); ++i)
                    EXPECT_NE(f[i], kSentinel) << c.name << " field " << i;
                switch (c.code) {
                    case Code::SetToOne: EXPECT_EQ(err, kChangeCode) << c.name; break;
                    case Code::Untouched: EXPECT_EQ(err, kUntouchedCode) << c.name; break;
                    // Here it is enough that some code was stored. Which one it must be is checked
                    // against the full records in the next test.
                    case Code::RangeCode: EXPECT_NE(err, kUntouchedCode) << c.name; break;
                }
            }
    }
}

// The value records report the range code of the property records.
TEST_F(Pipe, ValueRecordsReportTheRangeCode) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const State& s : kStates) {
            GenRefProperties g;
            SatRefProperties sat;
            GenRefPropertiesPipeph ph;
            GenRefPropertiesPipepx px;
            GenRefPropertiesPipev2 v2;
            SatRefPropertiesPipe sp;
            // None of these is initialised, which relies on each of the six operations storing a
            // code at every state, in range or not.
            int eg, es, e1, e2, e3, e4;
            o().computeGenValues_px(s.p, s.x, &g, eg);
            o().computeSatValues_px(s.p, s.x, &sat, es);
            o().computeGenValuesPipePH_px(s.p, s.x, &ph, e1);
            o().computeGenValuesPipePX_px(s.p, s.x, &px, e2);
            o().computeGenValuesPipev2_px(s.p, s.x, &v2, e3);
            o().computeSatValuesPipe_px(s.p, s.x, &sp, e4);
            // The general and saturation codes need separate references because they differ at the
            // same state: at 1.05e7 and 0.5 the general records report 501 and the saturation
            // records 0.
            EXPECT_EQ(e1, eg);
            EXPECT_EQ(e2, eg);
            EXPECT_EQ(e3, eg);
            EXPECT_EQ(e4, es);

            // Shared fields come from the same cell and agree exactly.
            const double same[][2] = {
                {ph.T, g.T},       {ph.Ts, g.Ts},     {ph.rho, 1.0 / g.v}, {ph.Cp, g.Cp},
                {ph.mu, g.mu},     {ph.lambda, g.lambda}, {px.T, g.T},     {px.Ts, g.Ts},
                {px.rho, 1.0 / g.v}, {px.h, g.h},     {px.Cp, g.Cp},       {px.mu, g.mu},
                {px.lambda, g.lambda}, {v2.T, g.T},   {v2.Ts, g.Ts},       {v2.rho, 1.0 / g.v},
                {v2.Cp, g.Cp},     {v2.mu, g.mu},     {v2.lambda, g.lambda},
                {sp.rhosl, 1.0 / sat.vsl}, {sp.rhosv, 1.0 / sat.vsv}, {sp.hsl, sat.hsl},
                {sp.hsv, sat.hsv}, {sp.Cpsl, sat.Cpsl}, {sp.Cpsv, sat.Cpsv}, {sp.musl, sat.musl},
                {sp.musv, sat.musv}, {sp.lambdasl, sat.lambdasl}, {sp.lambdasv, sat.lambdasv},
                {sp.sigma, sat.sigma}};
            // The comparison is exact, so densities are written as 1.0 / v on purpose; another
            // form of the same quotient could differ in the last bit.
            for (const auto& pair : same) EXPECT_EQ(pair[0], pair[1]) << s.p << ", " << s.x;
        }
    }
}

// 1.09e7 lies above PSEUDO but below the general grid's top row, the band in which a saturation
// record is answered at PSEUDO instead of being out of range.
TEST_F(Pipe, SaturationRecordStopsAtPseudo) {
    expectAnsweredAtPseudo(o(), recordCall(&I::computeSatValuesPipe_px), 1.09e7, 0.2);
}

// GEN 15 holds the latent heat of its row at every node: the interpolated hx
// does not vary along an isobar.
TEST_F(Pipe, LatentHeatSlopeIsConstantAlongAnIsobar) {
    // The record at x = -2.0 is the reference for its isobar, and the later qualities run from
    // below 0, through the range between the lines, to well above 1. The tolerance is a fraction
    // of first.hx, so the check also needs that value to be positive.
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const double p : {6e4, 7.7e5, 4.4e6, 1.0e7, 1.07e7}) {
            GenRefPropertiesPipepx first;
            int e;
            o().computeGenValuesPipePX_px(p, -2.0, &first, e);
            for (const double x : {-0.5, 0.0, 0.013, 0.5, 1.0, 1.7, 2.6, 3.9}) {
                GenRefPropertiesPipepx r;
                o().computeGenValuesPipePX_px(p, x, &r, e);
                EXPECT_NEAR(r.hx, first.hx, 1e-9 * first.hx) << p << ", " << x;
            }
        }
    }
}

// Density derivatives at constant h and p: away from the saturation lines
// vx and hx are central differences over x +- 0.005 and hp, vp the
// interpolated slopes; within one x step of a line all four are the
// guarded derivatives.
TEST_F(Pipe, DensityDerivativesChooseTheirSlopes) {
    // The flag is set by hand and not worked out from x, so a new case must state it correctly.
    // One step from a line still counts as near: 0.98 and 1.02 are false, while 0.7 and 1.5 are
    // true.
    struct Case {
        double p, x;
        bool away;
    };
    const Case cases[] = {{1e6, 0.5, true},   {1e6, 0.01, false}, {1e6, 1.02, false},
                          {3e6, -0.02, false}, {3e6, -0.5, true},  {3e6, 1.5, true},
                          {1.06e7, 0.7, true}, {2e5, 0.98, false}};
    for (const bool m : kModes) {
        Use_bilinear = m;
        for (const Case& c : cases) {
            const double p = c.p, x = c.x;
            double hp, hx, vp, vx;
            if (c.away) {
                // Columns 14 and 16 hold the stored pressure slopes of h (column 5) and v (column
                // 4).
                hp = engine::genValue<R717>(14, p, x, m);
                vp = engine::genValue<R717>(16, p, x, m);
                // The factor 100 divides by the width of the difference, 0.01. At x = 0.5 this is
                // (h(0.505) - h(0.495)) * 100.
                hx = (engine::genValue<R717>(5, p, x + 0.005, m) -
                      engine::genValue<R717>(5, p, x - 0.005, m)) *
                     100;
                vx = (engine::genValue<R717>(4, p, x + 0.005, m) -
                      engine::genValue<R717>(4, p, x - 0.005, m)) *
                     100;
            } else {
                // Near a line a difference over x +- 0.005 could reach across it and mix the
                // slopes of both sides, so all four come from the derivative functions instead.
                hp = engine::genDp<R717>(5, p, x, m);
                vp = engine::genDp<R717>(4, p, x, m);
                hx = engine::genDx<R717>(5, p, x, m);
                vx = engine::genDx<R717>(4, p, x, m);
            }
            GenRefPropertiesPipeph r;
            int e;
            o().computeGenValuesPipePH_px(p, x, &r, e);
            // The density is taken from the record itself, so a mismatch below points to the
            // slopes and not to the volume.
            const double rho = r.rho;
            // With rho = 1 / v, a change dv changes rho by -rho * rho * dv, and at constant
            // pressure dv/dh is vx / hx.
            const double drhodh = -rho * rho * vx / hx;
            // Holding h fixed while p changes forces x to move by -hp / hx per unit of pressure,
            // which adds -(vx / hx) * hp to the direct slope vp.
            const double drhodp = -rho * rho * (vp - (vx / hx) * hp);
            // The record interpolates the stored slopes with the float corner
            // quality, the single lookups in hundredths.
            EXPECT_NEAR(r.drhodh, drhodh, 1e-7 * std::fabs(drhodh)) << p << ", " << x << " " << m;
            EXPECT_NEAR(r.drhodp, drhodp, 1e-7 * std::fabs(drhodp)) << p << ", " << x << " " << m;
        }
    }
}

// Rebuilds the six fields of both derivative records from single-property derivatives and compares
// them exactly, in both modes.
TEST_F(Pipe, GeneralPartialDerivatives) {
    const State states[] = {{2e5, -0.3}, {1e6, 0.5}, {3e6, 0.01}, {5e6, 1.4}, {1.05e7, 1.1}};
    for (const bool m : kModes) {
        Use_bilinear = m;
        for (const State& s : states) {
            const double p = s.p, x = s.x;
            const double v = engine::genValue<R717>(4, p, x, m);
            GenRefPropertiesPipev2 dp, dx;
            int e1 = kUntouchedCode, e2 = kUntouchedCode;
            o().computeDpGenValuesPipev2_px(p, x, &dp, e1);
            o().computeDxGenValuesPipev2_px(p, x, &dx, e2);
            EXPECT_EQ(e1, kChangeCode);
            EXPECT_EQ(e2, kChangeCode);
            // In bilinear mode the record's x-slope of v follows genVx, which has its own rule
            // near the saturation lines; in bicubic mode it is the ordinary derivative of column
            // 4.
            const double dvdx = m ? engine::genVx<R717>(p, x, m) : engine::genDx<R717>(4, p, x, m);
            // The entries follow the field order T, Ts, rho, Cp, mu, lambda, that is columns 2, 3,
            // 4, 8, 9 and 10. Column 4 holds volume, so the density entry is -v' / (v * v): v =
            // 0.5 and v' = 0.1 would give -0.4.
            const double expectedDp[] = {engine::genDp<R717>(2, p, x, m),
                                         engine::genDp<R717>(3, p, x, m),
                                         -engine::genDp<R717>(4, p, x, m) / (v * v),
                                         engine::genDp<R717>(8, p, x, m),
                                         engine::genDp<R717>(9, p, x, m),
                                         engine::genDp<R717>(10, p, x, m)};
            const double expectedDx[] = {engine::genDx<R717>(2, p, x, m),
                                         engine::genDx<R717>(3, p, x, m),
                                         -dvdx / (v * v),
                                         engine::genDx<R717>(8, p, x, m),
                                         engine::genDx<R717>(9, p, x, m),
                                         engine::genDx<R717>(10, p, x, m)};
            for (int f = 0; f < 6; ++f) {
                EXPECT_EQ(fields(dp)[f], expectedDp[f]) << "dp field " << f << " at " << p << ", " << x;
                EXPECT_EQ(fields(dx)[f], expectedDx[f]) << "dx field " << f << " at " << p << ", " << x;
            }
        }
    }
}

// The same code variable goes through both calls, so a write by either one shows in the single
// check after them.
TEST_F(Pipe, SaturationPartialDerivativesLeaveTheCode) {
    // Maps each field of the compact saturation record to its table column. Columns 6, 7, 14 and
    // 15 have no field here, and sigma, the last field, is column 16.
    const int index[] = {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16};
    for (const bool m : kModes) {
        Use_bilinear = m;
        for (const double p : {47520.0, 4e5, 8e6, 1.08e7}) {
            SatRefPropertiesPipe dp, dx;
            int e = kUntouchedCode;
            o().computeDpSatValuesPipe_px(p, 0.4, &dp, e);
            o().computeDxSatValuesPipe_px(p, 0.4, &dx, e);
            EXPECT_EQ(e, kUntouchedCode);
            for (int f = 0; f < 11; ++f) {
                const int k = index[f];
                double edp = engine::satDp<R717>(k, p, 0.4, m),
                       edx = engine::satDx<R717>(k, p, 0.4, m);
                // The first two fields are densities while columns 2 and 3 hold volumes, hence the
                // conversion by -v' / (v * v).
                if (f < 2) {
                    const double vs = engine::satValue<R717>(k, p, 0.4, m);
                    edp = -edp / (vs * vs);
                    edx = -edx / (vs * vs);
                }
                EXPECT_EQ(fields(dp)[f], edp) << "k " << k;
                EXPECT_EQ(fields(dx)[f], edx) << "k " << k;
            }
        }
    }
}

// Checks the first-order changes for a step in p and x together, and that a step of zero changes
// nothing.
TEST_F(Pipe, StepRecords) {
    const State states[] = {{2e5, -0.3}, {1e6, 0.5}, {3e6, 0.01}, {5e6, 1.4}, {1.05e7, 1.1}};
    // The two parts have opposite signs, so a sign lost in one of them cannot go unnoticed as it
    // might if both pushed the same way.
    const double dp = 2500.0, dx = -0.004;
    for (const bool m : kModes) {
        Use_bilinear = m;
        for (const State& s : states) {
            const double p = s.p, x = s.x;
            GenRefPropertiesPipev2 g, zero;
            SatRefPropertiesPipe sat;
            int e = kUntouchedCode, ez = kUntouchedCode, es = kUntouchedCode;
            o().ComputeDFGenValuesPipev2_px(p, x, dp, dx, &g, e);
            // A zero step must give exactly 0.0 in each field. The density may come out as -0.0
            // through its leading minus, which still compares equal.
            o().ComputeDFGenValuesPipev2_px(p, x, 0.0, 0.0, &zero, ez);
            o().ComputeDFSatValuesPipe_px(p, x, dp, dx, &sat, es);
            EXPECT_EQ(e, kChangeCode);
            EXPECT_EQ(ez, kChangeCode);
            EXPECT_EQ(es, kUntouchedCode);
            for (size_t f = 0; f < fieldCount<GenRefPropertiesPipev2>(); ++f)
                EXPECT_EQ(fields(zero)[f], 0.0) << f;

            // The volume is that of the starting state, not of the state after the step, as a
            // first-order change requires.
            const double v = engine::genValue<R717>(4, p, x, m);
            // In bilinear mode the volume change is put together from genVx and genVp, because the
            // record uses these slopes for v; the other fields take genChange in both modes.
            const double dv =
                m ? engine::genVx<R717>(p, x, m) * dx + engine::genVp<R717>(p, x, m) * dp
                  : engine::genChange<R717>(4, p, x, dp, dx, m);
            const double expected[] = {engine::genChange<R717>(2, p, x, dp, dx, m),
                                       engine::genChange<R717>(3, p, x, dp, dx, m),
                                       -dv / (v * v),
                                       engine::genChange<R717>(8, p, x, dp, dx, m),
                                       engine::genChange<R717>(9, p, x, dp, dx, m),
                                       engine::genChange<R717>(10, p, x, dp, dx, m)};
            for (int f = 0; f < 6; ++f) EXPECT_EQ(fields(g)[f], expected[f]) << f;

            const int index[] = {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16};
            for (int f = 0; f < 11; ++f) {
                const int k = index[f];
                double d = engine::satChange<R717>(k, p, x, dp, dx, m);
                // As with the derivatives, the change of a volume becomes that of a density only
                // for the first two fields.
                if (f < 2) {
                    const double vs = engine::satValue<R717>(k, p, x, m);
                    d = -d / (vs * vs);
                }
                EXPECT_EQ(fields(sat)[f], d) << "k " << k;
            }
        }
    }
}

// The bicubic value records take each property as the single-property path
// does (same cell, same stencil rule), next to the saturation lines and the
// seam too; a density is the reciprocal of that volume.
TEST_F(Pipe, BicubicValueRecordsEqualTheSinglePropertyPath) {
    Use_bilinear = false;
    constexpr bool kBicubic = false;
    // These states sit close to both sides of each line, at distances of 0.005 and 0.012, and 50
    // below and above PSEUDO, where the choice of stencil matters most.
    const State lineStates[] = {{3e5, -0.005}, {3e5, 0.005}, {2e5, 0.988}, {2e5, 1.012},
                                {R717::PSEUDO - 50.0, 0.3}, {R717::PSEUDO + 50.0, 1.2}};
    std::vector<State> states(std::begin(kStates), std::end(kStates));
    states.insert(states.end(), std::begin(lineStates), std::end(lineStates));
    // The tolerance is relative, so a property that is exactly zero on the single path must be
    // exactly zero in the record.
    auto same = [](double record, double single) {
        EXPECT_NEAR(record, single, 1e-12 * std::fabs(single));
    };
    for (const State& s : states) {
        SCOPED_TRACE(::testing::Message() << s.p << ", " << s.x);
        auto gen = [&](int k) { return engine::genValue<R717>(k, s.p, s.x, kBicubic); };
        auto sat = [&](int k) { return engine::satValue<R717>(k, s.p, s.x, kBicubic); };
        GenRefPropertiesPipev2 v2;
        GenRefPropertiesPipepx px;
        GenRefPropertiesPipeph ph;
        SatRefPropertiesPipe sp;
        int e;
        o().computeGenValuesPipev2_px(s.p, s.x, &v2, e);
        o().computeGenValuesPipePX_px(s.p, s.x, &px, e);
        o().computeGenValuesPipePH_px(s.p, s.x, &ph, e);
        o().computeSatValuesPipe_px(s.p, s.x, &sp, e);
        // Columns 14 to 17 are compared directly with hp, hx, vp and vx, near the lines too: this
        // record keeps the interpolated slopes everywhere. The density derivatives of ph are
        // absent because they change their rule near a line and have their own test above.
        const double pairs[][2] = {
            {v2.T, gen(2)},       {v2.Ts, gen(3)},       {v2.rho, 1.0 / gen(4)},
            {v2.Cp, gen(8)},      {v2.mu, gen(9)},       {v2.lambda, gen(10)},
            {px.T, gen(2)},       {px.Ts, gen(3)},       {px.rho, 1.0 / gen(4)},
            {px.h, gen(5)},       {px.Cp, gen(8)},       {px.mu, gen(9)},
            {px.lambda, gen(10)}, {px.hp, gen(14)},      {px.hx, gen(15)},
            {px.vp, gen(16)},     {px.vx, gen(17)},      {ph.T, gen(2)},
            {ph.Ts, gen(3)},      {ph.rho, 1.0 / gen(4)}, {ph.Cp, gen(8)},
            {ph.mu, gen(9)},      {ph.lambda, gen(10)},  {sp.rhosl, 1.0 / sat(2)},
            {sp.rhosv, 1.0 / sat(3)}, {sp.hsl, sat(4)},  {sp.hsv, sat(5)},
            {sp.Cpsl, sat(8)},    {sp.Cpsv, sat(9)},     {sp.musl, sat(10)},
            {sp.musv, sat(11)},   {sp.lambdasl, sat(12)}, {sp.lambdasv, sat(13)},
            {sp.sigma, sat(16)}};
        for (const auto& pair : pairs) same(pair[0], pair[1]);
    }
}

}  // namespace
