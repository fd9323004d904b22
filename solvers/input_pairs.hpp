// The registry of the input pairs of the two-input records, in interface
// order: each pair's name and its two input quantities with their units
// (R717_INPUT_PAIRS, kPairRegistry). The records, the robust stage, the
// command-line tool, the tests and the benchmarks take the pairs from here.
// Plain constexpr data over the standard library, so that any of them can
// use it. The tables are generated from the PAIRS table of
// tools/surface/manifest.py.
//
// R717_TWO_INPUT_PAIRS adds the kind of stage that finds each pair's state
// (see solvers/two_input_records.hpp):
//   SOLVER(px)        the pair's solver px(a, b, &state, err), both records
//   QUALITY(xq)       the pressure is given: state (a, xq(a, b, err))
//   CORES(gen, sat)   the searches of the (., x) and (p, T) records
//   OWN               a stage of its own
//   INVERSE(px)       the seed index and the exact inverse in the cells
//                     (solvers/inverse_stage.hpp), px(a, b, ...) where
//                     that does not settle the answer
//   REDUCED           (Ts, dTsh) is the (T, Ts) pair with T = Ts + dTsh
#pragma once

#include <iterator>

// BEGIN generated [pairs] by tools/surface/generate.py from tools/surface/manifest.py
// X(pair, a, b): the pair computeGenValues_<pair>(a, b, ...), its inputs
// named as in InputQuantity.
#define R717_INPUT_PAIRS(X)                                                                      \
    X(ph, p, h) X(pT, p, T) X(TTs, T, Ts) X(Th, T, h) X(Tx, T, x) X(Tsx, Ts, x) X(hx, h, x)      \
    X(vx, v, x) X(dTshx, dTsh, x) X(sx, s, x) X(TdTsh, T, dTsh) X(Ts, T, s) X(hs, h, s)          \
    X(hdTsh, h, dTsh) X(sdTsh, s, dTsh) X(Tv, T, v) X(pv, p, v) X(pdTsh, p, dTsh) X(ps, p, s)    \
    X(Tsh, Ts, h) X(Tsv, Ts, v) X(TsdTsh, Ts, dTsh) X(Tss, Ts, s) X(vdTsh, v, dTsh) X(vs, v, s)  \
    X(hv, h, v)

#define R717_TWO_INPUT_PAIRS(X)    \
    X(ph, OWN)                     \
    X(pT, OWN)                     \
    X(TTs, SOLVER, px_TTs)         \
    X(Th, INVERSE, px_Th)          \
    X(Tx, CORES, Tx, Tx)           \
    X(Tsx, OWN)                    \
    X(hx, CORES, hx, hx)           \
    X(vx, CORES, vxGen, vxSat)     \
    X(dTshx, CORES, dTshx, dTshx)  \
    X(sx, CORES, sxGen, sxSat)     \
    X(TdTsh, SOLVER, px_TdTsh)     \
    X(Ts, INVERSE, px_Ts)          \
    X(hs, INVERSE, px_hs)          \
    X(hdTsh, INVERSE, px_hdTsh)    \
    X(sdTsh, INVERSE, px_sdTsh)    \
    X(Tv, INVERSE, px_Tv)          \
    X(pv, OWN)                     \
    X(pdTsh, OWN)                  \
    X(ps, QUALITY, x_ps)           \
    X(Tsh, SOLVER, px_Tsh)         \
    X(Tsv, SOLVER, px_Tsv)         \
    X(TsdTsh, REDUCED)             \
    X(Tss, SOLVER, px_Tss)         \
    X(vdTsh, INVERSE, px_vdTsh)    \
    X(vs, INVERSE, px_vs)          \
    X(hv, INVERSE, px_hv)
// END generated [pairs]

namespace RefrigerantProperties::two_input {

// The quantities that stand as inputs: pressure, generalised quality,
// temperature, saturation temperature, superheat T - Ts, enthalpy, entropy
// and specific volume.
// BEGIN generated [quantities] by tools/surface/generate.py from tools/surface/manifest.py
enum class InputQuantity { p, x, T, Ts, dTsh, h, s, v };

struct InputQuantityInfo {
    InputQuantity quantity;
    const char* symbol;
    const char* unit;
};

// In the order of InputQuantity.
inline constexpr InputQuantityInfo kInputQuantities[] = {
    {InputQuantity::p, "p", "Pa"},        // pressure
    {InputQuantity::x, "x", ""},          // generalised quality
    {InputQuantity::T, "T", "K"},         // temperature
    {InputQuantity::Ts, "Ts", "K"},       // saturation temperature
    {InputQuantity::dTsh, "dTsh", "K"},   // superheat
    {InputQuantity::h, "h", "J/kg"},      // specific enthalpy
    {InputQuantity::s, "s", "J/(kg K)"},  // specific entropy
    {InputQuantity::v, "v", "m3/kg"},     // specific volume
};
// END generated [quantities]

constexpr const InputQuantityInfo& quantityInfo(InputQuantity q) {
    return kInputQuantities[static_cast<int>(q)];
}

namespace detail {
constexpr bool quantitiesInOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kInputQuantities)); ++i)
        if (static_cast<int>(kInputQuantities[i].quantity) != i) return false;
    return true;
}
}  // namespace detail
static_assert(detail::quantitiesInOrder());

// The pairs by name: InputPair::ph is the pair of computeGenValues_ph.
#define R717_INPUT_PAIR_ENUMERATOR(pair, ...) pair,
enum class InputPair { R717_INPUT_PAIRS(R717_INPUT_PAIR_ENUMERATOR) };
#undef R717_INPUT_PAIR_ENUMERATOR

struct PairInfo {
    InputPair pair;
    const char* name;
    InputQuantity first, second;  // in argument order
};

#define R717_INPUT_PAIR_INFO(pair, a, b) {InputPair::pair, #pair, InputQuantity::a, InputQuantity::b},
inline constexpr PairInfo kPairRegistry[] = {R717_INPUT_PAIRS(R717_INPUT_PAIR_INFO)};
#undef R717_INPUT_PAIR_INFO

inline constexpr int kPairCount = static_cast<int>(std::size(kPairRegistry));

constexpr const PairInfo& pairInfo(InputPair pair) { return kPairRegistry[static_cast<int>(pair)]; }

#define R717_INPUT_PAIR_ENTRY(pair, ...) InputPair::pair,
inline constexpr InputPair kInputPairs[] = {R717_INPUT_PAIRS(R717_INPUT_PAIR_ENTRY)};
#undef R717_INPUT_PAIR_ENTRY

// "ph" for InputPair::ph; "" for a value outside the list.
constexpr const char* inputPairName(InputPair pair) {
    const int i = static_cast<int>(pair);
    return i >= 0 && i < kPairCount ? kPairRegistry[i].name : "";
}

namespace detail {
constexpr bool sameName(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
}
#define R717_STAGE_PAIR_NAME(pair, ...) #pair,
inline constexpr const char* kStagePairNames[] = {R717_TWO_INPUT_PAIRS(R717_STAGE_PAIR_NAME)};
#undef R717_STAGE_PAIR_NAME
constexpr bool stagesFollowTheRegistry() {
    if (std::size(kStagePairNames) != std::size(kPairRegistry)) return false;
    for (int i = 0; i < kPairCount; ++i)
        if (!sameName(kStagePairNames[i], kPairRegistry[i].name)) return false;
    return true;
}
}  // namespace detail
static_assert(detail::stagesFollowTheRegistry(), "the stage list names the pairs in registry order");

}  // namespace RefrigerantProperties::two_input
