// The dilute-gas viscosity of the Chapman-Enskog form
//   eta0 = factor sqrt(M T) / (sigma^2 S*(T*)),  ln S* = sum a_i (ln T*)^i,
// T* = T / (epsilon / k), shared by both viscosity correlations.
#pragma once

#include <array>

namespace eos {

struct ChapmanEnskog {
    double factor;            // the unit of the result per sqrt(g/mol K) nm^-2
    double molar_mass_grams;  // g/mol
    double sigma_nm;          // nm
    double epsilon_over_k;    // K
    std::array<double, 5> collision;
};

double dilute_gas_viscosity(const ChapmanEnskog& c, double T);

}  // namespace eos
