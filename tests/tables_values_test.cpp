// Values of the generated tables: the published saturation rows and end node,
// the trends of the saturation properties, and agreement of sampled nodes
// with the equation of state and transport models they are computed from.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <r717/fluid_r717.hpp>

#include "eos/ammonia.hpp"
#include "eos/model_sets.hpp"
#include "tests/table_set_cases.hpp"
#include "tests/tables_test_support.hpp"

namespace {

using RefrigerantProperties::R717;

using namespace tables_test;
// Both tolerances serve only the comparisons with published figures; agreement with the models is
// held to the tighter 1e-6 in expect_node.
constexpr double kValueTolerance = 3e-6;      // relative
constexpr double kTransportTolerance = 2e-5;  // relative, viscosity and conductivity

// A published value and its number of significant digits: the comparison
// allows the rounding of the printed digits on top of the tolerance.
struct Published {
    // Slot in a SAT or a GEN row, depending on which array the caller reads. The two enums overlap
    // (kVsl and kT are both 2), so a name from the wrong one compiles and compares another
    // property.
    int k;
    double value;
    int digits;
    // Relative; 0.0 leaves only the rounding of the printed digits.
    double tolerance;
};

// Half a unit in the last printed digit. For 225.746 with 6 digits the leading digit has exponent
// 2, so the result is 0.5 * 10^(2 - 6 + 1) = 0.0005. Zero has no leading digit and gets no
// allowance, so a published zero must be matched exactly.
double printed_rounding(double value, int digits) {
    if (value == 0.0) return 0.0;
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - digits + 1);
}

// The two allowances add up: for 2.28080 with 6 digits, 3e-6 relative gives 6.8e-6 and the
// rounding 5e-6, about 1.2e-5 in all.
void expect_published(float actual, const Published& p, const char* where) {
    const double tol = p.tolerance * std::fabs(p.value) + printed_rounding(p.value, p.digits);
    EXPECT_NEAR(actual, p.value, tol) << where << " property " << p.k;
}

TEST(TablesPublished, SaturationRowZero) {
    const Published cases[] = {
        {kVsl, 0.00143056, 6, kValueTolerance},   {kVsv, 2.28080, 6, kValueTolerance},
        {kHsl, -32554.4, 6, kValueTolerance},     {kHsv, 1376410, 6, kValueTolerance},
        {kSsl, -141.738, 6, kValueTolerance},     {kSsv, 6099.63, 6, kValueTolerance},
        {kCpsl, 4374.16, 6, kValueTolerance},     {kCpsv, 2193.64, 6, kValueTolerance},
        {kMusl, 0.000315288, 6, kTransportTolerance}, {kMusv, 7.64632e-6, 6, kTransportTolerance},
        {kLambdasl, 0.713350, 6, kTransportTolerance}, {kLambdasv, 0.0203328, 6, kTransportTolerance},
        {kCsl, 1870.49, 6, kValueTolerance},      {kCsv, 377.377, 6, kValueTolerance},
        {kSigma, 0.0373644, 6, kValueTolerance},
    };
    for (const Published& p : cases) expect_published(R717::SAT[0][0][p.k], p, "SAT row 0");
    // Exact comparison works because a float holds this whole number without rounding. SAT has no
    // temperature slot, so the saturation temperature is read from GEN in the same row.
    EXPECT_EQ(R717::SAT[0][0][kSatP], 47520.0f);
    EXPECT_NEAR(R717::GEN[0][0][kTs], 225.746, printed_rounding(225.746, 6));
}

TEST(TablesPublished, SaturationRowPseudo) {
    const Published cases[] = {
        {kVsl, 0.00288818, 6, kValueTolerance},   {kVsv, 0.00770641, 6, kValueTolerance},
        {kHsl, 919937, 6, kValueTolerance},       {kHsv, 1272180, 6, kValueTolerance},
        {kSsl, 2830.00, 6, kValueTolerance},      {kSsv, 3711.08, 6, kValueTolerance},
        {kCpsl, 21949.6, 6, kValueTolerance},     {kCpsv, 33742.5, 6, kValueTolerance},
        {kMusl, 4.20502e-5, 6, kTransportTolerance}, {kMusv, 1.84253e-5, 6, kTransportTolerance},
        {kLambdasl, 0.216261, 6, kTransportTolerance}, {kLambdasv, 0.111690, 6, kTransportTolerance},
        {kCsl, 387.802, 6, kValueTolerance},      {kCsv, 318.882, 6, kValueTolerance},
        {kSigma, 0.000577261, 6, kValueTolerance},
    };
    for (const Published& p : cases) expect_published(R717::SAT[kPseudoRow][0][p.k], p, "SAT row 861");
    // Still exact in a float, which holds every whole number up to 2^24 = 16777216.
    EXPECT_EQ(R717::SAT[kPseudoRow][0][kSatP], 10265253.0f);
    EXPECT_NEAR(R717::GEN[kPseudoRow][0][kTs], 399.784, printed_rounding(399.784, 6));
}

// The figures also tie together: kHx is the enthalpy per unit of x, and the saturated liquid
// enthalpy 919937 of the PSEUDO row plus 4.16 * 352241.1 gives 2385260, the kH below. kHp is zero
// because the enthalpies that define x stay fixed from PSEUDO up, so h at constant x does not
// change with pressure.
TEST(TablesPublished, LastNodeOfTheGeneralGrid) {
    const Published cases[] = {
        {kP, 11000000, 7, 0.0},                 {kX, 4.16, 3, 0.0},
        {kT, 674.8688, 7, kValueTolerance},     {kTs, 399.7843, 7, kValueTolerance},
        {kV, 0.02852255, 7, kValueTolerance},   {kH, 2385260, 7, kValueTolerance},
        {kS, 5920.351, 7, kValueTolerance},     {kGlide, 0.0, 1, 0.0},
        {kCp, 3158.665, 7, kValueTolerance},    {kMu, 2.521933e-5, 7, kTransportTolerance},
        {kLambda, 0.08377229, 7, kTransportTolerance}, {kCpCv, 1.274709, 7, kValueTolerance},
        {kNis, 1.217852, 7, kValueTolerance},   {kC, 618.1412, 7, kValueTolerance},
        {kHp, 0.0, 1, 0.0},                     {kHx, 352241.1, 7, kValueTolerance},
        {kVp, -2.618085e-9, 7, kValueTolerance}, {kVx, 0.00620048, 6, kValueTolerance},
    };
    for (const Published& p : cases)
        expect_published(R717::GEN[kLastRow][R717::NXGEN - 1][p.k], p, "GEN node (872, 246)");
}

// From row to row the saturation properties rise or fall strictly; hsv and
// csv pass through their maxima at published rows.
TEST(TablesPublished, SaturationTrendsAlongPressure) {
    const struct {
        int k;
        int direction;  // +1 rises, -1 falls
    } cases[] = {{kVsl, 1},  {kHsl, 1},  {kSsl, 1},  {kCpsl, 1}, {kCpsv, 1},      {kMusv, 1},
                 {kLambdasv, 1}, {kVsv, -1}, {kSsv, -1}, {kMusl, -1}, {kLambdasl, -1}, {kCsl, -1},
                 {kSigma, -1}};
    // Multiplying by the direction turns a fall into a positive difference, so one check serves
    // both cases. Two equal neighbouring floats fail it.
    for (const auto& c : cases)
        for (int r = 1; r < R717::NPSAT; ++r)
            ASSERT_GT(c.direction * (R717::SAT[r][0][c.k] - R717::SAT[r - 1][0][c.k]), 0.0f)
                << "property " << c.k << " row " << r;
    const struct {
        int k, row;
        double value;
    } maxima[] = {{kHsv, 598, 1471913.75}, {kCsv, 501, 404.953}};
    for (const auto& m : maxima) {
        int best = 0;
        // The strict comparison keeps the first row if several share the maximum.
        for (int r = 1; r < R717::NPSAT; ++r)
            if (R717::SAT[r][0][m.k] > R717::SAT[best][0][m.k]) best = r;
        EXPECT_EQ(best, m.row) << "property " << m.k;
        EXPECT_NEAR(R717::SAT[best][0][m.k], m.value, kValueTolerance * m.value) << m.k;
    }
}

// ---- Agreement with the models -------------------------------------------

double row_pressure(int i) {
    // The two named rows must be handled before the power laws: they take their pressures directly
    // from the constants, and the last row would otherwise fall into the final formula. Below
    // PSEUDO the pressures form a geometric series from PLGEN; above it a second series with its
    // own ratio starts from PSEUDO.
    if (i == kPseudoRow) return R717::PSEUDO;
    if (i == kLastRow) return R717::PUGEN;
    if (i < kPseudoRow) return R717::PLGEN * std::pow(R717::PINCGEN, i);
    return R717::PSEUDO * std::pow(R717::PINCGENSUB, i - kPseudoRow);
}

// Column 136 is x = 0, and lower columns have negative x, on the liquid side. XINCGEN_RE is the
// reciprocal of the step, hence the division, whereas XINCGEN_EXTENDSUP is the step itself.
double column_quality(int j) {
    if (j <= R717::NX_NORMAL) return (j - 136) / R717::XINCGEN_RE;
    return R717::XUGEN + (j - R717::NX_NORMAL) * R717::XINCGEN_EXTENDSUP;
}

// model_node and blend fill this by position, and all members are doubles, so a changed order must
// be repeated in both or values swap silently.
struct ModelNode {
    double T, v, s, cp, mu, lambda, cpcv, nis, c;
};

ModelNode model_node(const eos::FullState& st) {
    return {st.thermo.T, st.thermo.v(), st.thermo.s, st.thermo.cp, st.mu, st.lambda,
            st.thermo.cp_cv(), st.thermo.isentropic_exponent(), st.thermo.w};
}

// Both saturated phases share one temperature, so T is copied; everything else, transport
// properties included, is mixed linearly, with q = 0 giving l and q = 1 giving v.
ModelNode blend(const ModelNode& l, const ModelNode& v, double q) {
    const auto mix = [q](double a, double b) { return (1.0 - q) * a + q * b; };
    return {l.T, mix(l.v, v.v), mix(l.s, v.s), mix(l.cp, v.cp), mix(l.mu, v.mu),
            mix(l.lambda, v.lambda), mix(l.cpcv, v.cpcv), mix(l.nis, v.nis), mix(l.c, v.c)};
}

template <class Set>
void expect_node(int i, int j, const ModelNode& m) {
    const float* n = Set::GEN[i][j];
    const struct {
        int k;
        double expected;
    } cases[] = {{kT, m.T},          {kV, m.v},       {kS, m.s},       {kCp, m.cp},
                 {kMu, m.mu},        {kLambda, m.lambda}, {kCpCv, m.cpcv}, {kNis, m.nis},
                 {kC, m.c}};
    for (const auto& c : cases) {
        // Saturated liquid entropy runs from about -142 in row 0 to 2830 at PSEUDO, so near zero a
        // purely relative tolerance would shrink to nothing.
        const double floor = c.k == kS ? 1e-3 : 0.0;  // entropy passes through zero
        EXPECT_NEAR(n[c.k], c.expected, 1e-6 * std::fabs(c.expected) + floor)
            << "node (" << i << ", " << j << ") property " << c.k;
    }
}

// Every valid node of a sample of rows, in every table set against its own
// models: single-phase nodes are the model's state at (p, h); two-phase
// nodes the blend of the saturated phases.
template <class Case>
class TablesModel : public ::testing::Test {};
TYPED_TEST_SUITE(TablesModel, table_set_cases::All, table_set_cases::Names);

TYPED_TEST(TablesModel, ValidNodesAreModelStates) {
    using Set = typename TypeParam::Set;
    const eos::ModelSet* set = eos::find_model_set(TypeParam::kId);
    ASSERT_NE(set, nullptr);
    const eos::ModelFunctions& model = *set->functions;
    const auto full = [&](double T, double rho) {
        return model_node(model.with_transport(model.thermo_state(T, rho)));
    };
    std::vector<int> rows;
    // Steps of 41 give rows 0 to 820; the next would be 861, PSEUDO itself, which the second loop
    // adds, so no row is checked twice.
    for (int i = 0; i < kPseudoRow; i += 41) rows.push_back(i);
    for (int i = kPseudoRow; i <= kLastRow; ++i) rows.push_back(i);  // the near-critical rows
    for (int i : rows) {
        const double p = row_pressure(i);
        // Even the last row, at 11 MPa, lies below ammonia's critical pressure of about 11.3 MPa,
        // so a saturation state is expected for every row.
        const std::optional<eos::Saturation> sat = model.saturation_at_p(p);
        ASSERT_TRUE(sat) << i;
        const ModelNode L = full(sat->T, sat->rho_liquid);
        const ModelNode V = full(sat->T, sat->rho_vapour);
        const double hl_sat = model.thermo_state(sat->T, sat->rho_liquid).h;
        const double hv_sat = model.thermo_state(sat->T, sat->rho_vapour).h;
        const bool fixed = i >= kPseudoRow;
        const double hl = fixed ? Set::HLPSEUDO : hl_sat, hv = fixed ? Set::HVPSEUDO : hv_sat;
        // Rows above PSEUDO use the bounds of the PSEUDO row.
        const int err_row = std::min(i, kPseudoRow);
        for (int j = 0; j < Set::NXGEN; ++j) {
            const double x = column_quality(j);
            if (x < Set::ERR[err_row][1] || x > Set::ERR[err_row][2]) continue;
            const double h = hl + x * (hv - hl);
            EXPECT_NEAR(Set::GEN[i][j][kH], h, 1e-7 * std::fabs(h) + 1e-3) << i << "," << j;
            // Up to PSEUDO the band 0 <= x <= 1 is saturated by definition (at
            // PSEUDO the fixed enthalpies are the model's to within 1 J/kg);
            // above it the model's saturated enthalpies decide.
            const bool above = i > kPseudoRow;
            const bool two_phase = above ? (h >= hl_sat && h <= hv_sat) : (x >= 0.0 && x <= 1.0);
            if (two_phase) {
                // Above PSEUDO, x measures the position between the fixed enthalpies and is no
                // longer the vapour fraction, so the fraction is recomputed from h. With saturated
                // enthalpies of 950 and 1250 kJ/kg, for instance, h = 1100 kJ/kg would give 0.5
                // whatever x is.
                expect_node<Set>(i, j, blend(L, V, above ? (h - hl_sat) / (hv_sat - hl_sat) : x));
                continue;
            }
            const bool liquid = h < hl_sat;
            // The table supplies only the starting temperature and density; p and h come from the
            // grid formulas. The last two arguments limit temperature to the side of saturation
            // that the phase belongs to.
            const double T0 = Set::GEN[i][j][kT], rho0 = 1.0 / Set::GEN[i][j][kV];
            const std::optional<eos::ThermoState> st =
                model.state_at_ph(p, h, T0, rho0, liquid ? 0.0 : sat->T, liquid ? sat->T : 1e4);
            ASSERT_TRUE(st) << "node (" << i << ", " << j << ")";
            expect_node<Set>(i, j, model_node(model.with_transport(*st)));
        }
    }
}

}  // namespace
