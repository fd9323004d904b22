// One record of one state in an interpolation mode given by the caller: the
// seam between the batch loops and the library's operations.
#pragma once

#include <r717/batch.hpp>

#include "properties/records_px.hpp"
#include "properties/refrigerant.hpp"

namespace RefrigerantProperties::batch {

using Fluid = Refrigerant<R717>;

// The (p, x) records in the given mode, through the same record schemes as
// computeGenValues_px and computeSatValues_px.
inline void genAtState(Fluid& r, double p, double x, GenRefPropertiesAll* out, int& err,
                       bool bilinear) {
    using namespace recordcore;
    GenRefProperties g{};
    genRecord<Quantity::Value, kGenIndices, kGenFields>(r, p, x, bilinear, &g, err);
    *out = {p, x, g.T, g.Ts, g.v, g.h, g.s, g.Cp, g.mu, g.lambda, g.CpCv, g.n_is, g.c, g.dTglide};
}

inline void satAtState(Fluid& r, double p, double x, SatRefProperties* out, int& err,
                       bool bilinear) {
    using namespace recordcore;
    satRecord<Quantity::Value, kSatIndices, kSatFields>(r, p, x, bilinear, out, err);
}

using GenPairOperation = void (Fluid::*)(double, double, GenRefPropertiesAll*, int&);
using SatPairOperation = void (Fluid::*)(double, double, SatRefProperties*, int&);

// The record operations of the 26 input pairs, in the order of Pair after px.
inline constexpr GenPairOperation kGenPairOperations[] = {
    &Fluid::computeGenValues_ph,    &Fluid::computeGenValues_pT,    &Fluid::computeGenValues_TTs,
    &Fluid::computeGenValues_Th,    &Fluid::computeGenValues_Tx,    &Fluid::computeGenValues_Tsx,
    &Fluid::computeGenValues_hx,    &Fluid::computeGenValues_vx,    &Fluid::computeGenValues_dTshx,
    &Fluid::computeGenValues_sx,    &Fluid::computeGenValues_TdTsh, &Fluid::computeGenValues_Ts,
    &Fluid::computeGenValues_hs,    &Fluid::computeGenValues_hdTsh, &Fluid::computeGenValues_sdTsh,
    &Fluid::computeGenValues_Tv,    &Fluid::computeGenValues_pv,    &Fluid::computeGenValues_pdTsh,
    &Fluid::computeGenValues_ps,    &Fluid::computeGenValues_Tsh,   &Fluid::computeGenValues_Tsv,
    &Fluid::computeGenValues_TsdTsh, &Fluid::computeGenValues_Tss,  &Fluid::computeGenValues_vdTsh,
    &Fluid::computeGenValues_vs,    &Fluid::computeGenValues_hv};
inline constexpr SatPairOperation kSatPairOperations[] = {
    &Fluid::computeSatValues_ph,    &Fluid::computeSatValues_pT,    &Fluid::computeSatValues_TTs,
    &Fluid::computeSatValues_Th,    &Fluid::computeSatValues_Tx,    &Fluid::computeSatValues_Tsx,
    &Fluid::computeSatValues_hx,    &Fluid::computeSatValues_vx,    &Fluid::computeSatValues_dTshx,
    &Fluid::computeSatValues_sx,    &Fluid::computeSatValues_TdTsh, &Fluid::computeSatValues_Ts,
    &Fluid::computeSatValues_hs,    &Fluid::computeSatValues_hdTsh, &Fluid::computeSatValues_sdTsh,
    &Fluid::computeSatValues_Tv,    &Fluid::computeSatValues_pv,    &Fluid::computeSatValues_pdTsh,
    &Fluid::computeSatValues_ps,    &Fluid::computeSatValues_Tsh,   &Fluid::computeSatValues_Tsv,
    &Fluid::computeSatValues_TsdTsh, &Fluid::computeSatValues_Tss,  &Fluid::computeSatValues_vdTsh,
    &Fluid::computeSatValues_vs,    &Fluid::computeSatValues_hv};
static_assert(std::size(kGenPairOperations) == kPairCount - 1);
static_assert(std::size(kSatPairOperations) == kPairCount - 1);

// The record of a two-input state.
inline void genOfPair(Fluid& r, Pair pair, double a, double b, GenRefPropertiesAll* out,
                      int& err, bool /*bilinear*/) {
    (r.*kGenPairOperations[static_cast<int>(pair) - 1])(a, b, out, err);
}

inline void satOfPair(Fluid& r, Pair pair, double a, double b, SatRefProperties* out, int& err,
                      bool /*bilinear*/) {
    (r.*kSatPairOperations[static_cast<int>(pair) - 1])(a, b, out, err);
}

}  // namespace RefrigerantProperties::batch
