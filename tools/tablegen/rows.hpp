// The model values of one pressure row of the general grid.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "tablegen/grid.hpp"
#include "eos/model_sets.hpp"

namespace tablegen {

using eos::find_model_set;
using eos::model_set_names;
using eos::ModelFunctions;
using eos::ModelSet;
using eos::PinnedPseudo;

// One GEN node in double precision, slots as in GenProperty.
using Node = std::array<double, genIndex::count>;

// A node where a solver did not converge or a property is not finite.
struct Failure {
    int row;
    int column;
    double p;
    double x;
    std::string what;
};

struct RowResult {
    std::array<Node, kColumns> nodes{};
    double xmin = Fluid::XLGEN;         // this row's own bounds, before they are
    double xmax = Fluid::XUGEN_EXTEND;  // made monotone across rows
    double sigma = 0.0;                 // surface tension at the saturation temperature
    double hl_model = 0.0;              // the model's saturated enthalpies at p
    double hv_model = 0.0;
    std::optional<Failure> failure;
};

// What all rows share: the set's models, the saturation temperature at
// PSEUDO (the Ts of the rows at and above it) and the fixed enthalpies the
// quality of those rows is measured against.
struct RowContext {
    const ModelFunctions* model;
    double pseudo_Ts;
    double hl_pseudo;  // J/kg
    double hv_pseudo;
};

// Every property of row i except the slopes (hp, hx, vp, vx), which need
// the neighbouring rows.
RowResult compute_row(int i, const RowContext& ctx);

}  // namespace tablegen
