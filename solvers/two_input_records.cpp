// The record operations of the 26 input pairs, instantiated for every table set.
#include "solvers/two_input_records.hpp"

// Expands the pair list into explicit instantiations of genRecord and satRecord, which fix the
// pair at compile time and read the mode switch, then instantiates genValuesInMode and
// satValuesInMode, which take pair and mode as arguments. Both routes end in recordInMode, whose
// switch expands the same list, so a pair added there reaches both.
R717_TWO_INPUT_PAIRS(R717_INSTANTIATE_RECORDS_OF_PAIR)

#define R717_INSTANTIATE_VALUES_IN_MODE(Set)                                               \
    template void RefrigerantProperties::two_input::genValuesInMode(                       \
        const RefrigerantProperties::Refrigerant<Set>&,                                    \
        RefrigerantProperties::two_input::InputPair, double, double,                       \
        RefrigerantProperties::GenRefPropertiesAll*, int&, bool);                          \
    template void RefrigerantProperties::two_input::satValuesInMode(                       \
        const RefrigerantProperties::Refrigerant<Set>&,                                    \
        RefrigerantProperties::two_input::InputPair, double, double,                       \
        RefrigerantProperties::SatRefProperties*, int&, bool);
R717_INSTANTIATE_FOR_EACH_TABLE_SET(R717_INSTANTIATE_VALUES_IN_MODE)
