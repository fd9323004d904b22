// Pressure from temperature and quality, instantiated for every table set.
#include "solvers/pressure_from_temperature.hpp"

R717_INSTANTIATE_OPERATION(p_Tx, VALUE2, _)
R717_INSTANTIATE_OPERATION(p_Tsx, VALUE2, _)
#define R717_INSTANTIATE_P_TX_INITIAL_V(Set) \
    template double RefrigerantProperties::Refrigerant<Set>::p_Tx_InitialV(double, double, double) const;
R717_INSTANTIATE_FOR_EACH_TABLE_SET(R717_INSTANTIATE_P_TX_INITIAL_V)
