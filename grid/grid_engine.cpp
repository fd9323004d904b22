// Explicit instantiation of the bilinear side of the grid engine for R717.
#include "grid/general_grid.hpp"
#include "grid/range_checks.hpp"
#include "grid/general_derivatives.hpp"
#include "grid/saturation_grid.hpp"
#include "grid/concentration_grid.hpp"

namespace RefrigerantProperties {

template void Refrigerant<R717>::computeGenIndex(double, double, int&, int&, double&);
template void Refrigerant<R717>::getGenSWCornerPXValue(int, int, double*) const;
template void Refrigerant<R717>::computeGenFrac(double*, double, double, double, double&, double&) const;
template void Refrigerant<R717>::getGenGridPointValues(int, int, int, double*) const;
template double Refrigerant<R717>::bilinear(double*, double, double) const;
template void Refrigerant<R717>::FGenIndex_PX(int, double, double, double*, double&);
template double Refrigerant<R717>::FGenPro_PX(int, double, double);
template double Refrigerant<R717>::FGenPro_PX(int, double, double, bool);
template int Refrigerant<R717>::computeGenErrorFlag(double, double, int, int);
template int Refrigerant<R717>::computeGenErrorFlagBicubic(double, double, int, int);
template int Refrigerant<R717>::computeGenErrorFlagUpdate(double&, double&, int, int);
template double Refrigerant<R717>::DxFGenPro_PX(int, double, double);
template double Refrigerant<R717>::DpFGenPro_PX(int, double, double);
template double Refrigerant<R717>::DFGenPro_PX(int, double, double, double, double);
template double Refrigerant<R717>::rho_px2(double, double);
template double Refrigerant<R717>::hp_px2(double, double);
template double Refrigerant<R717>::vp_px2(double, double);
template double Refrigerant<R717>::hx_px2(double, double);
template double Refrigerant<R717>::vx_px2(double, double);
template double Refrigerant<R717>::drhodp_px2(double, double);
template double Refrigerant<R717>::drhodh_px2(double, double);
template double Refrigerant<R717>::DxFGenPro_PX(int, double, double, bool);
template double Refrigerant<R717>::DpFGenPro_PX(int, double, double, bool);
template double Refrigerant<R717>::DFGenPro_PX(int, double, double, double, double, bool);
template double Refrigerant<R717>::rho_px2(double, double, bool);
template double Refrigerant<R717>::hp_px2(double, double, bool);
template double Refrigerant<R717>::vp_px2(double, double, bool);
template double Refrigerant<R717>::hx_px2(double, double, bool);
template double Refrigerant<R717>::vx_px2(double, double, bool);
template double Refrigerant<R717>::drhodp_px2(double, double, bool);
template double Refrigerant<R717>::drhodh_px2(double, double, bool);
template void Refrigerant<R717>::computeSatIndex(double, double, int&, int&);
template int Refrigerant<R717>::computeSatErrorFlag(double, double);
template void Refrigerant<R717>::getSatSWCornerPXValue(int, int, double*) const;
template void Refrigerant<R717>::computeSatFrac(const double*, double, double, double&, double&) const;
template void Refrigerant<R717>::getSatGridPointValues(int, int, int, double*) const;
template void Refrigerant<R717>::FSatIndex_PX(int, double, double, double*);
template double Refrigerant<R717>::FSatPro_PX(int, double, double);
template double Refrigerant<R717>::DpFSatPro_PX(int, double, double);
template double Refrigerant<R717>::DxFSatPro_PX(int, double, double);
template double Refrigerant<R717>::DFSatPro_PX(int, double, double, double, double);
template double Refrigerant<R717>::FSatPro_PX(int, double, double, bool);
template double Refrigerant<R717>::DpFSatPro_PX(int, double, double, bool);
template double Refrigerant<R717>::DxFSatPro_PX(int, double, double, bool);
template double Refrigerant<R717>::DFSatPro_PX(int, double, double, double, double, bool);
template void Refrigerant<R717>::getConGridPointValues(int, int, int, double*) const;
template void Refrigerant<R717>::FConIndex_PX(int, double, double, double*);

}  // namespace RefrigerantProperties
