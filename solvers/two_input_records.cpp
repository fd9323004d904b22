// The record operations of the 26 input pairs, instantiated for R717.
#include "solvers/two_input_records.hpp"

// Expands to one genRecord and one satRecord per listed pair, whatever its stage kind, so a new
// pair needs no edit here.
R717_TWO_INPUT_PAIRS(R717_INSTANTIATE_RECORDS_OF_PAIR)

template void RefrigerantProperties::two_input::genValuesInMode(
    const RefrigerantProperties::Refrigerant<RefrigerantProperties::R717>&,
    RefrigerantProperties::two_input::InputPair, double, double,
    RefrigerantProperties::GenRefPropertiesAll*, int&, bool);
// Pair and mode are run-time arguments, so one instantiation serves every pair.
template void RefrigerantProperties::two_input::satValuesInMode(
    const RefrigerantProperties::Refrigerant<RefrigerantProperties::R717>&,
    RefrigerantProperties::two_input::InputPair, double, double,
    RefrigerantProperties::SatRefProperties*, int&, bool);
