#include "eos/monogenidou2018.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "eos/dilute_gas.hpp"
#include "eos/gao2023.hpp"
#include "eos/properties.hpp"
#include "eos/transport.hpp"

namespace eos {

namespace {

constexpr double kMicro = 1e-6;  // uPa s, the viscosity correlation's unit
constexpr double kMilli = 1e-3;  // mW/(m K), the unit of the dilute-gas conductivity
constexpr double kAvogadro = 6.02214076e23;  // 1/mol
constexpr double kBoltzmann = 1.380649e-23;  // J/K
constexpr double kCriticalDensity = kGaoCriticalMolarDensity * kGaoMolarMass;  // kg/m3

// Viscosity, uPa s: dilute gas, initial-density (Rainwater-Friend) and
// residual terms.
namespace viscosity {
constexpr double kSigmaNm = 0.2957;       // nm
constexpr double kSigmaM = 0.2957e-9;     // m
constexpr double kEpsilonOverK = 386.0;   // K
constexpr double kChapmanEnskog = 0.021357;
constexpr double kMolarMassGrams = kGaoMolarMass * 1e3;
constexpr ChapmanEnskog kDilute{kChapmanEnskog, kMolarMassGrams, kSigmaNm, kEpsilonOverK,
                               {0.39175, -0.59918, -0.00022, 0.19871, -0.06942}};

struct PowerTerm {
    double b, t;
};
constexpr std::array<PowerTerm, 9> kSecondVirial{{
    {-19.572881, 0.0}, {219.73999, -0.25}, {-1015.3226, -0.5}, {2471.0125, -0.75},
    {-3375.1717, -1.0}, {2491.6597, -1.25}, {-787.26086, -1.5}, {14.085455, -2.5},
    {-0.34664158, -5.5},
}};

// e (T / Tc)^t (rho / rhoc)^d
struct ResidualTerm {
    double e, t, d;
};
constexpr std::array<ResidualTerm, 5> kResidual{{
    {0.0393308, 0.5, 2.0 / 3.0},
    {16.724735, 0.5, 5.0 / 3.0},
    {1.1975934, 0.5, 14.0 / 3.0},
    {0.0016995, -3.5, 26.0 / 3.0},
    {-4.2399794, 1.5, 8.0 / 3.0},
}};

double dilute_gas(double T) { return dilute_gas_viscosity(kDilute, T); }

// B_eta = N_A sigma^3 B*(T*), m3/mol.
double second_virial(double T) {
    const double t_star = T / kEpsilonOverK;
    double b = 0.0;
    for (const PowerTerm& term : kSecondVirial) b += term.b * std::pow(t_star, term.t);
    return kAvogadro * kSigmaM * kSigmaM * kSigmaM * b;
}

double residual(double T, double rho) {
    const double tr = T / kGaoCriticalTemperature, dr = rho / kCriticalDensity;
    double sum = 0.0;
    for (const ResidualTerm& term : kResidual) sum += term.e * std::pow(tr, term.t) * std::pow(dr, term.d);
    return sum;
}

double total(double T, double rho) {
    const double eta0 = dilute_gas(T);
    return eta0 + eta0 * second_virial(T) * rho / kGaoMolarMass + residual(T, rho);
}
}  // namespace viscosity

// Thermal conductivity: dilute gas (mW/(m K)), background (W/(m K)) and the
// simplified Olchowy-Sengers critical enhancement (W/(m K)).
namespace conductivity {
constexpr std::array<double, 5> kDiluteNumerator{86.9294, -170.5502, 608.0287, -100.9764, 85.1986};
constexpr std::array<double, 4> kDiluteDenominator{4.68994, 9.21307, -1.53637, 1.0};
struct BackgroundTerm {
    double b1, b2;
};
constexpr std::array<BackgroundTerm, 5> kBackground{{
    {0.103432, -0.0283976},
    {-0.112597, 0.0482520},
    {0.233301, -0.0644124},
    {-0.112536, 0.00529376},
    {0.0141129, 0.00891203},
}};

constexpr double kRD = 1.02;
constexpr double kNu = 0.63;
constexpr double kGamma = 1.239;
constexpr double kXi0 = 0.14e-9;        // m
constexpr double kBigGamma = 0.053;
constexpr double kQD = 1.0 / 0.4e-9;    // 1/m
constexpr double kReferenceTemperature = 608.34;  // K, 1.5 Tc

double polynomial(const auto& c, double x) {
    double sum = 0.0;
    for (std::size_t i = c.size(); i-- > 0;) sum = sum * x + c[i];
    return sum;
}

double dilute_gas(double T) {
    const double tr = T / kGaoCriticalTemperature;
    return kMilli * polynomial(kDiluteNumerator, tr) / polynomial(kDiluteDenominator, tr);
}

double background(double T, double rho) {
    const double tr = T / kGaoCriticalTemperature, dr = rho / kCriticalDensity;
    double sum = 0.0, dr_i = 1.0;
    for (const BackgroundTerm& term : kBackground) {
        dr_i *= dr;
        sum += (term.b1 + term.b2 * tr) * dr_i;
    }
    return sum;
}

double critical_enhancement(double T, double rho) {
    if (!(rho > 0.0)) return 0.0;
    const Gao2023& m = gao2023();
    const ThermoState st = thermo_state(m, T, rho);
    const double drho_dp = 1.0 / st.dpdrho;
    const double drho_dp_ref = 1.0 / pressure(m, kReferenceTemperature, rho).dpdrho;
    const double chi = kGaoCriticalPressure * rho / (m.rhoc * m.rhoc) *
                       (drho_dp - kReferenceTemperature / T * drho_dp_ref);
    // Below the reference isotherm's susceptibility there is no enhancement
    // (thin hot gas, cold liquid); the term goes to zero continuously there.
    if (!(chi > 0.0)) return 0.0;
    const double xi = kXi0 * std::pow(chi / kBigGamma, kNu / kGamma);
    const double qd_xi = kQD * xi;
    const double cv_cp = st.cv / st.cp;
    const double omega = 2.0 / std::numbers::pi * ((1.0 - cv_cp) * std::atan(qd_xi) + cv_cp * qd_xi);
    const double ratio = qd_xi * m.rhoc / rho;
    const double omega0 =
        2.0 / std::numbers::pi * (1.0 - std::exp(-1.0 / (1.0 / qd_xi + ratio * ratio / 3.0)));
    const double eta = kMicro * viscosity::total(T, rho);
    return rho * st.cp * kRD * kBoltzmann * T / (6.0 * std::numbers::pi * eta * xi) * (omega - omega0);
}
}  // namespace conductivity

// Surface tension: Mulero, Cachadina and Parra (2012) as published, with
// their own critical temperature 405.4 K, below the 405.56 K of the equation
// of state; the interface tension is zero from there on.
constexpr double kSurfaceTensionCriticalTemperature = 405.4;  // K

}  // namespace

double monogenidou_viscosity_dilute_gas(double T) { return kMicro * viscosity::dilute_gas(T); }

double monogenidou_viscosity(double T, double rho) { return kMicro * viscosity::total(T, rho); }

double monogenidou_conductivity_dilute_gas(double T) { return conductivity::dilute_gas(T); }

double monogenidou_conductivity_background(double T, double rho) {
    return conductivity::background(T, rho);
}

double monogenidou_conductivity_critical_enhancement(double T, double rho) {
    return conductivity::critical_enhancement(T, rho);
}

double monogenidou_conductivity(double T, double rho) {
    return conductivity::dilute_gas(T) + conductivity::background(T, rho) +
           conductivity::critical_enhancement(T, rho);
}

double surface_tension_gao2023(double T) {
    return T < kSurfaceTensionCriticalTemperature ? surface_tension(T) : 0.0;
}

}  // namespace eos
