// The 26 input pairs of the two-input records, in interface order, with the
// kind of stage that finds their state (see solvers/two_input_records.hpp):
//   SOLVER(px)        the pair's solver px(a, b, &state, err), both records
//   QUALITY(xq)       the pressure is given: state (a, xq(a, b, err))
//   CORES(gen, sat)   the searches of the (., x) and (p, T) records
//   OWN               a stage of its own
//   REDUCED           (Ts, dTsh) is the (T, Ts) pair with T = Ts + dTsh
#pragma once

#define R717_TWO_INPUT_PAIRS(X)            \
    X(ph, OWN)                             \
    X(pT, OWN)                             \
    X(TTs, SOLVER, px_TTs)                 \
    X(Th, SOLVER, px_Th)                   \
    X(Tx, CORES, Tx, Tx)                   \
    X(Tsx, OWN)                            \
    X(hx, CORES, hx, hx)                   \
    X(vx, CORES, vxGen, vxSat)             \
    X(dTshx, CORES, dTshx, dTshx)          \
    X(sx, CORES, sxGen, sxSat)             \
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

namespace RefrigerantProperties::two_input {

// The pairs by name: InputPair::ph is the pair of computeGenValues_ph.
#define R717_INPUT_PAIR_ENUMERATOR(pair, ...) pair,
enum class InputPair { R717_TWO_INPUT_PAIRS(R717_INPUT_PAIR_ENUMERATOR) };
#undef R717_INPUT_PAIR_ENUMERATOR

#define R717_INPUT_PAIR_ENTRY(pair, ...) InputPair::pair,
inline constexpr InputPair kInputPairs[] = {R717_TWO_INPUT_PAIRS(R717_INPUT_PAIR_ENTRY)};
#undef R717_INPUT_PAIR_ENTRY

// "ph" for InputPair::ph; "" for a value outside the list.
constexpr const char* inputPairName(InputPair pair) {
    switch (pair) {
#define R717_INPUT_PAIR_NAME(pair, ...) \
    case InputPair::pair:               \
        return #pair;
        R717_TWO_INPUT_PAIRS(R717_INPUT_PAIR_NAME)
#undef R717_INPUT_PAIR_NAME
    }
    return "";
}

}  // namespace RefrigerantProperties::two_input
