// Shared by the tests of the operations at (p, x): a fixture with one object
// from the factory that restores the interpolation switch afterwards, and
// helpers that treat a record as the array of doubles it is.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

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

}  // namespace r717_test
