// Saturation at temperatures and pressures (r717_saturation_at_T, _at_p and
// their C++ forms): the range codes on either side of the tables' saturation
// line, NaN records off it, the states on it against the (p, x) batches, and
// the ends of the line, in both interpolation modes.
#include <gtest/gtest.h>
#include <r717/batch.hpp>
#include <r717/fluid_r717.hpp>
#include <r717/r717.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace batch = RefrigerantProperties::batch;
using Fluid = RefrigerantProperties::R717;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kModes[] = {R717_BILINEAR, R717_BICUBIC};
// Counting fields by size holds only while the record consists of doubles alone. An int member
// would make the loops below read it as part of a double.
constexpr int kFields = sizeof(r717_saturation_record) / sizeof(double);

using Batch = int (*)(size_t, const double*, r717_saturation_record*, int*, int);

struct Results {
    std::vector<r717_saturation_record> records;
    std::vector<int> codes;
};

// The codes start at 1, which no case in this file expects, so a state whose code the function
// never writes shows up as a mismatch. The return value is checked with EXPECT because ASSERT can
// only be used in functions returning void.
Results run(Batch f, const std::vector<double>& in, int mode) {
    Results r{std::vector<r717_saturation_record>(in.size()), std::vector<int>(in.size(), 1)};
    EXPECT_EQ(f(in.size(), in.data(), r.records.data(), r.codes.data(), mode), 0);
    return r;
}

// Views the record as an array of kFields doubles. This needs T to be the first member and the
// others to follow without gaps.
const double* fields(const r717_saturation_record& r) { return &r.T; }

// Not the opposite of allFinite: a record with some NaN fields, or with an infinity, fails both. A
// rejected state must therefore be NaN throughout, and an accepted one finite throughout.
bool allNaN(const r717_saturation_record& r) {
    for (int k = 0; k < kFields; ++k)
        if (!std::isnan(fields(r)[k])) return false;
    return true;
}

bool allFinite(const r717_saturation_record& r) {
    for (int k = 0; k < kFields; ++k)
        if (!std::isfinite(fields(r)[k])) return false;
    return true;
}

struct RangeCase {
    double value;
    int code;
};

// All cases go through one call per mode, so valid and rejected inputs sit side by side in a
// batch. This also shows that a rejected entry does not spoil its neighbours.
void expectCodes(Batch f, const std::vector<RangeCase>& cases) {
    std::vector<double> in;
    for (const RangeCase& c : cases) in.push_back(c.value);
    for (const int mode : kModes) {
        const Results r = run(f, in, mode);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE("input " + std::to_string(cases[i].value) + ", mode " +
                         std::to_string(mode));
            EXPECT_EQ(r.codes[i], cases[i].code);
            if (cases[i].code == 0)
                EXPECT_TRUE(allFinite(r.records[i]));
            else
                EXPECT_TRUE(allNaN(r.records[i]));
        }
    }
}

// The top of the line lies at 399.784 K (PSEUDO), its lowest row at
// 225.746 K (PLSAT), the triple point at 195.495 K.
TEST(BatchSaturation, TemperaturesOffTheLineHaveRangeCodes) {
    // The cases close in on each limit: 399.78 is still on the line and 399.785 gives 304; 225.75
    // is on it and 225.74 gives -302; 195.5 keeps -302 while 195.49, below the triple point, gives
    // -305. Infinities get the range code of their side, and only NaN gets 407.
    expectCodes(r717_saturation_at_T, {
                                          {394.0, 0},
                                          {399.0, 0},
                                          {399.78, 0},
                                          {399.785, 304},
                                          {401.0, 304},  // once p = 10.81 MPa with code 0
                                          {402.0, 304},  // once 406
                                          {405.4, 304},  // the critical point
                                          {406.0, 304},
                                          {500.0, 304},
                                          {kInf, 304},
                                          {300.0, 0},
                                          {225.75, 0},
                                          {225.74, -302},
                                          {200.0, -302},
                                          {195.5, -302},
                                          {195.49, -305},
                                          {100.0, -305},  // once 406
                                          {0.0, -305},
                                          {-kInf, -305},
                                          {kNaN, 407},
                                      });
}

TEST(BatchSaturation, PressuresOffTheLineHaveRangeCodes) {
    // Both ends belong to the line. std::nextafter moves one representable double outwards, so the
    // limits are tested as exact comparisons without a tolerance. Unlike temperatures, pressures
    // have a single code below the line, which zero and negative values share.
    expectCodes(r717_saturation_at_p, {
                                          {Fluid::PLSAT, 0},
                                          {1.0e6, 0},
                                          {Fluid::PSEUDO, 0},
                                          {std::nextafter(Fluid::PSEUDO, kInf), 302},
                                          {1.05e7, 302},
                                          {Fluid::PC, 302},
                                          {1.0e9, 302},
                                          {kInf, 302},
                                          {std::nextafter(Fluid::PLSAT, 0.0), -302},
                                          {1000.0, -302},
                                          {0.0, -302},
                                          {-1.0e5, -302},
                                          {kNaN, 407},
                                      });
}

// Along the whole line, ends included: the temperature's pressure gives the
// temperature back in the general grid, and its record is the (p, x)
// saturation record there; the pressure's temperature leads back to it.
TEST(BatchSaturation, StatesOnTheLineAreThoseOfTheirPressure) {
    constexpr int kPoints = 400;
    std::vector<double> pressures;
    // The 401 pressures are spaced by a constant ratio, so the low end is sampled as densely as
    // the high end in relative terms. At i = 0 the power is 1 and the first value is PLSAT
    // exactly; i = 200 gives the geometric mean of the two ends.
    for (int i = 0; i <= kPoints; ++i)
        pressures.push_back(Fluid::PLSAT * std::pow(Fluid::PSEUDO / Fluid::PLSAT,
                                                    static_cast<double>(i) / kPoints));
    // The power and the product may round, and one double above PSEUDO already has code 302.
    // Setting the last value directly keeps it on the line.
    pressures.back() = Fluid::PSEUDO;
    const std::size_t n = pressures.size();
    for (const int mode : kModes) {
        SCOPED_TRACE(mode);
        const Results atP = run(r717_saturation_at_p, pressures, mode);
        std::vector<double> temperatures(n);
        for (std::size_t i = 0; i < n; ++i) temperatures[i] = atP.records[i].T;
        // Closes the loop: the temperatures found from the pressures go back in, and the pressures
        // that come out are compared with the ones it started from.
        const Results atT = run(r717_saturation_at_T, temperatures, mode);

        std::vector<double> middle(n, 0.5), liquid(n, 0.0), solved(n);
        // The (p, x) batches get the pressures solved from the temperatures, not the original
        // ones. The two may differ in the last digits, and the byte comparison below needs exactly
        // the same input on both sides.
        for (std::size_t i = 0; i < n; ++i) solved[i] = atT.records[i].p;
        std::vector<r717_gen_record> gen(n);
        std::vector<r717_sat_record> sat(n);
        std::vector<int> genCodes(n), satCodes(n);
        ASSERT_EQ(r717_gen_values(R717_PAIR_PX, n, solved.data(), middle.data(), gen.data(),
                                  genCodes.data(), mode),
                  0);
        ASSERT_EQ(r717_sat_values(R717_PAIR_PX, n, solved.data(), liquid.data(), sat.data(),
                                  satCodes.data(), mode),
                  0);
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE("p = " + std::to_string(pressures[i]));
            // The codes are asserted first, since a rejected state has a NaN record and the
            // comparisons after it would only add noise.
            ASSERT_EQ(atP.codes[i], 0);
            ASSERT_EQ(atT.codes[i], 0);
            EXPECT_EQ(atP.records[i].p, pressures[i]);
            EXPECT_EQ(atT.records[i].T, temperatures[i]);
            // The tolerance is relative to the pressure: at p = 1.0e6 it allows a difference of
            // 1e-3. The given quantity, by contrast, must come back unchanged in its own record,
            // as the two exact checks above require.
            EXPECT_NEAR(atT.records[i].p, pressures[i], 1e-9 * pressures[i]);
            EXPECT_NEAR(gen[i].Ts, temperatures[i], 1e-8);
            // The part of the saturation record that starts at vsl must have the layout of
            // r717_sat_record. Moving or inserting a field in one of them breaks this comparison.
            EXPECT_EQ(std::memcmp(&atT.records[i].vsl, &sat[i], sizeof sat[i]), 0);
        }
        // At the two ends the tolerance is not enough: the solved pressure must be the limit
        // itself, or feeding it back could fall outside the line.
        EXPECT_EQ(atT.records.front().p, Fluid::PLSAT);
        EXPECT_EQ(atT.records.back().p, Fluid::PSEUDO);
    }
}

TEST(BatchSaturation, TheCFunctionsEqualTheCxxBatch) {
    const std::vector<double> T = {100.0, 240.0, 300.0, 399.0, 401.0, kNaN};
    const std::vector<double> p = {1.0e4, 1.0e5, 1.4e6, 1.0e7, 1.1e7, kNaN};
    for (const int mode : kModes) {
        const auto cxxMode = mode == R717_BICUBIC ? batch::Interpolation::bicubic
                                                  : batch::Interpolation::bilinear;
        struct Case {
            Batch c;
            void (*cxx)(std::size_t, const double*, batch::SaturationRecord*, int*,
                        batch::Interpolation);
            // A reference to T or p above, both of which outlive the loop, so copying a Case does
            // not copy its inputs.
            const std::vector<double>& in;
        };
        for (const Case& k : {Case{r717_saturation_at_T, batch::saturationAtT, T},
                              Case{r717_saturation_at_p, batch::saturationAtP, p}}) {
            // The inputs include temperatures that the range test rejects, such as 100.0, 401.0
            // and NaN, so the agreement covers failing states as well as valid ones.
            const Results c = run(k.c, k.in, mode);
            std::vector<batch::SaturationRecord> records(k.in.size());
            std::vector<int> codes(k.in.size());
            k.cxx(k.in.size(), k.in.data(), records.data(), codes.data(), cxxMode);
            EXPECT_EQ(codes, c.codes);
            // NaN records would never be equal under ==, so the bytes are compared. This also
            // requires the C and C++ records to have the same layout.
            EXPECT_EQ(std::memcmp(records.data(), c.records.data(),
                                  records.size() * sizeof records[0]),
                      0);
        }
    }
}

// The interpolation modes differ on the line, so a batch that ignored its
// mode would fail.
TEST(BatchSaturation, TheModeArgumentSelectsTheMethod) {
    const std::vector<double> T = {300.0};
    EXPECT_NE(run(r717_saturation_at_T, T, R717_BILINEAR).records[0].p,
              run(r717_saturation_at_T, T, R717_BICUBIC).records[0].p);
}

TEST(BatchSaturation, TheCFunctionsRejectBadArgumentsWithoutWriting) {
    constexpr int kUntouched = 12345;
    const double in[] = {300.0};
    r717_saturation_record record{};
    int code = kUntouched;
    // Each of the first four calls has one bad argument: an unknown mode, then a null input,
    // record or code array. Where a record or code is passed, it must keep its marker.
    for (const Batch f : {r717_saturation_at_T, r717_saturation_at_p}) {
        record.hsl = kUntouched;
        EXPECT_EQ(f(1, in, &record, &code, 2), -1);
        EXPECT_EQ(f(1, nullptr, &record, &code, R717_BILINEAR), -1);
        EXPECT_EQ(f(1, in, nullptr, &code, R717_BILINEAR), -1);
        EXPECT_EQ(f(1, in, &record, nullptr, R717_BICUBIC), -1);
        EXPECT_EQ(code, kUntouched);
        EXPECT_EQ(record.hsl, kUntouched);
        // With n = 0 there is nothing to read or write, so null arrays are accepted and the call
        // returns 0 instead of -1.
        EXPECT_EQ(f(0, nullptr, nullptr, nullptr, R717_BICUBIC), 0);
    }
}

}  // namespace
