// Unit conversions: the named constants, the exact formulas, the dispatch of
// the composite conversions, the factory and the global instance with its
// plain C functions.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <r717/r717.h>
#include <r717/r717.hpp>

#include "capi/function_lists.hpp"

namespace {

namespace cv = kvo::conversion;
namespace kc = kvo::constants;

// Relations the constant tables hold exactly in double precision.
static_assert(cv::s_to_hr == 1.0 / cv::hr_to_s);
static_assert(cv::R_to_K == 1.0 / cv::K_to_R);
static_assert(cv::ft2_to_m2 == cv::ft_to_m * cv::ft_to_m);
// The product is evaluated from left to right. Another grouping could round differently in the
// last bit and stop the build, as any failed assertion here does.
static_assert(cv::ft3_to_m3 == cv::ft_to_m * cv::ft_to_m * cv::ft_to_m);
static_assert(cv::Pa_to_psi == 1.0 / cv::psi_to_Pa);
static_assert(cv::kg_to_lbm == 1.0 / cv::lbm_to_kg);
static_assert(kc::air::R_air == kc::air::R / kc::air::M_air);
static_assert(kc::air::R_wat == kc::air::R / kc::air::M_wat);
static_assert(kc::air::rwm == 1.0 / kc::air::rmw);
static_assert(kc::air::rho_std == 1.0 / kc::air::v_std);
static_assert(kc::math::D2R == kc::math::pi / 180.0);
static_assert(kc::math::R2D == 180.0 / kc::math::pi);
// The interface is pure dispatch: one pointer, no data.
static_assert(sizeof(kvo::unitInterface) == sizeof(void*));
static_assert(sizeof(kvo::Constant) == sizeof(void*));

// Comparing bit patterns is stricter than ==: it tells -0.0 from 0.0, and it lets a NaN match an
// identical NaN, which == never does.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Literals are used here so that a changed constant is noticed even when the relations asserted
// above still hold.
TEST(UnitsConstants, SpotValuesOfBothNamespaces) {
    EXPECT_EQ(cv::min_to_s, 60.0);
    EXPECT_EQ(cv::lbf_to_N, 4.448);
    EXPECT_EQ(cv::BtuPerlbmR_to_JPerkgK, 4186.799999999999);
    EXPECT_EQ(cv::NPerm_to_dynPercm, 1000.0);
    EXPECT_EQ(cv::W_to_hp, 0.0013410220888438076);
    EXPECT_EQ(kc::material::cpAluminum, 896.9);
    EXPECT_EQ(kc::nature::T_zero, -273.15);
    EXPECT_EQ(kc::nature::G, 6.6742e-11);
    EXPECT_EQ(kc::math::EpsilonVar, 1e-06);
}

// Each conversion against its formula, evaluated here in the same order of
// operations: the results must agree to the bit.
TEST(UnitsConversion, FormulasAreBitExact) {
    kvo::Constant u;
    // The inputs include both zeros, the smallest subnormal (4.9e-324) and very large and small
    // magnitudes, where a changed order of operations or a lost sign is most likely to show.
    const double values[] = {0.0, -0.0, 1.0, -40.0, 32.0, 100.0, 273.15, 1.0e-300,
                             4.9e-324, 1.0e300, -7.25, 123456.789};
    for (double x : values) {
        SCOPED_TRACE(x);
        EXPECT_EQ(bits(u.F_to_K(x)), bits((x - 32.0) * 0.5555555555555556 + 273.15));
        EXPECT_EQ(bits(u.K_to_F(x)), bits((x - 273.15) * 1.8 + 32.0));
        EXPECT_EQ(bits(u.F_to_C(x)), bits((x - 32.0) * 0.5555555555555556));
        EXPECT_EQ(bits(u.C_to_F(x)), bits(1.8 * x + 32.0));
        EXPECT_EQ(bits(u.K_to_C(x)), bits(x - 273.15));
        EXPECT_EQ(bits(u.C_to_K(x)), bits(273.15 + x));
        EXPECT_EQ(bits(u.FK_to_R(x)), bits(1.8 * x));
        EXPECT_EQ(bits(u.FR_to_K(x)), bits(0.5555555555555556 * x));
        EXPECT_EQ(bits(u.FkPa_to_Pa(x)), bits(1000.0 * x));
        EXPECT_EQ(bits(u.FPa_to_kPa(x)), bits(0.001 * x));
        // The parentheses matter: multiplying first and dividing afterwards rounds twice, and
        // folding the two constants into one factor could change the last bit.
        EXPECT_EQ(bits(u.kgPerm3_to_lbmPerft3(x)), bits((0.028316846592000004 * x) / 0.45359237));
        EXPECT_EQ(bits(u.lbmPerft3_to_kgPerm3(x)), bits((0.45359237 * x) / 0.028316846592000004));
        EXPECT_EQ(bits(u.m3Perkg_to_ft3Perlbm(x)), bits((0.45359237 * x) / 0.028316846592000004));
        EXPECT_EQ(bits(u.ft3Perlbm_to_m3Perkg(x)), bits((0.028316846592000004 * x) / 0.45359237));
        EXPECT_EQ(bits(u.FuPas_to_Pas(x)), bits(1e-06 * x));
        // Kilopascals go through pascals, so there are two multiplications in this order and not
        // one combined factor.
        EXPECT_EQ(bits(u.kPa_to_psi(x)), bits((1000.0 * x) * 0.00014503773772999993));
        EXPECT_EQ(bits(u.psi_to_kPa(x)), bits(0.001 * (6894.75729317831 * x)));
        EXPECT_EQ(bits(u.psi_to_Pa(x)), bits(6894.75729317831 * x));
        EXPECT_EQ(bits(u.Pa_to_psi(x)), bits(0.00014503773772999993 * x));
        EXPECT_EQ(bits(u.JPerkg_to_BtuPerlbm(x)), bits(x / 2326.0));
        EXPECT_EQ(bits(u.BtuPerlbm_to_JPerkg(x)), bits(2326.0 * x));
        EXPECT_EQ(bits(u.JPerkgK_to_BtuPerlbmK(x)), bits(x / 4186.799999999999));
        EXPECT_EQ(bits(u.BtuPerlbmK_to_JPerkgK(x)), bits(4186.799999999999 * x));
        EXPECT_EQ(bits(u.FWPermK_to_BtuPerhrftR(x)), bits(0.5777893165429981 * x));
        EXPECT_EQ(bits(u.FkgPerms_to_lbmPerfthr(x)), bits(2419.088310502225 * x));
        EXPECT_EQ(bits(u.NPerm_to_lbfPerft(x)), bits(x / 14.593903138406128));
        EXPECT_EQ(bits(u.FNPerm_to_dynPercm(x)), bits(1000.0 * x));
        EXPECT_EQ(bits(u.mPers_to_ftPers(x)), bits(3.280839895013123 * x));
        for (double M : {17.03026, 1.0, -2.5}) {
            // Grams become kilograms by dividing by 0.001, not by multiplying by 1000. As 0.001
            // has no exact binary form, the two can differ in the last bit. The per-mole
            // conversions below start from this same intermediate value.
            const double perKg = (x / M) / 0.001;
            EXPECT_EQ(bits(u.Mol_to_kg(x, M)), bits(perKg));
            EXPECT_EQ(bits(u.Rho_Mol_to_kg(x, M)), bits(x * M));
            EXPECT_EQ(bits(u.JPerMol_to_BtuPerlbm(x, M)), bits(perKg / 2326.0));
            EXPECT_EQ(bits(u.Rho_Mol_to_Btu(x, M)),
                      bits(x * M * 2.2046226218487757 * 0.028316846592000004));
            EXPECT_EQ(bits(u.JPerMolK_to_BtuPerlbmK(x, M)), bits(perKg / 4186.799999999999));
        }
    }
}

TEST(UnitsConversion, FixedPointsOfTheTemperatureScales) {
    kvo::Constant u;
    EXPECT_EQ(u.F_to_K(32.0), 273.15);
    EXPECT_EQ(u.K_to_F(273.15), 32.0);
    EXPECT_EQ(u.C_to_F(100.0), 212.0);
    EXPECT_EQ(u.F_to_C(212.0), 100.0);
    EXPECT_EQ(u.K_to_C(273.15), 0.0);
    EXPECT_EQ(u.C_to_K(0.0), 273.15);
    // -40 is the same on both scales. EXPECT_DOUBLE_EQ allows four units in the last place, while
    // the other fixed points must be hit exactly.
    EXPECT_DOUBLE_EQ(u.F_to_C(-40.0), -40.0);
}

TEST(UnitsConversion, PerMoleOverItsOwnMolarMassIsOneThousand) {
    kvo::Constant u;
    // Dividing x by itself gives exactly 1 whatever its size or sign, and 1 / 0.001 rounds to
    // exactly 1000.
    for (double x : {1.0, 17.03026, -3.5, 1e-300, 1e300}) EXPECT_EQ(u.Mol_to_kg(x, x), 1000.0) << x;
}

TEST(UnitsConversion, NonFiniteInputsAndZeroMolarMassFollowTheArithmetic) {
    kvo::Constant u;
    EXPECT_TRUE(std::isnan(u.F_to_K(kNaN)));
    EXPECT_EQ(u.C_to_K(kInf), kInf);
    EXPECT_EQ(u.K_to_F(-kInf), -kInf);
    // Nothing guards against a zero molar mass, so IEEE division decides: 1 / 0 is infinity and 0
    // / 0 is NaN. In the composite, -1 / 0 stays minus infinity through the later divisions.
    EXPECT_EQ(u.Mol_to_kg(1.0, 0.0), kInf);
    EXPECT_TRUE(std::isnan(u.Mol_to_kg(0.0, 0.0)));
    EXPECT_EQ(u.JPerMol_to_BtuPerlbm(-1.0, 0.0), -kInf);
}

// A derived class replacing an elementary conversion changes the composite
// conversions that use it, because they dispatch through the interface.
class Doubled : public kvo::Constant {
public:
    // The replacements are deliberately wrong and differ from one another, so each composite
    // result reveals which elementary conversion was called.
    double FkPa_to_Pa(double x) override { return 2000.0 * x; }
    double FPa_to_kPa(double x) override { return 0.002 * x; }
    double Mol_to_kg(double x, double M) override { return 2.0 * x * M; }
    double Rho_Mol_to_kg(double x, double M) override { return 3.0 * x * M; }
};

TEST(UnitsConversion, CompositesCallTheElementaryConversionsThroughTheInterface) {
    Doubled d;
    // Calling through the base reference checks the path a holder of the interface uses. A
    // composite that used the constants directly would give 1000 * Pa_to_psi in the first check,
    // not 2000 * Pa_to_psi.
    kvo::unitInterface& u = d;
    EXPECT_EQ(u.kPa_to_psi(1.0), 2000.0 * cv::Pa_to_psi);
    EXPECT_EQ(u.psi_to_kPa(1.0), 0.002 * cv::psi_to_Pa);
    // The replaced Mol_to_kg returns 2 * 1 * 5 = 10, which the composite then divides by 2326.
    // Below, the replaced Rho_Mol_to_kg returns 3 * 1 * 5 = 15.
    EXPECT_EQ(u.JPerMol_to_BtuPerlbm(1.0, 5.0), 10.0 / 2326.0);
    EXPECT_EQ(u.JPerMolK_to_BtuPerlbmK(1.0, 5.0), 10.0 / cv::BtuPerlbmR_to_JPerkgK);
    EXPECT_EQ(u.Rho_Mol_to_Btu(1.0, 5.0), 15.0 * cv::kg_to_lbm * cv::ft3_to_m3);
    // Conversions that use none of them are unchanged.
    EXPECT_EQ(u.psi_to_Pa(1.0), cv::psi_to_Pa);
}

TEST(UnitsFactory, CreateAndDelete) {
    kvo::unitInterface* a = createUnit();
    kvo::unitInterface* b = createUnit();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Every call makes a new object, so each pointer needs its own deleteUnit. Deleting a null
    // pointer must be harmless.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->C_to_F(100.0), 212.0);
    deleteUnit(a);
    deleteUnit(b);
    deleteUnit(nullptr);
}

class UnitsGlobal : public ::testing::Test {
protected:
    // The global instance outlives a single test, so it is released on both sides: before, so that
    // the test starts from a null pointer, and after, so that nothing leaks into the next one.
    void SetUp() override { ReleaseDll2(); }
    void TearDown() override { ReleaseDll2(); }
};

TEST_F(UnitsGlobal, LifecycleOfTheGlobalInstance) {
    EXPECT_EQ(unitRefrigerant, nullptr);
    InitialDll2();
    kvo::unitInterface* first = unitRefrigerant;
    ASSERT_NE(first, nullptr);
    // A second call keeps the instance: callers may hold the pointer.
    InitialDll2();
    EXPECT_EQ(unitRefrigerant, first);
    ReleaseDll2();
    EXPECT_EQ(unitRefrigerant, nullptr);
    // Releasing when there is no instance must do nothing, which the fixture relies on in SetUp
    // and TearDown.
    ReleaseDll2();
    EXPECT_EQ(unitRefrigerant, nullptr);
}

TEST_F(UnitsGlobal, IndependentOfTheRefrigerantInstance) {
    // The fixture releases only the unit instance, so the refrigerant one is cleared here before
    // checking that InitialDll2 leaves it null.
    ReleaseDll();
    InitialDll2();
    EXPECT_EQ(pgRefrigerant, nullptr);
    const double x = 100.0;
    EXPECT_EQ(C_to_F(&x), 212.0);
    InitialDll();
    ReleaseDll();
    // A full create and release of the refrigerant instance must leave the unit instance working;
    // had it been lost, the function would return 0.
    EXPECT_EQ(C_to_F(&x), 212.0);
}

// The plain functions give the object's result for every input, and 0 before
// InitialDll2 and after ReleaseDll2.
TEST_F(UnitsGlobal, PlainFunctionsForwardToTheGlobalInstance) {
    using One = double (*)(const double*);
    using Two = double (*)(const double*, const double*);
    // Pairs a plain function, which takes its arguments by pointer, with the interface method of
    // the same name, which takes them by value.
    struct Case1 {
        const char* name;
        One c;
        double (kvo::unitInterface::*op)(double);
    };
    struct Case2 {
        const char* name;
        Two c;
        double (kvo::unitInterface::*op)(double, double);
    };
// The conversion list calls the macro it is given with a name and an arity, and the arity is
// pasted on to choose one of two helpers. In this pass the helper for two arguments expands to
// nothing, so only one-argument conversions enter the array. The leading :: picks the global C
// function.
#define R717_TEST_UNIT_1(name) {#name, &::name, &kvo::unitInterface::name},
#define R717_TEST_UNIT_2(name)
#define R717_TEST_UNIT(name, ARITY) R717_TEST_UNIT_##ARITY(name)
    const Case1 ones[] = {R717_C_UNIT_CONVERSIONS(R717_TEST_UNIT)};
#undef R717_TEST_UNIT_1
#undef R717_TEST_UNIT_2
// The second pass swaps the helpers to collect the two-argument conversions. R717_TEST_UNIT itself
// can stay, because the helper names are looked up when it expands.
#define R717_TEST_UNIT_1(name)
#define R717_TEST_UNIT_2(name) {#name, &::name, &kvo::unitInterface::name},
    const Case2 twos[] = {R717_C_UNIT_CONVERSIONS(R717_TEST_UNIT)};
#undef R717_TEST_UNIT_1
#undef R717_TEST_UNIT_2
#undef R717_TEST_UNIT
    // A total of 22 catches a conversion added to or dropped from the list, which the loops below
    // would not notice.
    EXPECT_EQ(std::size(ones) + std::size(twos), 22u);

    const double inputs[] = {0.0, -0.0, 100.0, -273.15, 1e300, kNaN, kInf, -kInf};
    const double masses[] = {17.03026, 0.0, -1.0, kNaN};
    kvo::Constant reference;
    // Without an instance the expected result is +0.0 even for NaN or infinite input, and the bit
    // comparison would reject -0.0. With one, the expected value comes from a separate object, so
    // the global instance is not compared with itself.
    auto check = [&](bool present) {
        for (double x : inputs) {
            for (const Case1& c : ones) {
                const double expected = present ? (reference.*c.op)(x) : 0.0;
                EXPECT_EQ(bits(c.c(&x)), bits(expected)) << c.name << "(" << x << ")";
            }
            for (double M : masses)
                for (const Case2& c : twos) {
                    const double expected = present ? (reference.*c.op)(x, M) : 0.0;
                    EXPECT_EQ(bits(c.c(&x, &M)), bits(expected)) << c.name << "(" << x << ")";
                }
        }
    };
    // The order covers the whole life cycle: no instance after SetUp, a live one, then none again,
    // which shows that the functions look at the current global pointer on each call.
    check(false);
    InitialDll2();
    check(true);
    ReleaseDll2();
    check(false);
}

}  // namespace
