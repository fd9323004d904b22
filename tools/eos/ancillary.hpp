// Fitted starting values for the saturation solvers: a saturation pressure
// or coexisting density as a short sum of powers of theta = 1 - T / Tc.
#pragma once

#include <array>

namespace eos {

// How the sum s = sum a theta^b makes the value:
enum class AncillaryForm {
    linear,               // scale * (1 + s)
    exponential,          // scale * exp(s)
    exponential_over_T,   // scale * exp((Tc / T) s)
};

// Unused trailing terms have a = 0.
struct Ancillary {
    double scale;
    AncillaryForm form;
    std::array<double, 6> a;
    std::array<double, 6> b;
};

double evaluate_ancillary(const Ancillary& anc, double Tc, double T);

}  // namespace eos
