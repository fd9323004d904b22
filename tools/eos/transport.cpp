#include "eos/transport.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "eos/dilute_gas.hpp"
#include "eos/properties.hpp"
#include "eos/tillner_roth.hpp"

namespace eos {

namespace {

// Viscosity: Fenghour, Wakeham, Vesovic, Watson, Millat and Vogel (1995).
namespace fenghour {
constexpr double kMolarMassGrams = 17.03026;       // g/mol
constexpr double kSigmaNm = 0.2957;                // collision diameter, nm
constexpr double kSigmaM = 0.2957e-9;              // the same in m
constexpr double kEpsilonOverK = 386.0;            // K
constexpr double kDiluteFactor = 2.1357e-6;        // Pa s
constexpr double kAvogadro = 6.02214076e23;        // 1/mol
constexpr double kReducingTemperature = 405.4;     // K
constexpr double kReducingDensity = 225.0;         // kg/m3
constexpr ChapmanEnskog kDilute{kDiluteFactor, kMolarMassGrams, kSigmaNm, kEpsilonOverK,
                               {4.99318220, -0.61122364, 0.0, 0.18535124, -0.11160946}};
constexpr std::array<double, 13> kSecondVirial{
    -1.7999496, 46.692621, -534.60794, 3360.4074, -13019.164, 33414.23, -58711.743,
    71426.686,  -59834.012, 33652.741, -12027.35,  2434.8205,  -208.07957};

struct DenseTerm {
    double a;  // Pa s
    int t;
    int d;
};
constexpr std::array<DenseTerm, 7> kDense{{
    {4.005040600989671e-06, 0, 3},
    {-1.4107915123955129e-05, 1, 3},
    {3.4760743039321816e-05, 2, 2},
    {4.631310990138071e-06, 2, 4},
    {-3.937374461785061e-06, 3, 4},
    {-1.200075068367531e-05, 4, 2},
    {1.9284977991745303e-06, 4, 4},
}};

double dilute_gas(double T) { return dilute_gas_viscosity(kDilute, T); }

// B*(T*) = sum b_i T*^(-i/2), evaluated as a polynomial in T*^(-1/2).
double reduced_second_virial(double T) {
    const double u = 1.0 / std::sqrt(T / kEpsilonOverK);
    double b = 0.0;
    for (std::size_t i = kSecondVirial.size(); i-- > 0;) b = b * u + kSecondVirial[i];
    return b;
}

double dense(double T, double rho) {
    const double tau = kReducingTemperature / T, delta = rho / kReducingDensity;
    double sum = 0.0;
    for (const DenseTerm& term : kDense) sum += term.a * std::pow(tau, term.t) * std::pow(delta, term.d);
    return sum;
}
}  // namespace fenghour

// Thermal conductivity: Tufeu, Ivanov, Garrabos and Le Neindre (1984).
namespace tufeu {
constexpr std::array<double, 5> kDilute{0.03589, -1.75e-4, 4.551e-7, 1.685e-10, -4.828e-13};
constexpr std::array<double, 4> kResidual{0.03808645, 0.06647986, -0.0300295, 0.00998779};
constexpr double kCriticalTemperature = 405.4;  // K
constexpr double kCriticalDensity = 235.0;      // kg/m3
constexpr double kBoltzmann = 1.3806504e-23;    // J/K
constexpr double kLambda = 1.2;
constexpr double kNu = 0.63;
constexpr double kGamma = 1.24;
constexpr double kDelta = 0.50;
constexpr double kXi0 = 1.34e-10;  // m
constexpr double kAXi = 1.0;
constexpr double kAChi = kAXi / 0.7;
constexpr double kGamma0 = 0.423e-8;
constexpr double kLowDensityFraction = 0.6;  // below 0.6 rho_c the term falls as rho^2
constexpr double kCentreFraction = 0.96;     // the enhancement peaks at 0.96 rho_c
// Background viscosity eta_B = (a + b t) Pa s near the critical point.
constexpr double kEtaB0 = 2.60e-5, kEtaB1 = 1.6e-5;
// Slope of the critical isochore (dp/dT)_rho = (a - b exp(-c t)) Pa/K.
constexpr double kDpdT0 = 2.18e5, kDpdT1 = 0.12e5, kDpdTDecay = 17.8;
constexpr double kDamping = 36.0;  // exp(-36 t^2) confines the term to near Tc
// Width of the enhancement in density, X_T = a rho_c + b ln t.
constexpr double kWidth0 = 0.61, kWidthLog = 16.5;

double dilute_gas_fit(double T) {
    double sum = 0.0;
    for (std::size_t i = kDilute.size(); i-- > 0;) sum = sum * T + kDilute[i];
    return sum;
}

double residual(double rho) {
    const double r = rho / kCriticalDensity;
    double sum = 0.0;
    for (std::size_t i = kResidual.size(); i-- > 0;) sum = (sum + kResidual[i]) * r;
    return sum;
}

// The enhancement along the critical isochore, damped away from Tc.
double isochoric_enhancement(double T, double t) {
    const double eta_b = kEtaB0 + kEtaB1 * t;
    const double dpdT = kDpdT0 - kDpdT1 * std::exp(-kDpdTDecay * t);
    const double xi = kXi0 * std::pow(t, -kNu) * (1.0 + kAXi * std::pow(t, kDelta));
    const double chi = kGamma0 * std::pow(t, -kGamma) * (1.0 + kAChi * std::pow(t, kDelta));
    const double lambda_i = kLambda * kBoltzmann * T * T / (6.0 * std::numbers::pi * eta_b * xi) *
                            dpdT * dpdT * chi;
    return lambda_i * std::exp(-kDamping * t * t);
}

// The published term. It diverges on the critical isotherm (where the
// formulas would give inf / inf).
double published_enhancement(double T, double rho) {
    const double t = std::fabs(T - kCriticalTemperature) / kCriticalTemperature;
    if (t == 0.0) return std::numeric_limits<double>::infinity();
    const double x_t = kWidth0 * kCriticalDensity + kWidthLog * std::log(t);
    const double x2 = x_t * x_t;
    const double centre = kCentreFraction * kCriticalDensity;
    const double low = kLowDensityFraction * kCriticalDensity;
    const double base = isochoric_enhancement(T, t);
    if (rho >= low) return base * x2 / (x2 + (rho - centre) * (rho - centre));
    return base * x2 / (x2 + (low - centre) * (low - centre)) * (rho * rho) / (low * low);
}

// The term across the critical isotherm. Its width X_T = 0.61 rho_c +
// 16.5 ln t falls to zero at t = 1.69e-4, 0.069 K from Tc, and grows again
// as t -> 0, where the isochoric factor diverges: at every density the term
// turns from its smooth course about a kelvin from Tc, dips to zero at
// 0.069 K and diverges on the isotherm itself (at 6.736 MPa in the vapour
// 0.0547 W/(m K) at 404.4 K, 0.0513 at 405.2 K, 0.112 at 405.41 K). Only at
// the centre density is the divergence the real one of the critical point,
// which lies above the tables' pressures. Across the critical isotherm the
// term at a given density is therefore the straight line in T between its
// values at the ends of the bridge, where the formula is still smooth; the
// value is continuous there and every state outside keeps the published
// value.
constexpr double kBridgeLow = kConductivityBridgeLow;
constexpr double kBridgeHigh = kConductivityBridgeHigh;

double critical_enhancement(double T, double rho) {
    if (!(T > kBridgeLow && T < kBridgeHigh)) return published_enhancement(T, rho);
    const double w = (T - kBridgeLow) / (kBridgeHigh - kBridgeLow);
    return (1.0 - w) * published_enhancement(kBridgeLow, rho) +
           w * published_enhancement(kBridgeHigh, rho);
}
}  // namespace tufeu

// The dilute-gas conductivity beyond the fit. The quartic of Tufeu et al.,
// fitted to data below about 700 K, peaks at 735 K and is negative from
// 1002 K; at 700 K its logarithmic slope d ln(lambda)/d ln(T) has already
// sagged to 0.42, against about 1.5 for a dilute polyatomic gas. Beyond the
// fit the conductivity follows the modified Eucken relation
//   lambda = eta0 (1.32 cv0 + 1.77 R)
// (Eucken 1913, Physikalische Zeitschrift 14, 324; factors of Svehla 1962,
// NASA Technical Report R-132; Poling, Prausnitz and O'Connell 2001, The
// Properties of Gases and Liquids, 5th ed., section 10-3) over the model's own
// dilute-gas viscosity eta0 and ideal-gas cv0. A polar gas such as ammonia
// conducts less than the relation says, part of its rotational energy moving
// by resonant exchange rather than diffusion (Mason and Monchick 1962,
// J. Chem. Phys. 36, 1622), so the relation is scaled to equal the quartic
// at the switch (factor 0.753; from 300 to 600 K, where the quartic is sound,
// the ratio is 0.82 to 0.85). The quartic hands over to the scaled relation
// with a smoothstep weight over 100 K: the two are equal at the switch, so
// value, slope and curvature are continuous there, and the weight's zero
// slope at the far end keeps the slope continuous there too. Matching the
// quartic's slope with the scale alone would carry its sag on for ever.
namespace continuation {
constexpr double kTranslationalFactor = 1.32;
constexpr double kInternalFactor = 1.77;
constexpr double kSwitch = kConductivityFitLimit;         // K
constexpr double kHandoverEnd = kConductivityEuckenFrom;  // K

double modified_eucken(double T) {
    const TillnerRoth model;
    return fenghour::dilute_gas(T) *
           (kTranslationalFactor * ideal_gas_cv(model, T) + kInternalFactor * model.R);
}

double scaled_eucken(double T) {
    return tufeu::dilute_gas_fit(kSwitch) / modified_eucken(kSwitch) * modified_eucken(T);
}

// 0 at the switch and 1 at the end of the handover, with zero slope at both.
double handover_weight(double T) {
    const double u = std::min((T - kSwitch) / (kHandoverEnd - kSwitch), 1.0);
    return u * u * (3.0 - 2.0 * u);
}
}  // namespace continuation

// Surface tension: Mulero, Cachadina and Parra (2012).
namespace mulero {
constexpr double kCriticalTemperature = 405.4;  // K
struct Term {
    double sigma;  // N/m
    double n;
};
constexpr std::array<Term, 2> kTerms{{{0.1028, 1.211}, {-0.09453, 5.585}}};
}  // namespace mulero

}  // namespace

double viscosity(double T, double rho) {
    using namespace fenghour;
    const double eta0 = dilute_gas(T);
    const double molar_density = rho / kAmmoniaMolarMass;
    const double eta1_rho = eta0 * reduced_second_virial(T) * kAvogadro * kSigmaM * kSigmaM *
                            kSigmaM * molar_density;
    return eta0 + eta1_rho + dense(T, rho);
}

double conductivity_dilute_gas_fit(double T) { return tufeu::dilute_gas_fit(T); }

double conductivity_dilute_gas(double T) {
    using namespace continuation;
    if (!(T > kSwitch)) return tufeu::dilute_gas_fit(T);
    if (T >= kHandoverEnd) return scaled_eucken(T);
    const double w = handover_weight(T);
    return (1.0 - w) * tufeu::dilute_gas_fit(T) + w * scaled_eucken(T);
}

double conductivity_background(double T, double rho) {
    return conductivity_dilute_gas(T) + tufeu::residual(rho);
}

double conductivity_critical_enhancement(double T, double rho) {
    return tufeu::critical_enhancement(T, rho);
}

double conductivity_critical_enhancement_published(double T, double rho) {
    return tufeu::published_enhancement(T, rho);
}

double thermal_conductivity(double T, double rho) {
    return conductivity_background(T, rho) + conductivity_critical_enhancement(T, rho);
}

double surface_tension(double T) {
    const double theta = 1.0 - T / mulero::kCriticalTemperature;
    double sum = 0.0;
    for (const mulero::Term& term : mulero::kTerms) sum += term.sigma * std::pow(theta, term.n);
    return sum;
}

}  // namespace eos
