// Physical soundness of every node the tables of each table set call valid:
// positive properties everywhere, and in the hot, thin vapour temperature,
// viscosity and thermal conductivity rising with enthalpy along each isobar.
#include <gtest/gtest.h>

#include <algorithm>

#include <r717/fluid_r717.hpp>

#include "tests/table_set_cases.hpp"
#include "tests/tables_test_support.hpp"

namespace {

using namespace tables_test;

template <class Case>
class TablesPlausibility : public ::testing::Test {};
TYPED_TEST_SUITE(TablesPlausibility, table_set_cases::All, table_set_cases::Names);

constexpr int kFirstExtensionColumn = R717::NX_NORMAL;  // x = 2.16, the last normal column
constexpr double kHotVapourTemperature = 650.0;         // K

// Rows above PSEUDO share the bounds of the last ERR row.
template <class Set>
bool inside_bounds(int row, int column) {
    const float* e = Set::ERR[std::min(row, Set::NPSAT - 1)];
    const float x = Set::GEN[row][column][kX];
    return x >= e[1] && x <= e[2];
}

TYPED_TEST(TablesPlausibility, ValidNodesHavePositiveProperties) {
    using Set = typename TypeParam::Set;
    const struct {
        int k;
        float floor;  // the property must exceed it
        const char* name;
    } cases[] = {{kV, 0.0f, "v"},         {kCp, 0.0f, "Cp"},    {kMu, 0.0f, "mu"},
                 {kLambda, 0.0f, "lambda"}, {kC, 0.0f, "c"},     {kNis, 0.0f, "n_is"},
                 {kCpCv, 1.0f, "Cp/Cv"}};
    int checked = 0;
    for (int i = 0; i < Set::NPGEN; ++i)
        for (int j = 0; j < Set::NXGEN; ++j) {
            if (!inside_bounds<Set>(i, j)) continue;
            ++checked;
            for (const auto& c : cases)
                ASSERT_GT(Set::GEN[i][j][c.k], c.floor)
                    << c.name << " at node (" << i << ", " << j << "), T = " << Set::GEN[i][j][kT];
        }
    EXPECT_GT(checked, Set::NPGEN * Set::NX_NORMAL / 2);  // the sweep saw the valid region
}

// From x = 2.16 outward, and wherever the vapour is hotter than 650 K, each
// column is hotter than the one before and its viscosity and conductivity
// are higher: in a dilute gas both rise with temperature.
TYPED_TEST(TablesPlausibility, HotVapourPropertiesRiseAlongEachRow) {
    using Set = typename TypeParam::Set;
    const struct {
        int k;
        const char* name;
    } cases[] = {{kT, "T"}, {kMu, "mu"}, {kLambda, "lambda"}};
    int pairs = 0;
    for (int i = 0; i < Set::NPGEN; ++i)
        for (int j = 0; j + 1 < Set::NXGEN; ++j) {
            if (!inside_bounds<Set>(i, j) || !inside_bounds<Set>(i, j + 1)) continue;
            const float* a = Set::GEN[i][j];
            const float* b = Set::GEN[i][j + 1];
            if (j < kFirstExtensionColumn && a[kT] <= kHotVapourTemperature) continue;
            ++pairs;
            for (const auto& c : cases)
                ASSERT_GT(b[c.k], a[c.k]) << c.name << " from node (" << i << ", " << j
                                          << ") to the next column, T = " << a[kT] << " K";
        }
    EXPECT_GT(pairs, 0);  // rows from about 3.7 MPa up reach past x = 2.16
}

}  // namespace
