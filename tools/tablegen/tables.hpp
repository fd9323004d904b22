// Assembly of the four single-precision tables from the rows of model values.
#pragma once

#include <vector>

#include "tablegen/rows.hpp"

namespace tablegen {

struct Tables {
    std::vector<float> gen;  // [kRows][kColumns][genIndex::count]
    std::vector<float> sat;  // [kSatRows][kSatColumns][satIndex::count]
    std::vector<float> con;  // [kSatRows][kSatColumns][NCON_PROPS]
    std::vector<float> err;  // [kSatRows][NERR_PROPS]
};

// Fills the node slopes hp, vp (along each column, across rows) and vx
// (along each row) from the unrounded h, v, p and x of the nodes.
void set_slopes(std::vector<RowResult>& rows);

// Rounds the nodes to the table layouts: SAT copies the GEN floats of the
// columns x = 0 and x = 1, ERR holds the bounds made monotone in p.
Tables assemble(const std::vector<RowResult>& rows);

}  // namespace tablegen
