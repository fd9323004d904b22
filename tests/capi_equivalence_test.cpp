// Every plain C function gives, to the bit, the result of the interface
// operation it stands for on an object of its own, with the arguments laid
// out as the function's list says: the pointer scatter, the density places
// and the v-form places. Both interpolation modes; finite, non-finite and
// out-of-range states alike.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <r717/r717.h>
#include <r717/r717.hpp>

#include "capi/function_lists.hpp"
#include "capi_spy.hpp"

namespace {

using r717_test::bits;
using r717_test::Spy;

using RefrigerantProperties::Concentration;
using RefrigerantProperties::GenRefProperties;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::GenRefPropertiesPipev2;
using RefrigerantProperties::GenThermalPro;
using RefrigerantProperties::GenTransportPro;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;
using RefrigerantProperties::SatRefPropertiesPipe;
using RefrigerantProperties::SatThermalPro;
using RefrigerantProperties::SatTransportPro;

// Besides being an input, this is what quantity() returns for a kind it does not handle. Results
// that hold it cannot be compared with ==, since a NaN differs even from itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Fills every place that a call must neither read nor write.
constexpr double kUntouched = -123456.75;

// The members are passed by address to the C functions. ValuesAtTheStateAndAtOtherInputs also uses
// the struct for pairs that are not (p, x), such as pressure with enthalpy or temperature with x.
struct State {
    double p, x;
};

// Subcooled, saturated, two-phase, superheated and supercritical states, the
// edges of the grid, states outside it and non-finite inputs.
const State kStates[] = {
    {1.0e5, -0.5},   {1.0e5, 0.0},      {5.0e5, 0.3},   {1.4e6, 1.0},    {2.0e6, 1.5},
    {1.05e7, 0.2},   {1.09e7, 2.0},     {47520.0, 0.5}, {3.0e4, 0.5},    {2.0e7, 0.5},
    {1.0e5, -3.0},   {1.0e5, 5.0},      {kNaN, 0.5},    {1.0e6, kNaN},   {kInf, 0.5},
    {-kInf, 0.5},    {1.0e6, kInf},     {1e300, 1e300}, {-0.0, -0.0},    {4.9e-324, 0.5},
};

// One run of each parameterized test. The name becomes the last part of the test name, so it must
// be unique in the suite and hold only letters, digits or underscores.
struct Mode {
    const char* name;
    bool spy;
    bool bilinear;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Mode.
// Without it a parameter would be printed as raw bytes, with a pointer value that can change from
// run to run.
void PrintTo(const Mode& m, std::ostream* os) { *os << m.name; }

// Keeps two objects apart: the global pgRefrigerant, which the C functions work on, and ref_, on
// which a test calls the matching operation. Sharing one object would let state left by the first
// call leak into the second and hide a difference.
class CapiEquivalence : public ::testing::TestWithParam<Mode> {
protected:
    // Releasing first makes each test start from a newly made global object, whatever an earlier
    // test left behind. The interpolation switch is set last, once both objects are in place.
    void SetUp() override {
        ReleaseDll();
        InitialDll();
        ASSERT_NE(pgRefrigerant, nullptr);
        // Saved before the spy can replace it, because TearDown has to put this very pointer back.
        real_ = pgRefrigerant;
        if (GetParam().spy) {
            pgRefrigerant = &installed_;
            ref_ = &reference_;
        } else {
            // Outside spy mode the reference is a second real object. The fixture owns it and
            // TearDown deletes it.
            ref_ = createRefrigerant();
        }
        Use_bilinear = GetParam().bilinear;
    }
    // Order matters here: the real pointer goes back before ReleaseDll, which would otherwise be
    // left with the address of a fixture member. Use_bilinear is global, so it is set to true
    // again for whatever test runs next in the process.
    void TearDown() override {
        Use_bilinear = true;
        if (!GetParam().spy) deleteRefrigerant(ref_);
        pgRefrigerant = real_;
        ReleaseDll();
    }
    // Owned only when the mode has no spy. In spy mode it points to reference_, a member that must
    // not be passed to deleteRefrigerant.
    RefrigerantInterface* ref_ = nullptr;

private:
    RefrigerantInterface* real_ = nullptr;
    // Stands in for the global object during a spy run. It lives as long as the fixture, so the
    // global pointer must not keep its address after TearDown.
    Spy installed_;
    Spy reference_;
};

// Every TEST_P of the fixture runs three times, under names such as
// Modes/CapiEquivalence.Constants/bicubic. The spy run has bilinear set too, but its calls end in
// the spies.
INSTANTIATE_TEST_SUITE_P(Modes, CapiEquivalence,
                         ::testing::Values(Mode{"spy", true, true}, Mode{"bilinear", false, true},
                                           Mode{"bicubic", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares bit patterns, so two equal NaNs match while 0.0 and -0.0 do not; a plain == would get
// both the other way round.
void expectSame(const std::vector<double>& actual, const std::vector<double>& expected,
                const std::string& what) {
    // A size mismatch ends only this helper and not the calling test, but it keeps the loop below
    // from indexing past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    // Each element is checked without stopping, so one run shows every wrong place. Numbers in the
    // message start at 1: index 3 is reported as argument 4.
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(bits(actual[i]), bits(expected[i]))
            << what << ", argument " << i + 1 << ": " << actual[i] << " vs " << expected[i];
}

// ---- Single values -------------------------------------------------------

using CValue2 = double (*)(const double*, const double*);
using CValue4 = double (*)(const double*, const double*, const double*, const double*);
using Value2 = double (RefrigerantInterface::*)(double, double) const;
using Value4 = double (RefrigerantInterface::*)(double, double, double, double) const;

// Pairs a C function, which takes its inputs by pointer, with the member operation, which takes
// them by value. The second input is x for the state lists and may be another quantity for the
// rest.
struct Value2Case {
    const char* name;
    CValue2 c;
    Value2 op;
};
// The same pairing for operations that take a state followed by a step in p and a step in x.
struct Value4Case {
    const char* name;
    CValue4 c;
    Value4 op;
};

// For T_px this gives {"T_px", &::T_px, &RefrigerantInterface::T_px}, with the comma that lets
// list entries follow each other in an initializer. A listed name that lacks either function, or
// has another signature, stops the build.
#define R717_TEST_ENTRY(name) {#name, &::name, &RefrigerantInterface::name},

// The function lists are expanded into tables here, so a function added to a list is tested
// without another line, apart from the expected count.
TEST_P(CapiEquivalence, ValuesAtTheStateAndAtOtherInputs) {
    const Value2Case atState[] = {R717_C_VALUES_PX(R717_TEST_ENTRY) R717_C_DERIVATIVES_PX(
        R717_TEST_ENTRY) R717_C_SATURATION_PX(R717_TEST_ENTRY)};
    const Value2Case other[] = {R717_C_VALUES_OTHER(R717_TEST_ENTRY)};
    // The counts guard against a list that shrinks: a dropped name would otherwise just go
    // untested. With 20 states, this table gives 20 * 93 = 1860 comparisons in each mode.
    EXPECT_EQ(std::size(atState), 93u);
    EXPECT_EQ(std::size(other), 22u);
    for (const State& st : kStates) {
        for (const Value2Case& c : atState)
            EXPECT_EQ(bits(c.c(&st.p, &st.x)), bits((ref_->*c.op)(st.p, st.x)))
                << c.name << "(" << st.p << ", " << st.x << ")";
        // The same inputs, and inputs of the second quantity's own kind.
        const double h = ref_->h_px(st.p, st.x);
        const double T = ref_->T_px(st.p, st.x);
        // Each function of the second table sees (p, x), (p, h) and (T, x), whatever its own
        // inputs mean. A mismatched kind is fine, because only agreement between both sides is
        // checked, not a sensible value.
        const State inputs[] = {st, {st.p, h}, {T, st.x}};
        for (const State& in : inputs)
            for (const Value2Case& c : other)
                EXPECT_EQ(bits(c.c(&in.p, &in.x)), bits((ref_->*c.op)(in.p, in.x)))
                    << c.name << "(" << in.p << ", " << in.x << ")";
        // The interface operation takes pressure only, while the C function has a second pointer.
        // Passing null there shows that the pointer is not read; a read would most likely crash
        // the test.
        EXPECT_EQ(bits(dTglide_p(&st.p, nullptr)), bits(ref_->dTglide_p(st.p)));
    }
}

// The C call takes four pointers: p, x, then the step in p and the step in x. Mixing up their
// order would show with the unequal steps used here.
TEST_P(CapiEquivalence, FirstOrderChangesTakeAStateAndAStep) {
    const Value4Case changes[] = {R717_C_CHANGES(R717_TEST_ENTRY)};
    EXPECT_EQ(std::size(changes), 25u);
    // Covers a normal step, no step at all, a negative step in one variable at a time, and
    // non-finite steps in p. Together that is 20 * 6 * 25 = 3000 comparisons in each mode.
    const double steps[][2] = {{1000.0, 0.01}, {0.0, 0.0}, {-2500.0, 0.0}, {0.0, -0.02},
                               {kNaN, 0.01},   {kInf, 0.0}};
    for (const State& st : kStates)
        for (const auto& d : steps)
            for (const Value4Case& c : changes)
                EXPECT_EQ(bits(c.c(&st.p, &st.x, &d[0], &d[1])),
                          bits((ref_->*c.op)(st.p, st.x, d[0], d[1])))
                    << c.name << "(" << st.p << ", " << st.x << ", " << d[0] << ", " << d[1]
                    << ")";
}

TEST_P(CapiEquivalence, Constants) {
    using CConstant = double (*)();
    // Constants take no state, so one call on each side is enough and the table needs only a name
    // and two pointers.
    struct Case {
        const char* name;
        CConstant c;
        double (RefrigerantInterface::*op)() const;
    };
    const Case constants[] = {R717_C_CONSTANTS(R717_TEST_ENTRY)};
    EXPECT_EQ(std::size(constants), 20u);
    for (const Case& c : constants) EXPECT_EQ(bits(c.c()), bits((ref_->*c.op)())) << c.name;
    // Compared directly and apart from the table, whose entries all return double.
    EXPECT_EQ(getRefComNum(), ref_->getRefComNum());
}

#undef R717_TEST_ENTRY

// ---- Records at (p, x) ----------------------------------------------------

std::vector<double> generalPlaces(const GenRefProperties& r, double density) {
    // Lists the twelve outputs that follow p and x. The density comes in as an argument because
    // this record holds a volume, and because value and derivative records turn that volume into a
    // density in different ways.
    return {r.T, r.Ts, r.h, density, r.s, r.Cp, r.mu, r.lambda, r.CpCv, r.n_is, r.c, r.dTglide};
}

// Gives 15 values, which with the two inputs in front fill the 17 places of callS. Both densities
// are passed in, since the record holds the volumes vsl and vsv.
std::vector<double> saturationPlaces(const SatRefProperties& r, double rhosl, double rhosv) {
    return {rhosl,  rhosv,      r.hsl,      r.hsv,   r.ssl, r.ssv, r.Cpsl, r.Cpsv,
            r.musl, r.musv, r.lambdasl, r.lambdasv, r.sigma, r.csl, r.csv};
}

using CListB = void (*)(R717_C_PARAMS_B);
using CListS = void (*)(R717_C_PARAMS_S(a, b));
using GeneralOp = void (RefrigerantInterface::*)(double, double, GenRefProperties*, int&);
using SaturationOp = void (RefrigerantInterface::*)(double, double, SatRefProperties*, int&);

// Returns outputs only, so index i is argument i + 3 of the C call. A place the call fails to
// write keeps kUntouched and then differs from the expected value.
std::vector<double> callB(CListB f, const State& st, int& err) {
    std::vector<double> o(12, kUntouched);
    f(&st.p, &st.x, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9],
      &o[10], &o[11], &err);
    return o;
}

// The two inputs sit in the first two places of the same vector, so the result also shows whether
// the call left them alone. They are named a and b because the list is shared with input pairs
// other than (p, x).
std::vector<double> callS(CListS f, double a, double b, int& err) {
    std::vector<double> o(17, kUntouched);
    o[0] = a;
    o[1] = b;
    f(&o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10], &o[11],
      &o[12], &o[13], &o[14], &o[15], &o[16], &err);
    return o;
}

// The caller's error variable is handed to the operation as it is: the same
// start value gives the same code on both sides.
constexpr int kErrorStarts[] = {0, 999};

// A record function at (p, x) and the operation it stands for; derivative
// records put a density derivative at their density places.
template <class CFunction, class Record>
struct RecordAtCase {
    const char* name;
    CFunction c;
    void (RefrigerantInterface::*op)(double, double, Record*, int&);
    bool derivative;
};

// Every case at every state and error start value: the C call's places
// against `expected(state, record of the operation, derivative)`.
template <class CFunction, class Record, std::size_t N, class Call, class Expected>
void expectRecordsAt(RefrigerantInterface& ref, const RecordAtCase<CFunction, Record> (&cases)[N],
                     Call call, Expected expected) {
    // Three cases at 20 states with two error starts make 120 record comparisons for each test
    // that uses this helper.
    for (const State& st : kStates)
        for (const auto& c : cases)
            for (int start : kErrorStarts) {
                // Each side gets its own copy of the start value. With a shared variable the
                // second call would start from the code the first one left.
                int errC = start, errRef = start;
                const std::vector<double> actual = call(c.c, st, errC);
                // Zeroed so that a field the operation does not write reads as 0 rather than as an
                // indeterminate value, which would make the comparison random.
                Record r{};
                (ref.*c.op)(st.p, st.x, &r, errRef);
                expectSame(actual, expected(st, r, c.derivative), c.name);
                EXPECT_EQ(errC, errRef) << c.name;
            }
}

// The three functions share one argument list, so callB serves them all and only the derivative
// flag changes how the density place is worked out.
TEST_P(CapiEquivalence, GeneralRecordsAtTheState) {
    using Case = RecordAtCase<CListB, GenRefProperties>;
    const Case cases[] = {
        {"computeGenValues_px", &computeGenValues_px, &RefrigerantInterface::computeGenValues_px,
         false},
        {"computeGenDxValues_px", &computeGenDxValues_px,
         &RefrigerantInterface::computeGenDxValues_px, true},
        {"computeGenDpValues_px", &computeGenDpValues_px,
         &RefrigerantInterface::computeGenDpValues_px, true},
    };
    expectRecordsAt(
        *ref_, cases, [](CListB f, const State& st, int& err) { return callB(f, st, err); },
        [&](const State& st, const GenRefProperties& r, bool derivative) {
            // Value records: the density 1 / v; derivative records: the
            // density derivative -dv / v^2 with v at the same state.
            const double v = ref_->v_px(st.p, st.x);
            // With v = 0.5 and dv = 0.01 the derivative is -0.01 / 0.25 = -0.04, while 1 / dv
            // would be 100. The form of the expression counts too: multiplying by 1 / v twice may
            // round differently and fail the bit comparison.
            return generalPlaces(r, derivative ? -r.v / (v * v) : 1.0 / r.v);
        });
}

// Works like the general record test, but through callS, so the two inputs are part of what is
// compared.
TEST_P(CapiEquivalence, SaturationRecordsAtTheState) {
    using Case = RecordAtCase<CListS, SatRefProperties>;
    const Case cases[] = {
        {"computeSatValues_px", &computeSatValues_px, &RefrigerantInterface::computeSatValues_px,
         false},
        {"computeSatDxValues_px", &computeSatDxValues_px,
         &RefrigerantInterface::computeSatDxValues_px, true},
        {"computeSatDpValues_px", &computeSatDpValues_px,
         &RefrigerantInterface::computeSatDpValues_px, true},
    };
    expectRecordsAt(
        *ref_, cases,
        [](CListS f, const State& st, int& err) { return callS(f, st.p, st.x, err); },
        [&](const State& st, const SatRefProperties& r, bool derivative) {
            // The inputs stay; the densities, or their derivatives -dv rho^2
            // with the saturated densities at the same state.
            const double rl = derivative ? ref_->rhosl_px(st.p, st.x) : 0.0;
            const double rv = derivative ? ref_->rhosv_px(st.p, st.x) : 0.0;
            std::vector<double> expected = {st.p, st.x};
            // The products run from left to right, -dv * rho * rho. Regrouping them could change
            // the last bit and break the comparison.
            for (double d : derivative ? saturationPlaces(r, -r.vsl * rl * rl, -r.vsv * rv * rv)
                                       : saturationPlaces(r, 1.0 / r.vsl, 1.0 / r.vsv))
                expected.push_back(d);
            return expected;
        });
}

// The density place of a derivative record is the derivative of the density:
// the difference quotient of the density place of the value record, in x and
// in p. The reciprocal of dv would be far off, and infinite for the
// saturation record along x, where the saturated volumes do not change.
TEST(CapiDensityDerivatives, MatchDifferenceQuotientsOfTheDensity) {
    // This test has no fixture, so it creates the global object itself and has to reset the switch
    // and release the object at its end.
    ReleaseDll();
    InitialDll();
    ASSERT_NE(pgRefrigerant, nullptr);
    // Away from the saturation lines, where the density has a kink in x.
    const State states[] = {{1.0e5, -0.5}, {5.0e5, 0.3},  {8.0e5, 1.2},  {1.4e6, 0.5},
                            {2.0e6, 1.5},  {3.0e6, -0.2}, {5.0e6, 0.7},  {1.05e7, 0.2},
                            {1.09e7, 2.0}};
    // An absolute step: x = 0.3 is sampled at 0.2999 and 0.3001.
    constexpr double kStepX = 1e-4;
    // Scaled by the pressure, as the states span two orders of magnitude. At 5.0e5 Pa the step is
    // 5 Pa, so the samples lie at 499995 and 500005 Pa.
    constexpr double kRelativeStepP = 1e-5;
    constexpr double kTolerance = 1e-3;  // relative: the quotient's own error
    // An index into the result of callB, which leaves out p and x: T, Ts, h, then the density.
    constexpr int kGenDensity = 3;       // the rho place after p, x
    // The result of callS does keep its two inputs at indexes 0 and 1, so the saturated densities
    // start at 2.
    constexpr int kSatLiquid = 2, kSatVapour = 3;
    // Always reads the value record, so the quotient is independent of the derivative functions it
    // is compared with. The error code is dropped.
    auto density = [](const State& st, int place, bool saturation) {
        int err = 0;
        return saturation ? callS(&computeSatValues_px, st.p, st.x, err)[place]
                          : callB(&computeGenValues_px, st, err)[place];
    };
    // A central difference: the sample above minus the one below, over twice the step. Its error
    // shrinks with the square of the step, where a one-sided quotient would only improve linearly.
    auto quotient = [&](const State& st, int place, bool saturation, bool inX) {
        const double d = inX ? kStepX : kRelativeStepP * st.p;
        const State up = inX ? State{st.p, st.x + d} : State{st.p + d, st.x};
        const State down = inX ? State{st.p, st.x - d} : State{st.p - d, st.x};
        return (density(up, place, saturation) - density(down, place, saturation)) / (2.0 * d);
    };
    // The switch is set before any call of the round, so the derivative and the samples of its
    // quotient come from the same interpolation.
    for (bool bilinear : {true, false}) {
        Use_bilinear = bilinear;
        for (const State& st : states) {
            SCOPED_TRACE(testing::Message() << (bilinear ? "bilinear" : "bicubic") << " ("
                                            << st.p << ", " << st.x << ")");
            int err = 0;
            const double dx = callB(&computeGenDxValues_px, st, err)[kGenDensity];
            const double dp = callB(&computeGenDpValues_px, st, err)[kGenDensity];
            const double fx = quotient(st, kGenDensity, false, true);
            const double fp = quotient(st, kGenDensity, false, false);
            // The tolerance is scaled by the quotient: a slope of -50 may be off by 0.05. The
            // absolute value is needed because the slope can be negative, and a negative tolerance
            // would reject everything.
            EXPECT_NEAR(dx, fx, kTolerance * std::fabs(fx)) << "computeGenDxValues_px";
            EXPECT_NEAR(dp, fp, kTolerance * std::fabs(fp)) << "computeGenDpValues_px";
            // Leaves out only the saturation half of the round; the general record has already
            // been checked at this state.
            if (st.p >= RefrigerantProperties::R717::PSEUDO) continue;  // no saturation there
            const std::vector<double> sx = callS(&computeSatDxValues_px, st.p, st.x, err);
            const std::vector<double> sp = callS(&computeSatDpValues_px, st.p, st.x, err);
            for (int place : {kSatLiquid, kSatVapour}) {
                // Only the derivative in p is compared with a quotient. Along x the expected value
                // is zero, so a relative tolerance would be zero as well.
                const double fsp = quotient(st, place, true, false);
                EXPECT_NEAR(sp[place], fsp, kTolerance * std::fabs(fsp))
                    << "computeSatDpValues_px place " << place + 1;
                // Catches a reciprocal taken of an unchanged volume, where 1 / 0 gives infinity.
                EXPECT_TRUE(std::isfinite(sx[place]))
                    << "computeSatDxValues_px place " << place + 1;
                // From x = 0 to x = 1 the saturated densities do not depend on x, so the
                // derivative must vanish. The limit follows the density: 6e-7 for a density of
                // 600. Outside that range only finiteness is required.
                if (st.x >= 0.0 && st.x <= 1.0) {
                    EXPECT_LE(std::fabs(sx[place]), 1e-9 * density(st, place, true))
                        << "computeSatDxValues_px place " << place + 1;
                }
            }
        }
    }
    // Global state goes back to bilinear before the release, as in TearDown.
    Use_bilinear = true;
    ReleaseDll();
}

// These functions fill only part of a full record, each with a list of its own, so each gets its
// own block instead of the shared helper.
TEST_P(CapiEquivalence, PartialRecordsAtTheState) {
    for (const State& st : kStates) {
        SCOPED_TRACE(testing::Message() << "(" << st.p << ", " << st.x << ")");
        {
            // This C form has no error argument, so the operation's code is not compared. Its list
            // also differs from the other general ones: the volume is given as it is, and the
            // fifth place is the difference T - Ts, for example 300 - 290 = 10.
            std::vector<double> o(6, kUntouched);
            computeGenValues2_px(&st.p, &st.x, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5]);
            GenRefProperties r{};
            int err = 0;
            ref_->computeGenValues2_px(st.p, st.x, &r, err);
            expectSame(o, {r.T, r.Ts, r.h, r.v, r.T - r.Ts, r.s}, "computeGenValues2_px");
        }
        for (int start : kErrorStarts) {
            int errC = start, errRef = start;
            // This record already holds rho, so the place is a plain copy and no reciprocal is
            // taken.
            std::vector<double> o(6, kUntouched);
            computeGenThermalValues_px(&st.p, &st.x, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5],
                                       &errC);
            GenThermalPro r{};
            ref_->computeGenThermalValues_px(st.p, st.x, &r, errRef);
            expectSame(o, {r.T, r.Ts, r.h, r.rho, r.s, r.dTsh}, "computeGenThermalValues_px");
            EXPECT_EQ(errC, errRef);
        }
        for (int start : kErrorStarts) {
            int errC = start, errRef = start;
            // Seven outputs without any density, so every place is a copy of its field.
            std::vector<double> o(7, kUntouched);
            computeGenTransportValues_px(&st.p, &st.x, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5],
                                         &o[6], &errC);
            GenTransportPro r{};
            ref_->computeGenTransportValues_px(st.p, st.x, &r, errRef);
            expectSame(o, {r.Cp, r.mu, r.lambda, r.CpCv, r.n_is, r.c, r.dTglide},
                       "computeGenTransportValues_px");
            EXPECT_EQ(errC, errRef);
        }
        for (int start : kErrorStarts) {
            int errC = start, errRef = start;
            // Only the outputs are in this vector, unlike callS, so index 0 is rhosl. The
            // densities are copied from the record.
            std::vector<double> o(6, kUntouched);
            computeSatThermalValues_px(&st.p, &st.x, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5],
                                       &errC);
            SatThermalPro r{};
            ref_->computeSatThermalValues_px(st.p, st.x, &r, errRef);
            expectSame(o, {r.rhosl, r.rhosv, r.hsl, r.hsv, r.ssl, r.ssv},
                       "computeSatThermalValues_px");
            EXPECT_EQ(errC, errRef);
        }
        for (int start : kErrorStarts) {
            int errC = start, errRef = start;
            // The C function takes the full saturation list of 17 places although it fills only
            // the last nine, which is why callS fits and why the six places before them must still
            // hold kUntouched.
            const std::vector<double> o = callS(&computeSatTransportValues_px, st.p, st.x, errC);
            SatTransportPro r{};
            ref_->computeSatTransportValues_px(st.p, st.x, &r, errRef);
            // The places from rhosl to ssv stay as they were.
            const std::vector<double> expected = {
                st.p,   st.x,   kUntouched, kUntouched, kUntouched, kUntouched,
                kUntouched, kUntouched, r.Cpsl, r.Cpsv, r.musl, r.musv,
                r.lambdasl, r.lambdasv, r.sigma, r.csl, r.csv};
            expectSame(o, expected, "computeSatTransportValues_px");
            EXPECT_EQ(errC, errRef);
        }
        {
            double cliq = kUntouched, cvap = kUntouched;
            computeConcentration_px(&st.p, &st.x, &cliq, &cvap);
            Concentration r{};
            ref_->computeConcentration_px(st.p, st.x, &r);
            // The record holds arrays, but the C function returns one value for each phase: the
            // first element.
            expectSame({cliq, cvap}, {r.cliq[0], r.cvap[0]}, "computeConcentration_px");
        }
    }
}

// ---- Two-input states -----------------------------------------------------

// What stands at a place of a general list.
enum class Q { p, x, T, Ts, h, rho, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh };

// Names the shapes of the general argument list. A and AV have 14 places, AD and ADV add dTsh as a
// 15th, and the D2 group has 14 because it carries dTsh but only one of T and Ts. A V in the name
// puts the volume where the others have the density.
enum class List { A, AV, AD, ADV, D2, D2S, D2V };

// The general lists, place by place; the error pointer follows the last.
std::vector<Q> layout(List list) {
    using enum Q;
    // The eight places shared by all shapes, always right after the density or volume.
    const std::vector<Q> tail = {s, Cp, mu, lambda, CpCv, n_is, c, dTglide};
    std::vector<Q> l;
    switch (list) {
        case List::A: case List::AD: l = {p, x, T, Ts, h, rho}; break;
        case List::AV: case List::ADV: l = {p, x, T, Ts, h, v}; break;
        case List::D2: l = {p, x, T, h, rho}; break;
        case List::D2S: l = {p, x, Ts, h, rho}; break;
        case List::D2V: l = {p, x, T, h, v}; break;
    }
    l.insert(l.end(), tail.begin(), tail.end());
    // Every shape but A and AV ends with dTsh, so its place is 15 after a six-place head and 14
    // after a five-place one.
    if (list != List::A && list != List::AV) l.push_back(dTsh);
    return l;
}

// Counts from 1, like the pair table, and returns 0 for a quantity that the list lacks. For dTsh
// it gives 15 in AD, 14 in D2 and 0 in A.
int placeOf(List list, Q q) {
    const std::vector<Q> l = layout(list);
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == q) return static_cast<int>(i) + 1;
    return 0;
}

// A record field at its list place: the density where the list says rho,
// the superheat input left as it was.
double placeValue(Q q, const GenRefPropertiesAll& r, double dTshInput) {
    // Takes one field at a time, so a single function serves all seven shapes. Only two places are
    // not copies: the density, where v = 0.5 gives 2, and the superheat, which comes from the
    // caller.
    switch (q) {
        case Q::p: return r.p;
        case Q::x: return r.x;
        case Q::T: return r.T;
        case Q::Ts: return r.Ts;
        case Q::h: return r.h;
        case Q::rho: return 1.0 / r.v;
        case Q::v: return r.v;
        case Q::s: return r.s;
        case Q::Cp: return r.Cp;
        case Q::mu: return r.mu;
        case Q::lambda: return r.lambda;
        case Q::CpCv: return r.CpCv;
        case Q::n_is: return r.n_is;
        case Q::c: return r.c;
        case Q::dTglide: return r.dTglide;
        case Q::dTsh: return dTshInput;
    }
    return 0.0;
}

using GeneralCall = void (*)(double*, int*);
using SaturationCall = void (*)(double*, int*);
using StateOp = void (RefrigerantInterface::*)(double, double, GenRefPropertiesAll*, int&);

// Describes one C function for an input pair together with its operation. The quantities stand in
// the order of the operation's arguments, which need not be the order of their places: Tx reads
// place 3 first, then place 2. The saturation members are null where the pair has no saturation
// function of its own.
struct PairCase {
    const char* name;
    List list;
    int place1, place2;  // where the inputs are read, as the pair table lists them
    Q q1, q2;
    GeneralCall general;
    StateOp generalOp;
    SaturationCall saturation;
    SaturationOp saturationOp;
};

// Spreads consecutive elements of one array over the pointer arguments, so a test can treat any
// list as a vector.
#define R717_TEST_ARGS14 a, a + 1, a + 2, a + 3, a + 4, a + 5, a + 6, a + 7, a + 8, a + 9, \
                         a + 10, a + 11, a + 12, a + 13
// A lambda without captures converts to a plain function pointer. That gives C functions with
// different argument counts one common type, which the table needs.
#define R717_TEST_CALL_14(fn) [](double* a, int* e) { fn(R717_TEST_ARGS14, e); }
#define R717_TEST_CALL_15(fn) [](double* a, int* e) { fn(R717_TEST_ARGS14, a + 14, e); }
// Every saturation list has 17 places whatever the pair, so this one wrapper serves them all.
#define R717_TEST_CALL_17(fn) \
    [](double* a, int* e) { fn(R717_TEST_ARGS14, a + 14, a + 15, a + 16, e); }
// R717_TEST_PAIR picks one of these by pasting the list name onto R717_TEST_CALL_. The count must
// agree with layout(), which sizes the array: a 15-place call on a 14-place vector would hand out
// a pointer past its end.
#define R717_TEST_CALL_A R717_TEST_CALL_14
#define R717_TEST_CALL_AV R717_TEST_CALL_14
#define R717_TEST_CALL_AD R717_TEST_CALL_15
#define R717_TEST_CALL_ADV R717_TEST_CALL_15
#define R717_TEST_CALL_D2 R717_TEST_CALL_14
#define R717_TEST_CALL_D2S R717_TEST_CALL_14
#define R717_TEST_CALL_D2V R717_TEST_CALL_14

// From pT it builds the names computeGenValues_pT and computeSatValues_pT on both the C and the
// interface side, so a row states only the list, the places and the quantities.
#define R717_TEST_PAIR(pair, LIST, n1, n2, q1, q2)                                          \
    PairCase{#pair, List::LIST, n1, n2, Q::q1, Q::q2,                                       \
             R717_TEST_CALL_##LIST(computeGenValues_##pair),                                \
             &RefrigerantInterface::computeGenValues_##pair,                               \
             R717_TEST_CALL_17(computeSatValues_##pair),                                    \
             &RefrigerantInterface::computeSatValues_##pair}
// The C name ends in 2 but the operation does not: computeGenValues_pdTsh2 stands for the same
// operation as computeGenValues_pdTsh and differs only in its list. The saturation members are
// null, so that part is not run a second time.
#define R717_TEST_PAIR2(pair, LIST, n1, n2, q1, q2)                                         \
    PairCase{#pair "2", List::LIST, n1, n2, Q::q1, Q::q2,                                   \
             R717_TEST_CALL_##LIST(computeGenValues_##pair##2),                             \
             &RefrigerantInterface::computeGenValues_##pair, nullptr, nullptr}

// Pair names can mislead: Ts is T with s, Tsh is Ts with h, and Tss is Ts with s. The places
// settle which is meant.
const PairCase kPairs[] = {
    R717_TEST_PAIR(pT, A, 1, 3, p, T),          R717_TEST_PAIR(ph, A, 1, 5, p, h),
    R717_TEST_PAIR(pv, AV, 1, 6, p, v),         R717_TEST_PAIR(pdTsh, AD, 1, 15, p, dTsh),
    R717_TEST_PAIR(ps, A, 1, 7, p, s),          R717_TEST_PAIR(Tx, A, 3, 2, T, x),
    R717_TEST_PAIR(Tsx, A, 4, 2, Ts, x),        R717_TEST_PAIR(hx, A, 5, 2, h, x),
    R717_TEST_PAIR(vx, AV, 6, 2, v, x),         R717_TEST_PAIR(dTshx, AD, 15, 2, dTsh, x),
    R717_TEST_PAIR(sx, A, 7, 2, s, x),          R717_TEST_PAIR(TTs, A, 3, 4, T, Ts),
    R717_TEST_PAIR(Th, A, 3, 5, T, h),          R717_TEST_PAIR(TdTsh, AD, 3, 15, T, dTsh),
    R717_TEST_PAIR(Ts, A, 3, 7, T, s),          R717_TEST_PAIR(Tsh, A, 4, 5, Ts, h),
    R717_TEST_PAIR(Tsv, AV, 4, 6, Ts, v),       R717_TEST_PAIR(Tv, AV, 3, 6, T, v),
    R717_TEST_PAIR(TsdTsh, AD, 4, 15, Ts, dTsh), R717_TEST_PAIR(Tss, A, 4, 7, Ts, s),
    R717_TEST_PAIR(hv, AV, 5, 6, h, v),         R717_TEST_PAIR(hdTsh, AD, 5, 15, h, dTsh),
    R717_TEST_PAIR(hs, A, 5, 7, h, s),          R717_TEST_PAIR(vdTsh, ADV, 6, 15, v, dTsh),
    R717_TEST_PAIR(vs, AV, 6, 7, v, s),         R717_TEST_PAIR(sdTsh, AD, 7, 15, s, dTsh),
    R717_TEST_PAIR2(pdTsh, D2, 1, 14, p, dTsh), R717_TEST_PAIR2(dTshx, D2, 14, 2, dTsh, x),
    R717_TEST_PAIR2(TdTsh, D2, 3, 14, T, dTsh), R717_TEST_PAIR2(TsdTsh, D2S, 3, 14, Ts, dTsh),
    R717_TEST_PAIR2(hdTsh, D2, 4, 14, h, dTsh), R717_TEST_PAIR2(vdTsh, D2V, 5, 14, v, dTsh),
    R717_TEST_PAIR2(sdTsh, D2, 6, 14, s, dTsh),
};

// The quantities of a state as inputs of the pairs.
double quantity(RefrigerantInterface& r, const State& st, Q q) {
    // Working the inputs out from a state gives pairs that belong together, such as the T and h of
    // one point. Only the eight quantities that occur in kPairs are handled.
    switch (q) {
        case Q::p: return st.p;
        case Q::x: return st.x;
        case Q::T: return r.T_px(st.p, st.x);
        case Q::Ts: return r.Ts_px(st.p, st.x);
        case Q::h: return r.h_px(st.p, st.x);
        case Q::v: return r.v_px(st.p, st.x);
        case Q::s: return r.s_px(st.p, st.x);
        case Q::dTsh: return r.dTsh_px(st.p, st.x);
        default: return kNaN;
    }
}

// Checks the hand-written places against layout() without calling the library. A wrong place would
// otherwise make TwoInputStates feed an input into the wrong argument.
TEST(CapiPairs, InputPlacesFollowTheListLayouts) {
    // 26 pairs with a saturation function and 7 of the second form.
    EXPECT_EQ(std::size(kPairs), 33u);
    for (const PairCase& c : kPairs) {
        EXPECT_EQ(placeOf(c.list, c.q1), c.place1) << c.name;
        EXPECT_EQ(placeOf(c.list, c.q2), c.place2) << c.name;
    }
}

// Inputs and outputs share one argument list here, so the call reads two places of the vector and
// may write the others and those two as well.
TEST_P(CapiEquivalence, TwoInputStates) {
    // Input pairs from physical states, plus raw non-finite and huge inputs.
    struct Inputs {
        double a, b;
    };
    for (const PairCase& c : kPairs) {
        std::vector<Inputs> inputs;
        // The 20 states give 20 pairs and the five raw values below add ten more, so each function
        // sees 30 pairs, each with both error starts.
        for (const State& st : kStates)
            inputs.push_back({quantity(*ref_, st, c.q1), quantity(*ref_, st, c.q2)});
        // Each raw value stands once as the first and once as the second input. The 300.0 beside
        // it is only a finite partner and need not make physical sense.
        for (double raw : {kNaN, kInf, -kInf, 1e300, -0.0}) {
            inputs.push_back({raw, 300.0});
            inputs.push_back({300.0, raw});
        }
        for (const Inputs& in : inputs) {
            SCOPED_TRACE(testing::Message() << c.name << "(" << in.a << ", " << in.b << ")");
            const std::vector<Q> l = layout(c.list);
            for (int start : kErrorStarts) {
                std::vector<double> args(l.size(), kUntouched);
                // Table places count from 1 and the vector from 0. For dTshx in list AD the inputs
                // go to args[14] and args[1].
                args[c.place1 - 1] = in.a;
                args[c.place2 - 1] = in.b;
                // A superheat input must still hold the caller's value after the call. The last
                // branch is reached only by pairs without dTsh, whose lists have no such place.
                const double dTshInput = c.q1 == Q::dTsh   ? in.a
                                         : c.q2 == Q::dTsh ? in.b
                                                           : kUntouched;
                int errC = start, errRef = start;
                c.general(args.data(), &errC);
                GenRefPropertiesAll r{};
                (ref_->*c.generalOp)(in.a, in.b, &r, errRef);
                std::vector<double> expected;
                // The input places are compared too. Apart from dTsh they must hold the field of
                // the record after the call, not merely the value that was passed in.
                for (Q q : l) expected.push_back(placeValue(q, r, dTshInput));
                expectSame(args, expected, c.name);
                EXPECT_EQ(errC, errRef);
                // Leaves only this error start; the second form has no saturation function to
                // call.
                if (c.saturation == nullptr) continue;
                std::vector<double> sat(17, kUntouched);
                // Unlike the general list, the saturation list reads its inputs from the first two
                // places for every pair, in the order of the operation's arguments.
                sat[0] = in.a;
                sat[1] = in.b;
                int satC = start, satRef = start;
                c.saturation(sat.data(), &satC);
                SatRefProperties s{};
                (ref_->*c.saturationOp)(in.a, in.b, &s, satRef);
                std::vector<double> satExpected = {in.a, in.b};
                for (double d : saturationPlaces(s, 1.0 / s.vsl, 1.0 / s.vsv))
                    satExpected.push_back(d);
                expectSame(sat, satExpected, std::string("computeSatValues_") + c.name);
                EXPECT_EQ(satC, satRef);
            }
        }
    }
}

// ---- Pipe records ---------------------------------------------------------

using PipeGenOp = void (RefrigerantInterface::*)(double, double, GenRefPropertiesPipev2*, int&);
using PipeSatOp = void (RefrigerantInterface::*)(double, double, SatRefPropertiesPipe*, int&);

// These records hold rho itself, so nothing is inverted, not even for derivative records.
std::vector<double> pipePlaces(const GenRefPropertiesPipev2& r) {
    return {r.T, r.Ts, r.rho, r.Cp, r.mu, r.lambda};
}
// Eleven values in the order of the C list, which has neither entropy nor speed of sound.
std::vector<double> pipePlaces(const SatRefPropertiesPipe& r) {
    return {r.rhosl, r.rhosv, r.hsl,  r.hsv,      r.Cpsl,     r.Cpsv,
            r.musl,  r.musv,  r.lambdasl, r.lambdasv, r.sigma};
}

// Value, Dp and Dx functions share one signature for each kind of record, so two small tables
// cover six functions. The two DF functions take steps as well and are called directly.
TEST_P(CapiEquivalence, PipeRecordsCopyTheirFieldsUnchanged) {
    using CGen = void (*)(const double*, const double*, R717_C_PARAMS_PIPE_GEN);
    using CSat = void (*)(const double*, const double*, R717_C_PARAMS_PIPE_SAT);
    const std::pair<CGen, PipeGenOp> gens[] = {
        {&computeGenValuesPipev2_px, &RefrigerantInterface::computeGenValuesPipev2_px},
        {&computeDpGenValuesPipev2_px, &RefrigerantInterface::computeDpGenValuesPipev2_px},
        {&computeDxGenValuesPipev2_px, &RefrigerantInterface::computeDxGenValuesPipev2_px}};
    const std::pair<CSat, PipeSatOp> sats[] = {
        {&computeSatValuesPipe_px, &RefrigerantInterface::computeSatValuesPipe_px},
        {&computeDpSatValuesPipe_px, &RefrigerantInterface::computeDpSatValuesPipe_px},
        {&computeDxSatValuesPipe_px, &RefrigerantInterface::computeDxSatValuesPipe_px}};
    // An ordinary step, a zero step and a NaN in p paired with a finite step in x.
    const double steps[][2] = {{1000.0, 0.01}, {0.0, 0.0}, {kNaN, -0.02}};
    for (const State& st : kStates)
        for (int start : kErrorStarts) {
            SCOPED_TRACE(testing::Message() << "(" << st.p << ", " << st.x << ") err " << start);
            for (const auto& [c, op] : gens) {
                std::vector<double> o(6, kUntouched);
                int errC = start, errRef = start;
                c(&st.p, &st.x, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &errC);
                GenRefPropertiesPipev2 r{};
                (ref_->*op)(st.p, st.x, &r, errRef);
                expectSame(o, pipePlaces(r), "general pipe record");
                EXPECT_EQ(errC, errRef);
            }
            for (const auto& [c, op] : sats) {
                std::vector<double> o(11, kUntouched);
                int errC = start, errRef = start;
                c(&st.p, &st.x, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8],
                  &o[9], &o[10], &errC);
                SatRefPropertiesPipe r{};
                (ref_->*op)(st.p, st.x, &r, errRef);
                expectSame(o, pipePlaces(r), "saturation pipe record");
                EXPECT_EQ(errC, errRef);
            }
            // Both DF functions get the two steps by pointer between the state and the outputs.
            // Each keeps its own pair of error variables, so a code from the general call cannot
            // reach the saturation call.
            for (const auto& d : steps) {
                std::vector<double> g(6, kUntouched);
                int errC = start, errRef = start;
                ComputeDFGenValuesPipev2_px(&st.p, &st.x, &d[0], &d[1], &g[0], &g[1], &g[2],
                                            &g[3], &g[4], &g[5], &errC);
                GenRefPropertiesPipev2 r{};
                ref_->ComputeDFGenValuesPipev2_px(st.p, st.x, d[0], d[1], &r, errRef);
                expectSame(g, pipePlaces(r), "ComputeDFGenValuesPipev2_px");
                EXPECT_EQ(errC, errRef);

                std::vector<double> s(11, kUntouched);
                int satC = start, satRef = start;
                ComputeDFSatValuesPipe_px(&st.p, &st.x, &d[0], &d[1], &s[0], &s[1], &s[2], &s[3],
                                          &s[4], &s[5], &s[6], &s[7], &s[8], &s[9], &s[10],
                                          &satC);
                SatRefPropertiesPipe q{};
                ref_->ComputeDFSatValuesPipe_px(st.p, st.x, d[0], d[1], &q, satRef);
                expectSame(s, pipePlaces(q), "ComputeDFSatValuesPipe_px");
                EXPECT_EQ(satC, satRef);
            }
        }
}

}  // namespace
