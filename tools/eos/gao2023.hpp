// The Helmholtz equation of state of ammonia of Gao, Wu, Bell, Harvey and
// Lemmon (2023, J. Phys. Chem. Ref. Data 52, 013102) with its published
// coefficients, as a model value type for the property formulas of
// eos/properties.hpp: Planck-Einstein ideal-gas part; polynomial,
// exponential, Gaussian-bell and two associating residual terms.
#pragma once

#include <array>

#include "eos/ancillary.hpp"
#include "eos/helmholtz.hpp"
#include "eos/residual_terms.hpp"

namespace eos {

// The paper's constants (CODATA 2018 gas constant).
inline constexpr double kGaoMolarGasConstant = 8.314462618;  // J/(mol K)
inline constexpr double kGaoMolarMass = 0.01703052;         // kg/mol
inline constexpr double kGaoCriticalTemperature = 405.56;   // K
inline constexpr double kGaoCriticalMolarDensity = 13696.0;  // mol/m3
inline constexpr double kGaoCriticalPressure = 11.3634e6;   // Pa, as published (rounded)

inline constexpr std::array<ResidualTerm, 8> kGaoPowerTerms{{
    {0.006132232, 1.0, 4, 0},    {1.7395866, 0.382, 1, 0},    {-2.2261792, 1.0, 1, 0},
    {-0.30127553, 1.0, 2, 0},    {0.08967023, 0.677, 3, 0},   {-0.076387037, 2.915, 3, 2},
    {-0.84063963, 3.51, 2, 2},   {-0.27026327, 1.063, 3, 1},
}};

// {n, t, d, eta, beta, gamma, epsilon}
inline constexpr std::array<GaussianTerm, 10> kGaoGaussianTerms{{
    {6.212578, 0.655, 1, 0.42776, 1.708, 1.036, -0.0726},
    {-5.7844357, 1.3, 1, 0.6424, 1.4865, 1.2777, -0.1274},
    {2.4817542, 3.1, 1, 0.8175, 2.0915, 1.083, 0.7527},
    {-2.3739168, 1.4395, 2, 0.7995, 2.43, 1.2906, 0.57},
    {0.01493697, 1.623, 2, 0.91, 0.488, 0.928, 2.2},
    {-3.7749264, 0.643, 1, 0.3574, 1.1, 0.934, -0.243},
    {0.0006254348, 1.13, 3, 1.21, 0.85, 0.919, 2.96},
    {-0.000017359, 4.5, 3, 4.14, 1.14, 1.852, 3.02},
    {-0.13462033, 1.0, 1, 22.56, 945.64, 1.05897, 0.9574},
    {0.07749072839, 4.0, 1, 22.68, 993.85, 1.05277, 0.9576},
}};

// {n, t, d, eta, beta, gamma, epsilon, b}
inline constexpr std::array<AssociatingTerm, 2> kGaoAssociatingTerms{{
    {-1.6909858, 4.3315, 1, 2.8452, 0.3696, 1.108, 0.4478, 1.244},
    {0.93739074, 4.015, 1, 2.8342, 0.2962, 1.313, 0.44689, 0.6826},
}};

// One Planck-Einstein term v ln(1 - exp(-u / T)), u in K.
struct PlanckEinsteinTerm {
    double v;
    double u;
};

// alpha0 = ln delta + constant + linear tau + log_tau ln tau
//          + sum v ln(1 - exp(-u tau / Tc)).
struct GaoIdealPart {
    double constant;
    double linear;
    double log_tau;
    std::array<PlanckEinsteinTerm, 3> terms;
};

// The paper's a1, a2 (u = s = 0 for saturated liquid at the triple point).
inline constexpr GaoIdealPart kGaoIdeal{
    -6.59406093943886, 5.60101151987913, 3.0, {{{2.224, 1646.0}, {3.148, 3965.0}, {0.9579, 7231.0}}}};

// The paper's ancillary equations, reduced by its rounded critical values.
inline constexpr Ancillary kGaoPsat{
    kGaoCriticalPressure, AncillaryForm::exponential_over_T,
    {-7.3128, 3.8888, -2.9908, -2.8636, 0.0, 0.0}, {1.0, 1.5, 1.6, 3.7, 1.0, 1.0}};
inline constexpr Ancillary kGaoRhoLiquid{
    kGaoCriticalMolarDensity * kGaoMolarMass, AncillaryForm::linear,
    {0.051236, 3.7925, -3.5929, 4.6409, -1.9893, 1.5978}, {0.07, 0.46, 0.77, 1.05, 1.25, 8.0}};
inline constexpr Ancillary kGaoRhoVapour{
    kGaoCriticalMolarDensity * kGaoMolarMass, AncillaryForm::exponential,
    {-0.089966, -3.8722, -8.1183, -25.293, -54.279, -400.83}, {0.112, 0.473, 1.5, 3.875, 8.0, 20.0}};

struct Gao2023 {
    double M = kGaoMolarMass;                          // kg/mol
    double R = kGaoMolarGasConstant / kGaoMolarMass;   // J/(kg K)
    double Tc = kGaoCriticalTemperature;               // K
    double rhoc = kGaoCriticalMolarDensity * kGaoMolarMass;  // kg/m3
    double pc = kGaoCriticalPressure;                  // Pa (nominal)
    GaoIdealPart ideal_part = kGaoIdeal;

    HelmholtzDerivatives ideal(double delta, double tau) const;
    HelmholtzDerivatives residual(double delta, double tau) const;

    // Adds c1 + c2 tau to alpha0 (moves the zero of s and h).
    void shift_ideal(double c1, double c2) {
        ideal_part.constant += c1;
        ideal_part.linear += c2;
    }

    // Starting values for the saturation solvers.
    double psat_estimate(double T) const { return evaluate_ancillary(kGaoPsat, Tc, T); }
    double rho_liquid_estimate(double T) const { return evaluate_ancillary(kGaoRhoLiquid, Tc, T); }
    double rho_vapour_estimate(double T) const { return evaluate_ancillary(kGaoRhoVapour, Tc, T); }
};

// The equation of state with the reference state h = 0, s = 0 for saturated
// liquid at 233.15 K applied (computed once).
const Gao2023& gao2023();

}  // namespace eos
