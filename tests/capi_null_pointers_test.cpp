// Null pointers in the plain C functions, one rule for all: a null input
// makes the call do nothing (return 0, write no place, not even err); a null
// output place is skipped and every other place gets what a call without
// nulls writes there.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <r717/r717.h>
#include <r717/r717.hpp>

#include "capi_spy.hpp"

namespace {

using r717_test::bits;

constexpr std::size_t kMaxPlaces = 20;
constexpr double kUntouched = -123456.75;
constexpr int kErrStart = 77;

// Every argument place of one call: the doubles by position, and the error code.
struct Places {
    std::array<double, kMaxPlaces> d;
    int err;
};

// The argument at position i: the place of that position, or null if it is
// the one nulled.
template <class A>
A placeOf(Places& pl, std::size_t i, std::size_t nulled) {
    if (i == nulled) return nullptr;
    if constexpr (std::is_same_v<A, int*>)
        return &pl.err;
    else
        return &pl.d[i];
}

using Invoke = std::function<double(Places&, std::size_t nulled)>;
constexpr std::size_t kNoneNulled = kMaxPlaces;

struct Input {
    std::size_t place;
    double value;
};

struct Case {
    const char* name;
    Invoke invoke;
    std::size_t arity;
    std::vector<Input> inputs;
    std::size_t errPlace;  // kNoneNulled without one
};

template <class R, class... A>
Case make(const char* name, R (*f)(A...), std::vector<Input> inputs) {
    static_assert(sizeof...(A) <= kMaxPlaces);
    constexpr bool isErr[] = {std::is_same_v<A, int*>..., false};
    std::size_t errPlace = kNoneNulled;
    for (std::size_t i = 0; i < sizeof...(A); ++i)
        if (isErr[i]) errPlace = i;
    Invoke invoke = [f](Places& pl, std::size_t nulled) -> double {
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> double {
            if constexpr (std::is_void_v<R>) {
                f(placeOf<A>(pl, I, nulled)...);
                return 0.0;
            } else {
                return static_cast<double>(f(placeOf<A>(pl, I, nulled)...));
            }
        }(std::index_sequence_for<A...>{});
    };
    return {name, invoke, sizeof...(A), std::move(inputs), errPlace};
}

Places fresh(const Case& c) {
    Places pl;
    pl.d.fill(kUntouched);
    pl.err = kErrStart;
    for (const Input& in : c.inputs) pl.d[in.place] = in.value;
    return pl;
}

bool isInput(const Case& c, std::size_t i) {
    for (const Input& in : c.inputs)
        if (in.place == i) return true;
    return false;
}

// A state (p, x) at places 0 and 1, and a step (dp, dx) at 2 and 3.
const std::vector<Input> kAtPx = {{0, 1.2e6}, {1, 1.3}};
const std::vector<Input> kStepPx = {{0, 1.2e6}, {1, 1.3}, {2, 1.0e4}, {3, 0.01}};

// One function of every argument shape: single values, conversions, every
// record list and its input places, the partial and pipe records.
std::vector<Case> cases() {
    return {
        make("T_px", &T_px, kAtPx),
        make("x_ph", &x_ph, {{0, 1.2e6}, {1, 1.5e6}}),
        make("dT_px", &dT_px, kStepPx),
        make("C_to_F", &C_to_F, {{0, 100.0}}),
        make("Mol_to_kg", &Mol_to_kg, {{0, 100.0}, {1, 17.03}}),
        make("computeGenValues_px", &computeGenValues_px, kAtPx),
        make("computeGenDxValues_px", &computeGenDxValues_px, kAtPx),
        make("computeSatValues_px", &computeSatValues_px, kAtPx),
        make("computeSatDpValues_px", &computeSatDpValues_px, kAtPx),
        make("computeGenValues2_px", &computeGenValues2_px, kAtPx),
        make("computeGenThermalValues_px", &computeGenThermalValues_px, kAtPx),
        make("computeGenTransportValues_px", &computeGenTransportValues_px, kAtPx),
        make("computeSatThermalValues_px", &computeSatThermalValues_px, kAtPx),
        make("computeSatTransportValues_px", &computeSatTransportValues_px, kAtPx),
        make("computeConcentration_px", &computeConcentration_px, kAtPx),
        // List A: T at 2, h at 4, the volume at 5, a superheat input at 14.
        make("computeGenValues_Th", &computeGenValues_Th, {{2, 300.0}, {4, 1.5e6}}),
        make("computeGenValues_pv", &computeGenValues_pv, {{0, 1.2e6}, {5, 0.15}}),
        make("computeGenValues_pdTsh", &computeGenValues_pdTsh, {{0, 1.2e6}, {14, 10.0}}),
        make("computeGenValues_vdTsh", &computeGenValues_vdTsh, {{5, 0.15}, {14, 10.0}}),
        // The lists without Ts: T at 2, the superheat input at 13.
        make("computeGenValues_TdTsh2", &computeGenValues_TdTsh2, {{2, 320.0}, {13, 10.0}}),
        make("computeSatValues_Th", &computeSatValues_Th, {{0, 300.0}, {1, 1.5e6}}),
        make("computeGenValuesPipev2_px", &computeGenValuesPipev2_px, kAtPx),
        make("computeDxSatValuesPipe_px", &computeDxSatValuesPipe_px, kAtPx),
        make("ComputeDFGenValuesPipev2_px", &ComputeDFGenValuesPipev2_px, kStepPx),
        make("ComputeDFSatValuesPipe_px", &ComputeDFSatValuesPipe_px, kStepPx),
    };
}

class CapiNullPointers : public ::testing::Test {
protected:
    void SetUp() override {
        InitialDll();
        InitialDll2();
    }
    void TearDown() override {
        ReleaseDll();
        ReleaseDll2();
    }
};

TEST_F(CapiNullPointers, NullInputDoesNothingNullOutputIsSkipped) {
    for (const Case& c : cases()) {
        Places full = fresh(c);
        const double fullResult = c.invoke(full, kNoneNulled);
        for (std::size_t i = 0; i < c.arity; ++i) {
            SCOPED_TRACE(std::string(c.name) + ", argument " + std::to_string(i + 1) + " null");
            const Places before = fresh(c);
            Places pl = before;
            const double result = c.invoke(pl, i);
            if (isInput(c, i)) {
                EXPECT_EQ(bits(result), 0u);
                EXPECT_EQ(pl.err, kErrStart);
                for (std::size_t j = 0; j < kMaxPlaces; ++j)
                    EXPECT_EQ(bits(pl.d[j]), bits(before.d[j])) << "place " << j + 1;
                continue;
            }
            EXPECT_EQ(bits(result), bits(fullResult));
            for (std::size_t j = 0; j < kMaxPlaces; ++j)
                if (j != i) {
                    EXPECT_EQ(bits(pl.d[j]), bits(full.d[j])) << "place " << j + 1;
                }
            // A null err leaves the code to a local variable; the values stay.
            EXPECT_EQ(pl.err, i == c.errPlace ? kErrStart : full.err);
        }
    }
}

// The fixture of the table itself: the full calls write something, so the
// comparisons above are not between untouched places.
TEST_F(CapiNullPointers, FullCallsWriteTheirOutputs) {
    for (const Case& c : cases()) {
        Places full = fresh(c);
        const double result = c.invoke(full, kNoneNulled);
        bool wrote = result != 0.0;
        for (std::size_t j = 0; j < c.arity; ++j)
            wrote = wrote || (!isInput(c, j) && bits(full.d[j]) != bits(kUntouched));
        EXPECT_TRUE(wrote) << c.name;
    }
}

// The string functions: a null buffer is skipped, the others are written.
TEST_F(CapiNullPointers, NullStringBuffersAreSkipped) {
    using Buffer = std::array<char, 256>;
    for (void (*f)(char*) : {&getName, &getVersionInfo, &getUnitInfo, &getFldFileInfo,
                             &getRefComposition})
        f(nullptr);
    std::array<Buffer, 7> full{};
    getVersion(full[0].data(), full[1].data(), full[2].data(), full[3].data(), full[4].data(),
               full[5].data(), full[6].data());
    for (std::size_t nulled = 0; nulled < full.size(); ++nulled) {
        std::array<Buffer, 7> b{};
        char* at[7];
        for (std::size_t i = 0; i < b.size(); ++i) at[i] = i == nulled ? nullptr : b[i].data();
        getVersion(at[0], at[1], at[2], at[3], at[4], at[5], at[6]);
        for (std::size_t i = 0; i < b.size(); ++i)
            if (i != nulled) {
                EXPECT_STREQ(b[i].data(), full[i].data()) << nulled << ", " << i;
            }
    }
}

}  // namespace
