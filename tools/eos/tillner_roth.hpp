// The Helmholtz equation of state of ammonia of Tillner-Roth, Harms-Watzenberg
// and Baehr (1993), with its published coefficients, as a model value type
// for the property formulas of eos/properties.hpp.
#pragma once

#include <array>

#include "eos/ancillary.hpp"
#include "eos/helmholtz.hpp"
#include "eos/residual_terms.hpp"

namespace eos {

inline constexpr double kMolarGasConstant = 8.314471;  // J/(mol K)
inline constexpr double kAmmoniaMolarMass = 0.01703026;  // kg/mol

inline constexpr std::array<ResidualTerm, 21> kTillnerRothResidual{{
    {0.04554431, -0.5, 2, 0},   {0.7238548, 0.5, 1, 0},      {0.0122947, 1.0, 4, 0},
    {-1.858814, 1.5, 1, 0},     {2.141882e-11, 3.0, 15, 0},  {-0.0143002, 0.0, 3, 1},
    {0.3441324, 3.0, 3, 1},     {-0.2873571, 4.0, 1, 1},     {2.352589e-05, 4.0, 8, 1},
    {-0.03497111, 5.0, 2, 1},   {0.02397852, 3.0, 1, 2},     {0.001831117, 5.0, 8, 2},
    {-0.04085375, 6.0, 1, 2},   {0.2379275, 8.0, 2, 2},      {-0.03548972, 8.0, 3, 2},
    {-0.1823729, 10.0, 2, 2},   {0.02281556, 10.0, 4, 2},    {-0.006663444, 5.0, 3, 3},
    {-0.008847486, 7.5, 1, 3},  {0.002272635, 15.0, 2, 3},   {-0.0005588655, 30.0, 4, 3},
}};

// One ideal-gas power term c tau^t.
struct PowerTerm {
    double c;
    double t;
};

// alpha0 = ln delta + constant + linear tau + log_tau ln tau + sum c tau^t.
struct IdealGasPart {
    double constant;
    double linear;
    double log_tau;
    std::array<PowerTerm, 3> powers;
};

inline constexpr IdealGasPart kTillnerRothIdeal{
    -15.81502, 4.255726, -1.0, {{{11.47434, 1.0 / 3.0}, {-1.296211, -1.5}, {0.5706757, -1.75}}}};

inline constexpr Ancillary kAmmoniaPsat{
    11.333e6, AncillaryForm::exponential_over_T,
    {0.0016131703802769548, 0.01339903644956835, -6.4517151211338994, -4.349105787320862,
     1.8295554336003688, 7.011533373126273},
    {0.108, 0.435, 0.971, 4.023, 4.944, 17.494}};
inline constexpr Ancillary kAmmoniaRhoLiquid{
    225.0, AncillaryForm::linear,
    {0.6217530323464998, 116.65648581323893, -116.06575843470785, 2.722640286484237,
     -2.6080795358675433, 18.393705416728867},
    {0.217, 0.713, 0.724, 1.557, 3.994, 9.339}};
inline constexpr Ancillary kAmmoniaRhoVapour{
    225.0, AncillaryForm::exponential_over_T,
    {1.2911157089516188, -1.4201786958021996, -145.4871281248165, 140.71212306607288,
     -3.147462914747211, -0.9907144617787934},
    {0.037, 0.04, 0.584, 0.585, 2.858, 6.099}};

struct TillnerRoth {
    double M = kAmmoniaMolarMass;          // kg/mol
    double R = kMolarGasConstant / kAmmoniaMolarMass;  // J/(kg K)
    double Tc = 405.4;                     // K
    double rhoc = 225.0;                   // kg/m3
    double pc = 11.333e6;                  // Pa (nominal)
    IdealGasPart ideal_part = kTillnerRothIdeal;

    HelmholtzDerivatives ideal(double delta, double tau) const;
    HelmholtzDerivatives residual(double delta, double tau) const;

    // Adds c1 + c2 tau to alpha0 (moves the zero of s and h).
    void shift_ideal(double c1, double c2) {
        ideal_part.constant += c1;
        ideal_part.linear += c2;
    }

    // Starting values for the saturation solvers.
    double psat_estimate(double T) const { return evaluate_ancillary(kAmmoniaPsat, Tc, T); }
    double rho_liquid_estimate(double T) const {
        return evaluate_ancillary(kAmmoniaRhoLiquid, Tc, T);
    }
    double rho_vapour_estimate(double T) const {
        return evaluate_ancillary(kAmmoniaRhoVapour, Tc, T);
    }
};

}  // namespace eos
