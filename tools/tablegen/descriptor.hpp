// The descriptor of a table set: every constant and identification string
// of its fluid traits, and what its tables hold at their landmarks, written
// as a C++ header that the library builds the set's traits class from.
#pragma once

#include <string>

#include "fluid/traits_members.hpp"
#include "eos/model_sets.hpp"
#include "tablegen/tables.hpp"

namespace tablegen {

// The valid x range of the ERR rows at their ends, and the first rows where
// the bounds reach the ends of the grid's columns (-1: never).
struct ErrBounds {
    double xmin_first, xmax_first, xmin_last, xmax_last;
    int row_xmax_normal;    // xmax reaches XUGEN
    int row_xmax_extended;  // xmax reaches XUGEN_EXTEND
    int row_xmin_lowest;    // xmin reaches XLGEN
};

struct Descriptor {
    std::string id, type_name, models;
#define R717_DESCRIPTOR_STRING(name) std::string name = Fluid::name;
#define R717_DESCRIPTOR_INT(name) int name = Fluid::name;
#define R717_DESCRIPTOR_DOUBLE(name) double name = Fluid::name;
    R717_TRAITS_STRINGS(R717_DESCRIPTOR_STRING)
    R717_TRAITS_INTS(R717_DESCRIPTOR_INT)
    R717_TRAITS_DOUBLES(R717_DESCRIPTOR_DOUBLE)
#undef R717_DESCRIPTOR_STRING
#undef R717_DESCRIPTOR_INT
#undef R717_DESCRIPTOR_DOUBLE
    std::string composition = Fluid::REF_COMPOSITION[0];
    double TSPSEUDO = 0.0;  // saturation temperature at PSEUDO, the Ts of the rows above
    ErrBounds err{};
};

// The set's constants: the shared grid geometry and identification, with the
// model's own critical point and molar mass, the saturated enthalpies at
// PSEUDO (the set's pinned ones or the model's) and the set's names.
Descriptor describe(const ModelSet& set, double hl_pseudo, double hv_pseudo, double pseudo_Ts);

// The ERR bounds of assembled tables.
ErrBounds err_bounds(const Tables& t);

// The descriptor as the header DIR/table_set.hpp.
std::string descriptor_header(const Descriptor& d);

}  // namespace tablegen
