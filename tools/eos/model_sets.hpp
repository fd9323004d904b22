// The model sets the table generator tabulates, one table set each: the functions
// of the equation of state and transport models the rows are computed from,
// and what the set's descriptor says about them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "eos/ammonia.hpp"

namespace eos {

// A model's functions, bound to one equation of state and its transport
// and surface-tension models.
struct ModelFunctions {
    std::optional<Saturation> (*saturation_at_p)(double p);
    ThermoState (*thermo_state)(double T, double rho);
    std::optional<ThermoState> (*state_at_ph)(double p, double h, double T, double rho,
                                                   double T_min, double T_max);
    FullState (*with_transport)(const ThermoState& st);
    double (*surface_tension)(double T);
    double M, Tc, pc;  // kg/mol, K, Pa: the equation of state's constants
};

// Saturated enthalpies at PSEUDO that a set fixes instead of taking them
// from its model: the published constants of today's set, which its model
// reproduces to within a joule per kilogram.
struct PinnedPseudo {
    double hl, hv;  // J/kg
};

struct ModelSet {
    const char* id;         // the --set name, e.g. "tr1993"
    const char* type_name;  // the C++ name of its descriptor, e.g. "Tr1993"
    const char* models;     // the models, in words
    const char* refprop_version;     // identification strings of the set
    const char* fluid_file_version;
    std::optional<PinnedPseudo> pinned;
    const ModelFunctions* functions;
};

// The set of the given name, or null.
const ModelSet* find_model_set(std::string_view id);

// The names of every set, "a|b|...".
std::string model_set_names();

}  // namespace eos
