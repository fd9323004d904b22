// One record of one state in an interpolation mode given by the caller: the
// seam between the batch loops and the library's mode-explicit operations.
#pragma once

#include <r717/batch.hpp>

#include <string_view>

#include "properties/refrigerant.hpp"
#include "solvers/input_pairs.hpp"
#include "solvers/records_in_mode.hpp"

namespace RefrigerantProperties::batch {

using Fluid = Refrigerant<R717>;

// Pair::ph and the pairs after it are the input pairs in the same order.
constexpr two_input::InputPair inputPairOf(Pair pair) {
    return static_cast<two_input::InputPair>(static_cast<int>(pair) - 1);
}

constexpr bool namesMatch() {
    for (int i = 1; i < kPairCount; ++i)
        if (std::string_view(two_input::inputPairName(inputPairOf(static_cast<Pair>(i)))) !=
            kPairNames[i])
            return false;
    return std::size(two_input::kInputPairs) == kPairCount - 1;
}
static_assert(namesMatch(), "Pair and InputPair must list the pairs in one order");

inline void genAtState(const Fluid& r, double p, double x, GenRefPropertiesAll* out, int& err,
                       bool bilinear) {
    GenRefProperties g{};
    r.computeGenValues_px(p, x, &g, err, bilinear);
    *out = {p, x, g.T, g.Ts, g.v, g.h, g.s, g.Cp, g.mu, g.lambda, g.CpCv, g.n_is, g.c, g.dTglide};
}

inline void satAtState(const Fluid& r, double p, double x, SatRefProperties* out, int& err,
                       bool bilinear) {
    r.computeSatValues_px(p, x, out, err, bilinear);
}

inline void genOfPair(const Fluid& r, Pair pair, double a, double b, GenRefPropertiesAll* out,
                      int& err, bool bilinear) {
    two_input::genValuesInMode(r, inputPairOf(pair), a, b, out, err, bilinear);
}

inline void satOfPair(const Fluid& r, Pair pair, double a, double b, SatRefProperties* out,
                      int& err, bool bilinear) {
    two_input::satValuesInMode(r, inputPairOf(pair), a, b, out, err, bilinear);
}

}  // namespace RefrigerantProperties::batch
