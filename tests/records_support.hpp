// Shared by the tests of the operations at (p, x): a fixture with one object
// from the factory that restores the interpolation switch afterwards, and
// helpers that treat a record as the array of doubles it is.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include <r717/r717.hpp>

namespace r717_test {

// Use_bilinear values: bilinear, then bicubic.
inline constexpr bool kModes[] = {true, false};
// A value no operation produces, to tell written fields from untouched ones.
inline constexpr double kSentinel = -7.25e-301;
// An error code no operation reports, to tell whether one was written.
inline constexpr int kUntouchedCode = -999;

struct State {
    double p, x;
};

// One object per test; a test may change Use_bilinear, which is restored.
class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Use_bilinear;
        object_ = createRefrigerant();
        ASSERT_NE(object_, nullptr);
    }
    void TearDown() override {
        destroyRefrigerant(object_);
        Use_bilinear = saved_;
    }
    RefrigerantProperties::RefrigerantInterface& o() { return *object_; }

private:
    RefrigerantProperties::RefrigerantInterface* object_ = nullptr;
    bool saved_ = true;
};

template <class Record>
constexpr std::size_t fieldCount() {
    return sizeof(Record) / sizeof(double);
}

template <class Record>
Record sentinelRecord() {
    Record r;
    double* d = reinterpret_cast<double*>(&r);
    for (std::size_t i = 0; i < fieldCount<Record>(); ++i) d[i] = kSentinel;
    return r;
}

template <class Record>
const double* fields(const Record& r) {
    return reinterpret_cast<const double*>(&r);
}

// A record operation at (p, x) called on a record of sentinels: its fields
// afterwards, the code through the last argument.
using RecordCall = std::function<std::vector<double>(RefrigerantProperties::RefrigerantInterface&,
                                                     double, double, int&)>;

template <class Record>
RecordCall recordCall(void (RefrigerantProperties::RefrigerantInterface::*op)(double, double,
                                                                              Record*, int&)) {
    return [op](RefrigerantProperties::RefrigerantInterface& o, double p, double x, int& err) {
        Record r = sentinelRecord<Record>();
        (o.*op)(p, x, &r, err);
        return std::vector<double>(fields(r), fields(r) + fieldCount<Record>());
    };
}

// A saturation-grid record answers a pressure above PSEUDO with its record
// at PSEUDO, bit for bit, and code 0, in both modes.
inline void expectAnsweredAtPseudo(RefrigerantProperties::RefrigerantInterface& o,
                                   const RecordCall& call, double above, double x) {
    for (const bool mode : kModes) {
        Use_bilinear = mode;
        int e1 = kUntouchedCode, e2 = kUntouchedCode;
        EXPECT_EQ(call(o, above, x, e1), call(o, RefrigerantProperties::R717::PSEUDO, x, e2))
            << "bilinear " << mode;
        EXPECT_EQ(e1, 0);
        EXPECT_EQ(e2, 0);
    }
}

}  // namespace r717_test
