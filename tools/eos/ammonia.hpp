// The ammonia models of this project: the Tillner-Roth (1993) and the Gao
// et al. (2023) equations of state with the reference state h = 0, s = 0 for
// saturated liquid at 233.15 K, the property formulas and solvers on top of
// them, and the transport models of each set.
// Tests and benchmarks include this header to call the model as the exact
// reference of the tables.
#pragma once

#include <optional>

#include "eos/gao2023.hpp"
#include "eos/monogenidou2018.hpp"
#include "eos/properties.hpp"
#include "eos/solvers.hpp"
#include "eos/tillner_roth.hpp"
#include "eos/transport.hpp"

namespace eos {

inline constexpr double kReferenceTemperature = 233.15;  // K, saturated liquid
inline constexpr double kReferenceEnthalpy = 0.0;        // J/kg
inline constexpr double kReferenceEntropy = 0.0;         // J/(kg K)

// The equation of state with the reference state applied (computed once).
const TillnerRoth& ammonia();

// All tabulated properties of one state, thermodynamic and transport.
struct FullState {
    ThermoState thermo;
    double mu;      // Pa s
    double lambda;  // W/(m K)
};

inline FullState full_state(const ThermoState& st) {
    return {st, viscosity(st.T, st.rho), thermal_conductivity(st.T, st.rho)};
}

inline FullState full_state(double T, double rho) {
    return full_state(thermo_state(ammonia(), T, rho));
}

// The same for the 2023 set: Gao et al. with the Monogenidou et al. transport.
inline FullState full_state_gao2023(const ThermoState& st) {
    return {st, monogenidou_viscosity(st.T, st.rho), monogenidou_conductivity(st.T, st.rho)};
}

inline FullState full_state_gao2023(double T, double rho) {
    return full_state_gao2023(thermo_state(gao2023(), T, rho));
}

}  // namespace eos
