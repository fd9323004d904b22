// Pressure from temperature and quality, instantiated for R717.
#include "solvers/pressure_from_temperature.hpp"

R717_INSTANTIATE_OPERATION(p_Tx, VALUE2, _)
R717_INSTANTIATE_OPERATION(p_Tsx, VALUE2, _)
template double RefrigerantProperties::Refrigerant<RefrigerantProperties::R717>::p_Tx_InitialV(
    double, double, double) const;
