// The record operations of the input pairs, instantiated for R717.
#include "solvers/two_input_records.hpp"

// Pairs whose stages are in place; the search stages of the (., x) records
// and of the (p, T) saturation record join when they land.
#define R717_TWO_INPUT_PAIRS_BUILT(X)      \
    X(ph, OWN)                             \
    X(TTs, SOLVER, px_TTs)                 \
    X(Th, SOLVER, px_Th)                   \
    X(Tsx, OWN)                            \
    X(TdTsh, SOLVER, px_TdTsh)             \
    X(Ts, SOLVER, px_Ts)                   \
    X(hs, SOLVER, px_hs)                   \
    X(hdTsh, SOLVER, px_hdTsh)             \
    X(sdTsh, SOLVER, px_sdTsh)             \
    X(Tv, SOLVER, px_Tv)                   \
    X(pv, OWN)                             \
    X(pdTsh, QUALITY, x_pdTsh)             \
    X(ps, QUALITY, x_ps)                   \
    X(Tsh, SOLVER, px_Tsh)                 \
    X(Tsv, SOLVER, px_Tsv)                 \
    X(TsdTsh, REDUCED)                     \
    X(Tss, SOLVER, px_Tss)                 \
    X(vdTsh, SOLVER, px_vdTsh)             \
    X(vs, SOLVER, px_vs)                   \
    X(hv, SOLVER, px_hv)

namespace RefrigerantProperties {
R717_TWO_INPUT_PAIRS_BUILT(R717_RECORDS_OF_PAIR)
}  // namespace RefrigerantProperties

R717_TWO_INPUT_PAIRS_BUILT(R717_RECORD_ENTRIES_OF_PAIR)
