// The entries that take the interpolation mode as an argument: the records
// of the 26 input pairs (genValuesInMode, satValuesInMode), the (p, x)
// records with a trailing mode, and the searches and (p, h), (p, T) values
// of InMode. Each must give, bit for bit, what the interface operation gives
// with the switch set to that mode, and must do so with the switch set the
// other way: a piece that still read the switch would mix in the other
// mode's numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "solvers/in_mode.hpp"
#include "solvers/input_pairs.hpp"
#include "solvers/records_in_mode.hpp"
#include "tests/records_support.hpp"
#include "tests/solvers_test_support.hpp"

namespace {

using namespace RefrigerantProperties;
using two_input::InputPair;
using Obj = Refrigerant<R717>;
using Mode = InMode<R717>;
using solvers_test::Inputs;
using r717_test::kModes;
using r717_test::kUntouchedCode;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets the switch for the life of the object.
class SwitchSetting {
public:
    explicit SwitchSetting(bool bilinear) : saved_(Use_bilinear) { Use_bilinear = bilinear; }
    ~SwitchSetting() { Use_bilinear = saved_; }
    SwitchSetting(const SwitchSetting&) = delete;
    SwitchSetting& operator=(const SwitchSetting&) = delete;

private:
    bool saved_;
};

// States in every region the solvers take different paths in: liquid, the
// two-phase band, vapour, both lines, far vapour, above PSEUDO.
struct State {
    const char* region;
    double p, x;
};
constexpr State kStates[] = {
    {"subcooled", 1e6, -0.3},         {"compressed liquid", 5e6, -0.6},
    {"saturated liquid", 8e5, 0.0},   {"two-phase", 5e5, 0.4},
    {"saturated vapour", 2e6, 1.0},   {"superheated", 2e5, 1.5},
    {"far vapour", 3e6, 2.0},         {"above PSEUDO liquid", 1.2e7, 0.2},
    {"above PSEUDO vapour", 2e7, 1.3}, {"low pressure", 3e4, 1.1},
};

Inputs inputsAt(const State& s) {
    SwitchSetting bilinear(true);
    return solvers_test::inputsOf(Obj{}, s.p, s.x);
}

// ---------------------------------------------------------- pair records

using GenOp = void (Obj::*)(double, double, GenRefPropertiesAll*, int&);
using SatOp = void (Obj::*)(double, double, SatRefProperties*, int&);
using Quantity = double Inputs::*;

struct Pair {
    InputPair pair;
    const char* name;
    GenOp gen;
    SatOp sat;
    Quantity a, b;  // the two inputs, in argument order
};

#define R717_TEST_PAIR_ENTRY(pair, qa, qb)                                                  \
    {InputPair::pair, #pair, &Obj::computeGenValues_##pair, &Obj::computeSatValues_##pair, \
     &Inputs::qa, &Inputs::qb},
constexpr Pair kPairs[] = {R717_INPUT_PAIRS(R717_TEST_PAIR_ENTRY)};
#undef R717_TEST_PAIR_ENTRY

template <class Record>
bool sameBits(const Record& a, int ea, const Record& b, int eb) {
    return std::memcmp(&a, &b, sizeof a) == 0 && ea == eb;
}

TEST(InputPairs, RegistryFollowsTheInterfaceOrder) {
    ASSERT_EQ(std::size(kPairs), std::size(two_input::kInputPairs));
    for (std::size_t i = 0; i < std::size(kPairs); ++i) {
        EXPECT_EQ(kPairs[i].pair, two_input::kInputPairs[i]) << kPairs[i].name;
        EXPECT_EQ(std::string(two_input::inputPairName(kPairs[i].pair)), kPairs[i].name);
    }
}

// Every pair at every state (and at a not-a-number input), both records,
// with the caller's code untouched on entry since some stages keep it.
TEST(ModeEntries, PairRecordsEqualTheInterfaceInTheirModeWhateverTheSwitch) {
    Obj r;
    for (const Pair& pr : kPairs) {
        for (const State& s : kStates) {
            const Inputs in = inputsAt(s);
            const double inputs[][2] = {{in.*pr.a, in.*pr.b}, {in.*pr.a, kNaN}};
            for (const auto& ab : inputs) {
                const double a = ab[0], b = ab[1];
                for (const bool mode : kModes) {
                    GenRefPropertiesAll genRef{};
                    SatRefProperties satRef{};
                    int genRefErr = kUntouchedCode, satRefErr = kUntouchedCode;
                    {
                        SwitchSetting setting(mode);
                        (r.*pr.gen)(a, b, &genRef, genRefErr);
                        (r.*pr.sat)(a, b, &satRef, satRefErr);
                    }
                    for (const bool setTo : kModes) {
                        SwitchSetting setting(setTo);
                        GenRefPropertiesAll gen{};
                        SatRefProperties sat{};
                        int genErr = kUntouchedCode, satErr = kUntouchedCode;
                        two_input::genValuesInMode(r, pr.pair, a, b, &gen, genErr, mode);
                        two_input::satValuesInMode(r, pr.pair, a, b, &sat, satErr, mode);
                        EXPECT_TRUE(sameBits(gen, genErr, genRef, genRefErr))
                            << pr.name << " general, " << s.region << " b=" << b
                            << ", mode " << mode << ", switch " << setTo;
                        EXPECT_TRUE(sameBits(sat, satErr, satRef, satRefErr))
                            << pr.name << " saturation, " << s.region << " b=" << b
                            << ", mode " << mode << ", switch " << setTo;
                    }
                }
            }
        }
    }
}

TEST(ModeEntries, PairOutsideTheListHasNoState) {
    Obj r;
    const auto unknown = static_cast<InputPair>(std::size(two_input::kInputPairs));
    GenRefPropertiesAll gen{};
    int err = 0;
    two_input::genValuesInMode(r, unknown, 1e6, 300.0, &gen, err, true);
    EXPECT_EQ(err, ErrorFlagNum::NonConvergence::noSolution);
    EXPECT_EQ(gen.p, 0.0);
}

// ------------------------------------------------------------ (p, x) records

// Each record with its mode given against its interface form, through
// call(r, state, record, err, mode): mode -1 is the interface operation.
constexpr int kInterface = -1;

template <class Record, class Call>
void expectRecordInMode(const char* name, Call call) {
    Obj r;
    for (const State& s : kStates)
        for (const bool mode : kModes) {
            Record ref{};
            int refErr = kUntouchedCode;
            {
                SwitchSetting setting(mode);
                call(r, s, &ref, refErr, kInterface);
            }
            for (const bool setTo : kModes) {
                SwitchSetting setting(setTo);
                Record rec{};
                int err = kUntouchedCode;
                call(r, s, &rec, err, mode);
                EXPECT_TRUE(sameBits(rec, err, ref, refErr))
                    << name << ", " << s.region << ", mode " << mode << ", switch " << setTo;
            }
        }
}

// The step records with a fixed step.
constexpr double kStepP = 2e3;
constexpr double kStepX = 1e-3;

#define R717_RECORD_CALL_RECORD(name)                                          \
    [](Obj& r, const State& s, auto* rec, int& err, int mode) {                \
        if (mode == kInterface)                                                \
            r.name(s.p, s.x, rec, err);                                        \
        else                                                                   \
            r.name(s.p, s.x, rec, err, mode != 0);                             \
    }
#define R717_RECORD_CALL_STEP_RECORD(name)                                     \
    [](Obj& r, const State& s, auto* rec, int& err, int mode) {                \
        if (mode == kInterface)                                                \
            r.name(s.p, s.x, kStepP, kStepX, rec, err);                        \
        else                                                                   \
            r.name(s.p, s.x, kStepP, kStepX, rec, err, mode != 0);             \
    }

TEST(ModeEntries, PxRecordsEqualTheInterfaceInTheirModeWhateverTheSwitch) {
#define R717_EXPECT_RECORD_IN_MODE(name, FORM, Record) \
    expectRecordInMode<Record>(#name, R717_RECORD_CALL_##FORM(name));
    R717_RECORDS_IN_MODE(R717_EXPECT_RECORD_IN_MODE)
#undef R717_EXPECT_RECORD_IN_MODE
}

// ------------------------------------------------- single values and searches

using Value = double (Obj::*)(double, double) const;
using ValueInMode = double (Mode::*)(double, double) const;

struct SingleValue {
    const char* name;
    Value interfaceOp;
    ValueInMode modeOp;
    Quantity a, b;
};

#define R717_TEST_SINGLE_VALUES(X)                                                           \
    X(x_ph, p, h) X(T_ph, p, h) X(s_ph, p, h) X(rho_ph, p, h) X(drhodh_ph, p, h)             \
    X(dxdp_ph, p, h) X(dxdh_ph, p, h) X(x_pT, p, T) X(h_pT, p, T) X(h_ps, p, s)            \
    X(p_hx, h, x) X(p_vx, v, x) X(p_dTshx, dTsh, x) X(p_sx, s, x) X(p_Tx, T, x)             \
    X(p_Tsx, Ts, x)
#define R717_TEST_SINGLE_VALUE_ENTRY(name, qa, qb) \
    {#name, &Obj::name, &Mode::name, &Inputs::qa, &Inputs::qb},
const SingleValue kSingleValues[] = {R717_TEST_SINGLE_VALUES(R717_TEST_SINGLE_VALUE_ENTRY)};
#undef R717_TEST_SINGLE_VALUE_ENTRY

template <class T>
bool sameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ModeEntries, SingleValuesEqualTheInterfaceInTheirModeWhateverTheSwitch) {
    Obj r;
    for (const SingleValue& v : kSingleValues)
        for (const State& s : kStates) {
            const Inputs in = inputsAt(s);
            for (const bool mode : kModes) {
                double ref;
                {
                    SwitchSetting setting(mode);
                    ref = (r.*v.interfaceOp)(in.*v.a, in.*v.b);
                }
                for (const bool setTo : kModes) {
                    SwitchSetting setting(setTo);
                    const Mode m{r, mode};
                    EXPECT_TRUE(sameBits((m.*v.modeOp)(in.*v.a, in.*v.b), ref))
                        << v.name << ", " << s.region << ", mode " << mode << ", switch "
                        << setTo;
                }
            }
        }
}

}  // namespace
