// Any double for p and x (NaN, infinities, huge, zero of either sign,
// denormals) through every operation at (p, x), in both interpolation modes
// and on the tables of every table set:
// no crash, no read outside the tables (guard blocks are poisoned in the
// sanitizer build), no write outside the record, and a code from the known
// set.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <r717/r717.hpp>

#include "properties/interface_operations.hpp"
#include "tests/interface_px_slots.hpp"
#include "tests/table_guards.hpp"

namespace {

using namespace RefrigerantProperties;
using I = RefrigerantInterface;
using L = std::numeric_limits<double>;

// Both p and x run over this list, so an operation sees 20 x 20 = 400 pairs in each mode. Ordinary
// values such as 47520.0 and 0.5 stand among the extremes, so that one bad coordinate also meets a
// usable partner.
const double kHostile[] = {
    L::quiet_NaN(), -L::quiet_NaN(), L::infinity(), -L::infinity(), 1e300, -1e300,
    L::max(), -L::max(), 0.0, -0.0, L::denorm_min(), -L::denorm_min(), L::min(),
    1e-310, 47520.0, 11e6, R717::PSEUDO, -2.72, 4.16, 0.5,
};

// Finite on purpose: the check for stray writes compares with ==, which a NaN marker would fail
// even when untouched.
constexpr double kSentinel = -7.25e-301;
// Operations without an error argument leave this value in place, so knownCode has to accept it
// beside the real codes.
constexpr int kUntouchedCode = -999;
constexpr int kRecordRoom = 64;  // doubles: more than any record holds

struct Room {
    double d[kRecordRoom];
};

// One operation at (p, x) with its record size (0 for single values).
struct Operation {
    std::string name;
    size_t recordFields;
    // Empty for the forms that HOSTILE_NONE stands for; the test asserts that it is set before
    // calling it.
    std::function<void(I&, double, double, Room&, int&)> call;
};

// Counts a record's size in doubles, the unit in which Room is filled and checked: a record of 80
// bytes gives 10.
template <class Record>
constexpr size_t fieldCount() {
    return sizeof(Record) / sizeof(double);
}

// The single value goes to d[0], which is why the test treats recordFields == 0 as one used
// double.
#define HOSTILE_VALUE2(name, R) \
    {#name, 0, [](I& o, double p, double x, Room& r, int&) { r.d[0] = o.name(p, x); }}
#define HOSTILE_VALUE1(name, R) \
    {#name, 0, [](I& o, double p, double, Room& r, int&) { r.d[0] = o.name(p); }}
#define HOSTILE_RECORD(name, R)                                                     \
    {#name, fieldCount<R>(), [](I& o, double p, double x, Room& r, int& e) {        \
         o.name(p, x, reinterpret_cast<R*>(r.d), e);                                \
     }}
// The second pair of arguments repeats p and x, so it is as extreme as the first.
#define HOSTILE_STEP_RECORD(name, R)                                                \
    {#name, fieldCount<R>(), [](I& o, double p, double x, Room& r, int& e) {        \
         o.name(p, x, p, x, reinterpret_cast<R*>(r.d), e);                          \
     }}
#define HOSTILE_CONCENTRATION(name, R)                                              \
    {#name, fieldCount<R>(), [](I& o, double p, double x, Room& r, int&) {          \
         o.name(p, x, reinterpret_cast<R*>(r.d));                                   \
     }}
// Keeps a place for an operation that is not run here. The filter in operations() selects by
// position, so leaving an entry out would shift every slot after it.
#define HOSTILE_NONE(name, R) {#name, 0, nullptr}
#define HOSTILE_CONSTANT(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_COUNT(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_STRING(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_COMPOSITION(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_VERSION(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_VALUE4(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_SOLVER(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_SOLVER_MUTABLE(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_QUALITY_SOLVER(name, R) HOSTILE_NONE(name, R)
#define HOSTILE_ENTRY(name, FORM, R) HOSTILE_##FORM(name, R),

std::vector<Operation> operations() {
    return r717_test::atPressureAndQualityOnly<Operation>({R717_INTERFACE_OPERATIONS(HOSTILE_ENTRY)});
}

bool knownCode(int e) {
    return e == 0 || e == 1 || e == 302 || e == 303 || e == 501 || e == kUntouchedCode;
}

// An interpolation mode and a table set.
struct Setting {
    bool bilinear;
    TableSet set;
};

class Hostile : public ::testing::TestWithParam<Setting> {
protected:
    static void SetUpTestSuite() { r717_test::poisonTableGuards(); }
    void SetUp() override {
        saved_ = Use_bilinear;
        Use_bilinear = GetParam().bilinear;
        object_ = createRefrigerant(GetParam().set);
        ASSERT_NE(object_, nullptr);
    }
    void TearDown() override {
        destroyRefrigerant(object_);
        Use_bilinear = saved_;
    }
    I* object_ = nullptr;

private:
    bool saved_ = true;
};

TEST_P(Hostile, EveryOperationAtAnyInput) {
    if (r717_test::tableGuardsActive()) {
        EXPECT_TRUE(r717_test::tableGuardsPoisoned());
    }
    const std::vector<Operation> ops = operations();
    // The sizes of the five slot ranges in atPressureAndQuality: 0-69, 86-100, 123-144, 224-236
    // and 249-250, together 122.
    ASSERT_EQ(ops.size(), 70u + 15u + 22u + 13u + 2u);
    for (const Operation& op : ops) {
        // Fails if a slot range reaches an entry made by HOSTILE_NONE, for example 104 (pc).
        ASSERT_TRUE(op.call) << op.name;
        for (const double p : kHostile)
            for (const double x : kHostile) {
                Room room;
                // Refilled for each pair, so a stray write is reported with the operation and
                // input that made it.
                for (double& d : room.d) d = kSentinel;
                int err = kUntouchedCode;
                op.call(*object_, p, x, room, err);
                EXPECT_TRUE(knownCode(err)) << op.name << " (" << p << ", " << x << "): " << err;
                // Nothing beyond the record is written.
                const size_t used = op.recordFields == 0 ? 1 : op.recordFields;
                for (size_t i = used; i < kRecordRoom; ++i)
                    ASSERT_EQ(room.d[i], kSentinel) << op.name << " wrote past its record";
            }
    }
}

// A state that is not a number is out of range: 302 for the pressure, 303
// for the quality.
TEST_P(Hostile, NotANumberIsReportedOutOfRange) {
    // x takes the extreme values too, NaN included: with both coordinates bad, the pressure's code
    // 302 is the one reported.
    for (const double x : kHostile) {
        GenRefProperties g;
        SatRefProperties s;
        int eg = kUntouchedCode, es = kUntouchedCode;
        object_->computeGenValues_px(L::quiet_NaN(), x, &g, eg);
        object_->computeSatValues_px(L::quiet_NaN(), x, &s, es);
        EXPECT_EQ(eg, 302) << x;
        EXPECT_EQ(es, 302) << x;
    }
    for (const double p : {47520.0, 5e5, R717::PSEUDO, 11e6}) {
        GenRefProperties g;
        int e = kUntouchedCode;
        object_->computeGenValues_px(p, L::quiet_NaN(), &g, e);
        EXPECT_EQ(e, 303) << p;
    }
}

std::vector<Setting> settings() {
    std::vector<Setting> v;
    for (TableSet set : {TableSet::TillnerRoth1993, TableSet::Gao2023})
        if (tableSetAvailable(set))
            for (bool mode : {true, false}) v.push_back({mode, set});
    return v;
}

// The default set's cases keep their names.
std::string settingName(const ::testing::TestParamInfo<Setting>& info) {
    const std::string mode = info.param.bilinear ? "bilinear" : "bicubic";
    if (info.param.set == TableSet::TillnerRoth1993) return mode;
    return std::string(tableSetName(info.param.set)) + "_" + mode;
}

INSTANTIATE_TEST_SUITE_P(BothModes, Hostile, ::testing::ValuesIn(settings()), settingName);

}  // namespace
