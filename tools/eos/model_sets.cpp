/*
 * Turns each equation of state and its transport models into a table of plain function pointers,
 * so that a caller can choose a model at run time by its id. A template wraps the shared model
 * instance in static functions, whose addresses fill one table per model. The list of sets points
 * to these tables, and both lookups walk that list in order.
 */
#include "eos/model_sets.hpp"

#include <iterator>

#include "eos/gao2023.hpp"
#include "eos/monogenidou2018.hpp"

namespace eos {

namespace {

// The functions of one equation of state (an accessor of the model with its
// reference state applied) with its transport models.
template <class Model, const Model& (*model)(), double (*viscosity)(double, double),
          double (*conductivity)(double, double)>
struct Bound {
    static std::optional<eos::Saturation> saturation_at_p(double p) {
        // The eos:: prefix is needed: unqualified, the name would find this member instead of the
        // solver template.
        return eos::saturation_at_p(model(), p);
    }
    static eos::ThermoState thermo_state(double T, double rho) {
        return eos::thermo_state(model(), T, rho);
    }
    static std::optional<eos::ThermoState> state_at_ph(double p, double h, double T, double rho,
                                                       double T_min, double T_max) {
        return eos::state_at_ph(model(), p, h, T, rho, T_min, T_max);
    }
    static eos::FullState with_transport(const eos::ThermoState& st) {
        return {st, viscosity(st.T, st.rho), conductivity(st.T, st.rho)};
    }
    static ModelFunctions functions(double (*surface_tension)(double)) {
        // Runs while the file's constants are initialised, so the reference state is already
        // applied when M, Tc and pc are copied.
        const Model& m = model();
        return {&saturation_at_p, &thermo_state,   &state_at_ph, &with_transport,
                surface_tension,  m.M,             m.Tc,         m.pc};
    }
};

using TillnerRoth1993 =
    Bound<eos::TillnerRoth, &eos::ammonia, &eos::viscosity, &eos::thermal_conductivity>;
using Gao2023 = Bound<eos::Gao2023, &eos::gao2023, &eos::monogenidou_viscosity,
                      &eos::monogenidou_conductivity>;

const ModelFunctions kTillnerRoth1993 = TillnerRoth1993::functions(&eos::surface_tension);
const ModelFunctions kGao2023 = Gao2023::functions(&eos::surface_tension_gao2023);

const ModelSet kSets[] = {
    {"tr1993", "Tr1993",
     "Tillner-Roth et al. 1993 EOS, Fenghour et al. 1995 viscosity, Tufeu et al. 1984 thermal "
     "conductivity, Mulero et al. 2012 surface tension",
     "Refprop.9.1", "Lorn_20210102", PinnedPseudo{919937.118516786, 1272178.20639055},
     &kTillnerRoth1993},
    {"gao2023", "Gao2023",
     "Gao et al. 2023 EOS, Monogenidou et al. 2018 viscosity and thermal conductivity, Mulero "
     "et al. 2012 surface tension",
     "Gao2023", "Gao2023_Monogenidou2018", std::nullopt, &kGao2023},
};

}  // namespace

const ModelSet* find_model_set(std::string_view id) {
    // The match is exact and case-sensitive: "gao2023" is found, "Gao2023" gives null. The pointer
    // refers to the static array, so the caller must not free it.
    for (const ModelSet& s : kSets)
        if (id == s.id) return &s;
    return nullptr;
}

std::string model_set_names() {
    std::string names;
    // The separator precedes every name but the first, giving "tr1993|gao2023".
    for (const ModelSet& s : kSets) names += (names.empty() ? "" : "|") + std::string(s.id);
    return names;
}

}  // namespace eos
