// Transport properties and surface tension of ammonia as functions of
// temperature (K) and mass density (kg/m3): the viscosity of Fenghour et al.
// (1995), the thermal conductivity of Tufeu et al. (1984) with its critical
// enhancement bridged across the critical isotherm and with its dilute-gas
// term continued beyond its fit, and the surface tension of Mulero et al.
// (2012).
#pragma once

namespace eos {

double viscosity(double T, double rho);             // Pa s
double thermal_conductivity(double T, double rho);  // W/(m K)
double surface_tension(double T);                   // N/m

// Up to kConductivityFitLimit the dilute-gas conductivity is the published
// fit; from there it hands over to a scaled modified Eucken relation, which
// it is from kConductivityEuckenFrom on.
inline constexpr double kConductivityFitLimit = 700.0;    // K
inline constexpr double kConductivityEuckenFrom = 800.0;  // K

// The parts of the thermal conductivity, for checks of each term.
double conductivity_dilute_gas(double T);      // W/(m K), continued beyond the fit
double conductivity_dilute_gas_fit(double T);  // the published fit alone
double conductivity_background(double T, double rho);
double conductivity_critical_enhancement(double T, double rho);  // bridged
double conductivity_critical_enhancement_published(double T, double rho);

// Between these temperatures, 1.1 K either side of the critical isotherm,
// the critical enhancement at a given density is the straight line between
// its published values at the two ends.
inline constexpr double kConductivityBridgeLow = 404.3;   // K
inline constexpr double kConductivityBridgeHigh = 406.5;  // K

}  // namespace eos
