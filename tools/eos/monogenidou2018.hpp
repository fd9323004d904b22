// Transport properties of ammonia for the 2023 equation of state, as
// functions of temperature (K) and mass density (kg/m3): the viscosity of
// Monogenidou, Assael and Huber (2018, J. Phys. Chem. Ref. Data 47, 023102)
// and their thermal conductivity (2018, J. Phys. Chem. Ref. Data 47, 043101)
// with its critical enhancement from the Gao et al. (2023) equation of
// state; and the surface tension of Mulero et al. (2012) as published.
#pragma once

namespace eos {

double monogenidou_viscosity(double T, double rho);     // Pa s
double monogenidou_conductivity(double T, double rho);  // W/(m K)
double surface_tension_gao2023(double T);               // N/m

// The published ranges of the correlations. Beyond them the published forms
// themselves are the continuation, because they stay sound to well past the
// hottest tabulated state (about 1250 K): the dilute-gas viscosity keeps
// rising with a logarithmic slope that falls from 0.95 at 700 K to 0.70 at
// 1400 K, as a dilute gas's does; the dilute-gas conductivity is a rational
// function with a positive denominator that rises with a slope of about 1.5
// (0.151 W/(m K) at 1000 K, 0.211 at 1250 K, against 0.136 and 0.192 of the
// scaled Eucken relation of the 1984 set); the background conductivity stays
// positive to 1450 K at every density (its first coefficient turns negative at
// 1477 K), and the critical enhancement, built from the equation of state's
// own derivatives, fades with the distance from the critical point. Unlike
// the quartic of the 1984 conductivity there is nothing to mend.
inline constexpr double kMonogenidouViscosityLimit = 725.0;     // K
inline constexpr double kMonogenidouConductivityLimit = 680.0;  // K

// The parts, for checks of each term.
double monogenidou_viscosity_dilute_gas(double T);                       // Pa s
double monogenidou_conductivity_dilute_gas(double T);                    // W/(m K)
double monogenidou_conductivity_background(double T, double rho);        // W/(m K)
double monogenidou_conductivity_critical_enhancement(double T, double rho);  // W/(m K)

}  // namespace eos
