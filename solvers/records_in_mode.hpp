// The two-input records with the interpolation mode given: what
// computeGenValues_<pair> and computeSatValues_<pair> give, bit for bit,
// when the switch equals `bilinear`. For callers that choose the mode per
// call (a batch of states, a thread that must not see the switch change).
// Instantiated for every table set in libr717.
#pragma once

#include <r717/fluid_r717.hpp>
#include <r717/records.hpp>

#include "properties/refrigerant.hpp"
#include "solvers/input_pairs.hpp"

namespace RefrigerantProperties::two_input {

template <class F>
void genValuesInMode(const Refrigerant<F>& r, InputPair pair, double a, double b,
                     GenRefPropertiesAll* out, int& err, bool bilinear);

template <class F>
void satValuesInMode(const Refrigerant<F>& r, InputPair pair, double a, double b,
                     SatRefProperties* out, int& err, bool bilinear);

#define R717_DECLARE_VALUES_IN_MODE(Set)                                                \
    extern template void genValuesInMode(const Refrigerant<Set>&, InputPair, double, double, \
                                         GenRefPropertiesAll*, int&, bool);                 \
    extern template void satValuesInMode(const Refrigerant<Set>&, InputPair, double, double, \
                                         SatRefProperties*, int&, bool);
R717_FOR_EACH_TABLE_SET(R717_DECLARE_VALUES_IN_MODE)
#undef R717_DECLARE_VALUES_IN_MODE

}  // namespace RefrigerantProperties::two_input
