// Explicit instantiation of the bilinear side of the grid engine for R717.
#include "grid/grid.hpp"

namespace RefrigerantProperties {

// Each line from here on makes the compiler emit that member's code for R717 in this translation
// unit, so the template's definition must be visible here and the signature must match its
// declaration exactly, const included.
template void Refrigerant<R717>::computeGenIndex(double, double, int&, int&, double&);
template void Refrigerant<R717>::getGenSWCornerPXValue(int, int, double*) const;
template void Refrigerant<R717>::computeGenFrac(double*, double, double, double, double&, double&) const;
template void Refrigerant<R717>::getGenGridPointValues(int, int, int, double*) const;
template double Refrigerant<R717>::bilinear(double*, double, double) const;
template void Refrigerant<R717>::FGenIndex_PX(int, double, double, double*, double&);
template int Refrigerant<R717>::computeGenErrorFlag(double, double, int, int);
template int Refrigerant<R717>::computeGenErrorFlagBicubic(double, double, int, int);
// Takes both doubles by reference, so it can change the caller's values; the two checks above
// receive copies.
template int Refrigerant<R717>::computeGenErrorFlagUpdate(double&, double&, int, int);
template void Refrigerant<R717>::computeSatIndex(double, double, int&, int&);
template int Refrigerant<R717>::computeSatErrorFlag(double, double);
template void Refrigerant<R717>::getSatSWCornerPXValue(int, int, double*) const;
template void Refrigerant<R717>::computeSatFrac(const double*, double, double, double&, double&) const;
template void Refrigerant<R717>::getSatGridPointValues(int, int, int, double*) const;
template void Refrigerant<R717>::FSatIndex_PX(int, double, double, double*);
// The concentration grid has the same nodes as the saturation grid, so a cell located in one fits
// the other.
template void Refrigerant<R717>::getConGridPointValues(int, int, int, double*) const;
template void Refrigerant<R717>::FConIndex_PX(int, double, double, double*);

// FGenPro_PX, the general-grid derivatives and the saturation-grid values
// and derivatives, both forms.
#define R717_GRID_INSTANTIATE_SWITCHED(result, name, parameters, arguments) \
    template result Refrigerant<R717>::name parameters;                     \
    template result Refrigerant<R717>::name(R717_GRID_UNPAREN parameters, bool);

// Each operation in the list yields two instantiations: the form that reads Use_bilinear, and the
// overload with a trailing bool to which it passes that mode. R717_GRID_UNPAREN lets the bool join
// the parameter list.
R717_GRID_SWITCHED_OPERATIONS(R717_GRID_INSTANTIATE_SWITCHED)

}  // namespace RefrigerantProperties
