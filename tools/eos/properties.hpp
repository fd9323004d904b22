// Thermodynamic properties of any Helmholtz-energy model.
//
// A model is a value type with the members
//   double R, Tc, rhoc;                         // J/(kg K), K, kg/m3
//   HelmholtzDerivatives ideal(delta, tau);     // ideal-gas part
//   HelmholtzDerivatives residual(delta, tau);  // residual part
// Everything below is in mass-based SI units.
#pragma once

#include <cmath>

#include "eos/helmholtz.hpp"

namespace eos {

// The properties of one state (T, rho).
struct ThermoState {
    double T = 0.0;     // K
    double rho = 0.0;   // kg/m3
    double p = 0.0;     // Pa
    double h = 0.0;     // J/kg
    double s = 0.0;     // J/(kg K)
    double g = 0.0;     // J/kg, Gibbs energy h - T s
    double cv = 0.0;    // J/(kg K)
    double cp = 0.0;    // J/(kg K)
    double w = 0.0;     // speed of sound, m/s
    double dpdrho = 0.0;  // (dp/drho)_T, Pa m3/kg
    double dpdT = 0.0;    // (dp/dT)_rho, Pa/K

    double v() const { return 1.0 / rho; }
    double cp_cv() const { return cp / cv; }
    double isentropic_exponent() const { return rho * w * w / p; }
};

// The ideal-gas isochoric heat capacity at T, J/(kg K).
template <class Model>
double ideal_gas_cv(const Model& m, double T) {
    const double tau = m.Tc / T;
    return -m.R * tau * tau * m.ideal(1.0, tau).a_tt;
}

// Pressure and its density derivative alone: what a density solver needs.
struct PressureDerivative {
    double p;
    double dpdrho;
};

template <class Model>
PressureDerivative pressure(const Model& m, double T, double rho) {
    const Reduced r = reduce(m, T, rho);
    const HelmholtzDerivatives ar = m.residual(r.delta, r.tau);
    const double d_ad = r.delta * ar.a_d;
    const double d2_add = r.delta * r.delta * ar.a_dd;
    return {rho * m.R * T * (1.0 + d_ad), m.R * T * (1.0 + 2.0 * d_ad + d2_add)};
}

template <class Model>
ThermoState thermo_state(const Model& m, double T, double rho) {
    const Reduced r = reduce(m, T, rho);
    const HelmholtzDerivatives a0 = m.ideal(r.delta, r.tau);
    const HelmholtzDerivatives ar = m.residual(r.delta, r.tau);
    const double d = r.delta, t = r.tau;
    const double d_ad = d * ar.a_d;                   // delta ar_d
    const double d2_add = d * d * ar.a_dd;            // delta^2 ar_dd
    const double dt_adt = d * t * ar.a_dt;            // delta tau ar_dt
    const double t_at = t * (a0.a_t + ar.a_t);        // tau alpha_t
    const double t2_att = t * t * (a0.a_tt + ar.a_tt);  // tau^2 alpha_tt
    const double stiffness = 1.0 + 2.0 * d_ad + d2_add;  // (dp/drho)_T / (R T)
    const double coupling = 1.0 + d_ad - dt_adt;         // (dp/dT)_rho / (rho R)

    ThermoState s;
    s.T = T;
    s.rho = rho;
    s.p = rho * m.R * T * (1.0 + d_ad);
    s.h = m.R * T * (1.0 + t_at + d_ad);
    s.s = m.R * (t_at - a0.a - ar.a);
    s.g = m.R * T * (1.0 + a0.a + ar.a + d_ad);
    s.cv = -m.R * t2_att;
    s.cp = s.cv + m.R * coupling * coupling / stiffness;
    s.w = std::sqrt(m.R * T * (stiffness - coupling * coupling / t2_att));
    s.dpdrho = m.R * T * stiffness;
    s.dpdT = rho * m.R * coupling;
    return s;
}

// The same model with the zero of h and s moved so that the state
// (T, rho) has enthalpy h0 and entropy s0. Adding c1 + c2 tau to the ideal
// part shifts h by R Tc c2 and s by -R c1 and leaves every other property
// (pressure, phase equilibrium, heat capacities) unchanged.
template <class Model>
Model with_reference_state(Model m, double T, double rho, double h0, double s0) {
    const ThermoState at = thermo_state(m, T, rho);
    m.shift_ideal((at.s - s0) / m.R, (h0 - at.h) / (m.R * m.Tc));
    return m;
}

}  // namespace eos
