// Property records at (p, x): which fields each record writes, where its
// values come from, and the range codes it reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <r717/r717.hpp>

#include "grid/grid.hpp"
#include "properties/record_cells.hpp"
#include "properties/refrigerant.hpp"
#include "tests/records_support.hpp"

namespace {

using namespace RefrigerantProperties;
namespace engine = RefrigerantProperties::grid;
using namespace r717_test;
using R = Refrigerant<R717>;
using I = RefrigerantInterface;
using Records = ObjectTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kOneUlp = std::numeric_limits<double>::epsilon();
constexpr bool kBicubic = false;

enum class Grid { general, saturation };

// A record operation with its grid and the number of leading fields it
// writes.
struct WriteCase {
    std::string name;
    Grid grid;
    size_t fields;   // total fields of the record
    size_t written;  // leading fields the operation writes
    RecordCall call;
};

template <class Record>
WriteCase writeCase(const char* name, Grid grid, void (I::*op)(double, double, Record*, int&),
                    size_t written = fieldCount<Record>()) {
    return {name, grid, fieldCount<Record>(), written, recordCall(op)};
}

const std::vector<WriteCase>& writeCases() {
    constexpr Grid gen = Grid::general, sat = Grid::saturation;
    static const std::vector<WriteCase> cases = {
        writeCase<GenRefProperties>("computeGenValues_px", gen, &I::computeGenValues_px),
        writeCase<GenRefProperties>("computeGenValues2_px", gen, &I::computeGenValues2_px, 5),
        writeCase<SatRefProperties>("computeSatValues_px", sat, &I::computeSatValues_px),
        writeCase<GenRefProperties>("computeGenDxValues_px", gen, &I::computeGenDxValues_px),
        writeCase<SatRefProperties>("computeSatDxValues_px", sat, &I::computeSatDxValues_px),
        writeCase<GenRefProperties>("computeGenDpValues_px", gen, &I::computeGenDpValues_px),
        writeCase<SatRefProperties>("computeSatDpValues_px", sat, &I::computeSatDpValues_px),
        writeCase<GenThermalPro>("computeGenThermalValues_px", gen, &I::computeGenThermalValues_px),
        writeCase<GenTransportPro>("computeGenTransportValues_px", gen,
                                   &I::computeGenTransportValues_px),
        writeCase<SatThermalPro>("computeSatThermalValues_px", sat, &I::computeSatThermalValues_px),
        writeCase<SatTransportPro>("computeSatTransportValues_px", sat,
                                   &I::computeSatTransportValues_px),
    };
    return cases;
}

const State kStates[] = {{47520.0, 0.5}, {2e5, -0.05}, {8e5, 1.3},  {3e6, 0.0},
                         {6e6, 1.0},     {1.05e7, 0.5}, {1.1e7, 2.0}, {30000.0, 0.5},
                         {1.3e7, 1.5},   {1e6, -2.9}, {1e6, 4.5}};

TEST_F(Records, WriteExactlyTheirFieldsAndTheCode) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const WriteCase& c : writeCases())
            for (const State& s : kStates) {
                int err = kUntouchedCode;
                const std::vector<double> f = c.call(o(), s.p, s.x, err);
                EXPECT_NE(err, kUntouchedCode) << c.name;
                for (size_t i = 0; i < c.fields; ++i) {
                    if (i < c.written)
                        EXPECT_NE(f[i], kSentinel) << c.name << " field " << i;
                    else
                        EXPECT_EQ(f[i], kSentinel) << c.name << " field " << i;
                }
            }
    }
}

TEST_F(Records, ConcentrationWritesOneComponentPerPhase) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const State& s : kStates) {
            Concentration c = sentinelRecord<Concentration>();
            o().computeConcentration_px(s.p, s.x, &c);
            if (mode) {
                // The bilinear weights sum to 1 within one unit in the last place.
                EXPECT_NEAR(c.cliq[0], 1.0, kOneUlp);
                EXPECT_NEAR(c.cvap[0], 1.0, kOneUlp);
            } else {
                EXPECT_EQ(c.cliq[0], 1.0);
                EXPECT_EQ(c.cvap[0], 1.0);
            }
            for (int i = 1; i < MAX_COMPONENTS; ++i) {
                EXPECT_EQ(c.cliq[i], kSentinel);
                EXPECT_EQ(c.cvap[i], kSentinel);
            }
        }
        // Above PSEUDO and outside [0, 1] the state is clamped first.
        Concentration a, b;
        o().computeConcentration_px(2e7, 1.7, &a);
        o().computeConcentration_px(R717::PSEUDO, 1.0, &b);
        EXPECT_EQ(a.cliq[0], b.cliq[0]);
        EXPECT_EQ(a.cvap[0], b.cvap[0]);
    }
}

struct CodeCase {
    double p, x;
    int code;
};

// Range codes of the general records, identical for the bilinear and the
// bicubic check at these states.
const CodeCase kGenCodes[] = {
    {5e5, 0.5, 501},          {5e5, 0.0, 0},          {5e5, 1.0, 0},
    {5e5, 1.5, 0},            {5e5, -0.1, 0},         {47520.0, -0.05, 0},
    {47520.0, -0.2, 303},     {47520.0, 1.9, 303},    {47519.9, 1.5, 302},
    {11000001.0, 1.5, 302},   {11e6, 1.5, 0},         {1.05e7, 0.5, 501},
    {1.05e7, 3.0, 0},         {1.05e7, -2.5, 0},      {1e6, 4.5, 303},
    {1e6, -2.9, 303},         {kNaN, 1.5, 302},       {5e5, kNaN, 303},
    {kNaN, kNaN, 302},        {-0.0, 0.5, 302},
};

// Every record of the grid reports the code of each case.
void expectCodes(I& o, Grid grid, const CodeCase* cases, size_t n) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const CodeCase* c = cases; c != cases + n; ++c)
            for (const WriteCase& w : writeCases()) {
                if (w.grid != grid) continue;
                int e = kUntouchedCode;
                w.call(o, c->p, c->x, e);
                EXPECT_EQ(e, c->code)
                    << w.name << " (" << c->p << ", " << c->x << ") bilinear " << mode;
            }
    }
}

TEST_F(Records, GeneralRecordsReportTheRangeCode) {
    expectCodes(o(), Grid::general, kGenCodes, std::size(kGenCodes));
}

// Any quality is in range; a pressure above PSEUDO is answered at PSEUDO up
// to the general grid's top row and out of range beyond it; a state that is
// not a number is out of range as in the general records.
TEST_F(Records, SaturationRecordsReportTheirRangeCode) {
    const CodeCase cases[] = {
        {47520.0, 0.5, 0},        {47519.0, 0.5, 302},     {1e6, -3.0, 0},
        {1e6, 7.0, 0},            {R717::PSEUDO, 0.5, 0},  {1.05e7, 0.5, 0},
        {R717::PUGEN, 0.5, 0},    {11000001.0, 0.5, 302},  {1e300, 0.5, 302},
        {kInf, 0.5, 302},         {-kInf, 0.5, 302},       {kNaN, 0.5, 302},
        {5e5, kNaN, 303},         {R717::PUGEN, kNaN, 303}, {2e7, kNaN, 302},
        {kNaN, kNaN, 302},        {0.0, 0.5, 302},         {5e5, kInf, 0},
    };
    expectCodes(o(), Grid::saturation, cases, std::size(cases));
}

// Pressures above PSEUDO are answered at PSEUDO, with code 0.
TEST_F(Records, SaturationRecordsStopAtPseudo) {
    for (const WriteCase& w : writeCases())
        if (w.grid == Grid::saturation) {
            SCOPED_TRACE(w.name);
            expectAnsweredAtPseudo(o(), w.call, 1.08e7, 0.4);
        }
}

// General records against the single-property path at states away from the
// saturation lines and the seam, where both paths use the same cell. The
// bilinear record path places x by the stored float corner quality, the
// single path in whole hundredths: they agree to the float rounding of the
// corner quality times the slope.
TEST_F(Records, GeneralValuesMatchTheSinglePropertyPath) {
    // In the valid region: outside it the single-property derivatives are
    // guarded and the bicubic record derivatives are not.
    const State states[] = {{1e5, -0.05}, {3e5, 0.5}, {8e5, 1.5}, {2e6, 1.7}, {5e6, -0.4},
                            {1.04e7, 1.7}, {1.06e7, -1.2}};
    const int index[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 7};  // field order
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const State& s : states) {
            GenRefProperties g, d, dp;
            int e;
            o().computeGenValues_px(s.p, s.x, &g, e);
            ASSERT_TRUE(e == 0 || e == 501) << s.p << ", " << s.x;
            o().computeGenDxValues_px(s.p, s.x, &d, e);
            o().computeGenDpValues_px(s.p, s.x, &dp, e);
            for (int f = 0; f < 12; ++f) {
                const int k = index[f];
                SCOPED_TRACE(::testing::Message() << "k " << k << " at " << s.p << ", " << s.x
                                                  << " bilinear " << mode);
                const double v = engine::genValue<R717>(k, s.p, s.x, mode);
                EXPECT_NEAR(fields(g)[f], v, 1e-7 * std::fabs(v) + 1e-15);
                // Away from the lines the x-slope of v is the interpolated node slope.
                const double dx = mode && k == 4 ? engine::genValue<R717>(17, s.p, s.x, mode)
                                                 : engine::genDx<R717>(k, s.p, s.x, mode);
                EXPECT_NEAR(fields(d)[f], dx, 1e-7 * std::fabs(dx) + 1e-15);
                const double dpv = engine::genDp<R717>(k, s.p, s.x, mode);
                EXPECT_NEAR(fields(dp)[f], dpv, 1e-7 * std::fabs(dpv) + 1e-18);
            }
        }
    }
}

TEST_F(Records, SubsetRecordsAgreeWithTheFullRecords) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const State& s : kStates) {
            GenRefProperties g;
            GenThermalPro t;
            GenTransportPro tr;
            SatRefProperties sat;
            SatThermalPro st;
            SatTransportPro str;
            int e;
            o().computeGenValues_px(s.p, s.x, &g, e);
            o().computeGenThermalValues_px(s.p, s.x, &t, e);
            o().computeGenTransportValues_px(s.p, s.x, &tr, e);
            o().computeSatValues_px(s.p, s.x, &sat, e);
            o().computeSatThermalValues_px(s.p, s.x, &st, e);
            o().computeSatTransportValues_px(s.p, s.x, &str, e);
            const double gen[][2] = {{t.h, g.h},     {t.s, g.s},          {t.T, g.T},
                                     {t.Ts, g.Ts},   {t.rho, 1.0 / g.v},  {t.dTsh, g.T - g.Ts},
                                     {tr.Cp, g.Cp},  {tr.mu, g.mu},       {tr.lambda, g.lambda},
                                     {tr.CpCv, g.CpCv}, {tr.n_is, g.n_is}, {tr.c, g.c},
                                     {tr.dTglide, g.dTglide}};
            for (const auto& pair : gen) EXPECT_EQ(pair[0], pair[1]);
            const double satPairs[][2] = {
                {st.rhosl, 1.0 / sat.vsl}, {st.rhosv, 1.0 / sat.vsv}, {st.hsl, sat.hsl},
                {st.hsv, sat.hsv},         {st.ssl, sat.ssl},         {st.ssv, sat.ssv},
                {str.Cpsl, sat.Cpsl},      {str.Cpsv, sat.Cpsv},      {str.musl, sat.musl},
                {str.musv, sat.musv},      {str.lambdasl, sat.lambdasl},
                {str.lambdasv, sat.lambdasv}, {str.sigma, sat.sigma}, {str.csl, sat.csl},
                {str.csv, sat.csv}};
            for (const auto& pair : satPairs) EXPECT_EQ(pair[0], pair[1]);
        }
    }
}

TEST_F(Records, SuperheatSign) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        GenThermalPro t;
        int e;
        o().computeGenThermalValues_px(1e6, -0.3, &t, e);
        EXPECT_LT(t.dTsh, 0.0);
        o().computeGenThermalValues_px(1e6, 1.3, &t, e);
        EXPECT_GT(t.dTsh, 0.0);
        o().computeGenThermalValues_px(1e6, 0.5, &t, e);
        EXPECT_EQ(t.dTsh, 0.0);
    }
}

// The reduced record is bilinear whatever the switch says.
TEST_F(Records, ReducedRecordIsAlwaysBilinear) {
    for (const State& s : kStates) {
        Use_bilinear = true;
        GenRefProperties full;
        int eFull;
        o().computeGenValues_px(s.p, s.x, &full, eFull);
        Use_bilinear = false;
        GenRefProperties reduced = sentinelRecord<GenRefProperties>();
        int eReduced;
        o().computeGenValues2_px(s.p, s.x, &reduced, eReduced);
        EXPECT_EQ(std::memcmp(&reduced, &full, 5 * sizeof(double)), 0);
        EXPECT_EQ(eReduced, eFull);
    }
}

// The bilinear x-derivative of v: central difference over x +- 0.005 within
// one x step of a saturation line (ends included), the node slope elsewhere.
TEST_F(Records, SpecificVolumeXDerivativeNearTheLines) {
    Use_bilinear = true;
    const double p = 1e6;
    auto central = [&](double x) {
        return (engine::genValue<R717>(4, p, x + 0.005, true) -
                engine::genValue<R717>(4, p, x - 0.005, true)) *
               100;
    };
    struct Case {
        double x;
        bool difference;
    };
    const Case cases[] = {{0.01, true},  {0.5, false}, {-0.02, true}, {0.02, true},
                          {0.98, true},  {1.02, true}, {-0.03, false}, {1.03, false},
                          {1.0, true},   {0.0, true},  {-1.5, false}};
    for (const Case& c : cases) {
        GenRefProperties d;
        int e;
        o().computeGenDxValues_px(p, c.x, &d, e);
        EXPECT_EQ(d.v, c.difference ? central(c.x) : engine::genValue<R717>(17, p, c.x, true))
            << c.x;
    }
}

// A bilinear cell built on the column a search expects x in is the cell of
// x itself, bit for bit, whether the expected column is right, a neighbour,
// far off, or the shared column 0 of a quality below the normal columns.
TEST(BilinearCell, ExpectedColumnGivesTheCellOfX) {
    using recordcore::GenBilinearCell;
    struct Case {
        double p, x;
        int expected;
    };
    const Case cases[] = {{3e5, -0.37, 117},  {3e5, -0.37, 118}, {3e5, -0.37, 116},
                          {8e5, 1.52, 212},   {8e5, 1.52, 0},    {2e6, 2.5, 244},
                          {2e6, 2.5, 243},    {2e6, 2.16, 244},  {2e6, 2.1599999, 243},
                          {1e6, -2.9, 0},     {1e6, -2.72, 0},   {1e6, 4.1, 245}};
    const int indices[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p << ", " << c.x << " expected " << c.expected);
        const int row = engine::genRow<R717>(c.p);
        const double pSouth = R717::GEN[row][0][0], pNorth = R717::GEN[row + 1][0][0];
        const double fp = (c.p - pSouth) / (pNorth - pSouth);
        const GenBilinearCell<R717> own(c.p, c.x, row, fp);
        const GenBilinearCell<R717> built(c.p, c.x, row, fp, c.expected);
        for (const int k : indices) {
            const double a = own.value(k), b = built.value(k);
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "k " << k << ": " << a << " vs " << b;
        }
        EXPECT_EQ(own.errorCode(), built.errorCode());
    }
}

// Bilinear derivative records locate their cell and its guard once; each
// field must still be the guarded single-property derivative, bit for bit,
// inside the valid region and beyond each of its edges, where the guard
// bounds it by the derivative at the nearest valid state.
TEST_F(Records, BilinearDerivativeRecordsAreTheGuardedDerivatives) {
    const State states[] = {{3e5, 0.5},   {8e5, 1.5},  {2e6, -0.4},  {1.04e7, 1.7},
                            {3e4, 0.5},   {1.2e7, 1.5}, {1e6, 4.5},  {1e6, -3.0},
                            {3e4, 5.0},   {1.3e7, -3.5}, {47520.0, 0.0}, {1e6, 1.0}};
    const int genIndex[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 7};
    const int satIndex[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 14, 15};
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    Use_bilinear = true;
    for (const State& s : states) {
        SCOPED_TRACE(::testing::Message() << s.p << ", " << s.x);
        GenRefProperties dx, dp;
        SatRefProperties sdx, sdp;
        int e;
        o().computeGenDxValues_px(s.p, s.x, &dx, e);
        o().computeGenDpValues_px(s.p, s.x, &dp, e);
        o().computeSatDxValues_px(s.p, s.x, &sdx, e);
        o().computeSatDpValues_px(s.p, s.x, &sdp, e);
        for (int f = 0; f < 12; ++f) {
            const int k = genIndex[f];
            const double x = k == 4 ? engine::genVx<R717>(s.p, s.x, true)
                                    : engine::genDx<R717>(k, s.p, s.x, true);
            EXPECT_TRUE(same(fields(dx)[f], x)) << "dx of " << k << ": " << fields(dx)[f] << " vs " << x;
            const double p = engine::genDp<R717>(k, s.p, s.x, true);
            EXPECT_TRUE(same(fields(dp)[f], p)) << "dp of " << k << ": " << fields(dp)[f] << " vs " << p;
        }
        const double ps = engine::satPressure<R717>(s.p);
        for (int f = 0; f < 15; ++f) {
            const int k = satIndex[f];
            EXPECT_TRUE(same(fields(sdx)[f], engine::satDx<R717>(k, ps, s.x, true))) << "sat dx " << k;
            EXPECT_TRUE(same(fields(sdp)[f], engine::satDp<R717>(k, ps, s.x, true))) << "sat dp " << k;
        }
    }
}

TEST_F(Records, SaturationDerivatives) {
    const double ps[] = {47520.0, 3e5, 4e6, 1.02e7};
    for (const double p : ps) {
        Use_bilinear = true;
        SatRefProperties dx, dp;
        int e;
        o().computeSatDxValues_px(p, 0.3, &dx, e);
        o().computeSatDpValues_px(p, 0.3, &dp, e);
        for (size_t i = 0; i < fieldCount<SatRefProperties>(); ++i) EXPECT_EQ(fields(dx)[i], 0.0);
        const int index[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 14, 15};
        for (int f = 0; f < 15; ++f)
            EXPECT_EQ(fields(dp)[f], engine::satDp<R717>(index[f], p, 0.3, true)) << index[f];

        Use_bilinear = false;
        o().computeSatDxValues_px(p, 0.3, &dx, e);
        o().computeSatDpValues_px(p, 0.3, &dp, e);
        for (int f = 0; f < 15; ++f) {
            const double scale = std::fabs(engine::satValue<R717>(index[f], p, 0.3, false));
            EXPECT_NEAR(fields(dx)[f], 0.0, 1e-9 * scale) << index[f];
            const double ref = engine::satDp<R717>(index[f], p, 0.3, false);
            EXPECT_NEAR(fields(dp)[f], ref, 1e-9 * std::fabs(ref)) << index[f];
        }
    }
}

// The bicubic saturation value records evaluate at x limited to [0, 1].
TEST_F(Records, BicubicSaturationValuesClampTheQuality) {
    Use_bilinear = false;
    const State pairs[][2] = {{{2e5, 1.3}, {2e5, 1.0}}, {{2e5, -0.2}, {2e5, 0.0}},
                              {{6e6, 40.0}, {6e6, 1.0}}, {{6e6, -1e300}, {6e6, 0.0}}};
    for (const auto& pair : pairs) {
        SatRefProperties a, b;
        int e;
        o().computeSatValues_px(pair[0].p, pair[0].x, &a, e);
        o().computeSatValues_px(pair[1].p, pair[1].x, &b, e);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << pair[0].x;
    }
}

// Saturation value records equal the single-property lookups (SAT is flat in
// x, so the record's cell and the single lookup's column 0 agree).
TEST_F(Records, SaturationValuesMatchTheSinglePropertyPath) {
    const int index[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 14, 15};
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        for (const State& s : kStates) {
            SatRefProperties r;
            int e;
            o().computeSatValues_px(s.p, s.x, &r, e);
            for (int f = 0; f < 15; ++f) {
                const double ref = engine::satValue<R717>(index[f], s.p, s.x, mode);
                EXPECT_NEAR(fields(r)[f], ref, 1e-9 * std::fabs(ref)) << index[f];
            }
        }
    }
}

// States in every kind of bicubic cell: inner, next to the saturation lines
// on both sides, next to the seam on both sides, at the table borders, and
// outside the valid region.
const State kCellKinds[] = {
    {3e5, -0.005}, {3e5, 0.0},    {3e5, 0.005},   {3e5, 0.995},  {3e5, 1.0},
    {3e5, 1.005},  {2e5, 0.988},  {2e5, 0.015},   {R717::PSEUDO - 50.0, 0.3},
    {R717::PSEUDO - 150.0, 1.2},  {R717::PSEUDO, -0.4}, {R717::PSEUDO + 50.0, 0.995},
    {47600.0, 2.5}, {1.09e7, -2.8}, {5e6, 2.16},  {1e6, -2.9},   {1e6, 4.5},
};

// Field order of GenRefProperties and SatRefProperties by property index.
const std::vector<int> kGenFieldIndex = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 7};
const std::vector<int> kSatFieldIndex = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 14, 15};

void expectSameToRounding(double record, double single) {
    EXPECT_NEAR(record, single, 1e-12 * std::fabs(single));
}

// The value, x- and p-derivative records' fields (by property index) against
// the single-property operations; the derivatives only where they are not
// guarded.
template <class Value, class Dx, class Dp>
void expectRecordsOfTheSinglePath(const double* values, const double* dx, const double* dp,
                                  const std::vector<int>& index, bool derivatives, Value value,
                                  Dx xDerivative, Dp pDerivative) {
    for (size_t f = 0; f < index.size(); ++f) {
        const int k = index[f];
        SCOPED_TRACE(k);
        expectSameToRounding(values[f], value(k));
        if (!derivatives) continue;
        expectSameToRounding(dx[f], xDerivative(k));
        expectSameToRounding(dp[f], pDerivative(k));
    }
}

// A bicubic record evaluates each property as the single-property path does,
// with the same cell and the same stencil rule: values everywhere, the
// derivatives where the single path does not guard them (inside the range).
TEST_F(Records, BicubicRecordsEqualTheSinglePropertyPath) {
    Use_bilinear = false;
    std::vector<State> states(std::begin(kStates), std::end(kStates));
    states.insert(states.end(), std::begin(kCellKinds), std::end(kCellKinds));
    for (const State& s : states) {
        SCOPED_TRACE(::testing::Message() << s.p << ", " << s.x);
        GenRefProperties g, dx, dp;
        SatRefProperties sat, sdx, sdp;
        int e;
        o().computeGenValues_px(s.p, s.x, &g, e);
        const bool inRange = e == 0 || e == 501;
        o().computeGenDxValues_px(s.p, s.x, &dx, e);
        o().computeGenDpValues_px(s.p, s.x, &dp, e);
        expectRecordsOfTheSinglePath(
            fields(g), fields(dx), fields(dp), kGenFieldIndex, inRange,
            [&](int k) { return engine::genValue<R717>(k, s.p, s.x, kBicubic); },
            [&](int k) { return engine::genDx<R717>(k, s.p, s.x, kBicubic); },
            [&](int k) { return engine::genDp<R717>(k, s.p, s.x, kBicubic); });
        o().computeSatValues_px(s.p, s.x, &sat, e);
        o().computeSatDxValues_px(s.p, s.x, &sdx, e);
        o().computeSatDpValues_px(s.p, s.x, &sdp, e);
        // The single-property saturation derivatives are guarded outside
        // the general grid's range as well.
        const bool satInRange = inRange && s.p >= R717::PLSAT && s.p <= R717::PSEUDO;
        expectRecordsOfTheSinglePath(
            fields(sat), fields(sdx), fields(sdp), kSatFieldIndex, satInRange,
            [&](int k) { return engine::satValue<R717>(k, s.p, s.x, kBicubic); },
            [&](int k) { return engine::satDx<R717>(k, s.p, s.x, kBicubic); },
            [&](int k) { return engine::satDp<R717>(k, s.p, s.x, kBicubic); });
    }
}

// The bicubic saturation derivative records take the quality limited to
// [0, 1], as the value records do: any quality beyond gives the record at
// the nearer end, finite, with code 0.
TEST_F(Records, BicubicSaturationDerivativesClampTheQuality) {
    Use_bilinear = false;
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double p = 1e6;
    struct Case {
        double x, limited;
    };
    const Case cases[] = {{-3.0, 0.0}, {-1e300, 0.0}, {-kInf, 0.0}, {4.2, 1.0},
                          {1e4, 1.0},  {1e10, 1.0},   {kInf, 1.0},  {1.0 + 1e-9, 1.0}};
    for (auto op : {&I::computeSatDxValues_px, &I::computeSatDpValues_px})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.x);
            SatRefProperties a, b;
            int ea = kUntouchedCode, eb = kUntouchedCode;
            (o().*op)(p, c.x, &a, ea);
            (o().*op)(p, c.limited, &b, eb);
            EXPECT_EQ(ea, 0);
            EXPECT_EQ(eb, 0);
            for (size_t i = 0; i < fieldCount<SatRefProperties>(); ++i) {
                EXPECT_TRUE(std::isfinite(fields(a)[i])) << i;
                EXPECT_EQ(fields(a)[i], fields(b)[i]) << i;
            }
        }
}

}  // namespace
