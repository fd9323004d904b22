// Explicit instantiation of the grid engine for R717.
#include "grid/bicubic.hpp"
#include "grid/general_bicubic.hpp"

namespace RefrigerantProperties {

// Emits the R717 bodies of these Refrigerant members into this translation unit, so units that see
// only the declarations can link to them. Each body must be visible before its line, and each
// signature must match the member's declaration exactly or compilation fails. A member added to
// the class is not covered until it gets its own line here.
template void Refrigerant<R717>::bicubicCoefficient(double*, double*, double*, double*, double, double, double*);
template double Refrigerant<R717>::bicubicResults(double, double, double, double, double*, double, double);
template double Refrigerant<R717>::bcubicDxResults(double, double, double, double, double*, double, double);
template double Refrigerant<R717>::bcubicDpResults(double, double, double, double, double*, double, double);
template void Refrigerant<R717>::getSatCornerPXValueBicubic(double, double, int, int, double*, double*);
template void Refrigerant<R717>::ComputeSatCornerDerivativeBicubic(int, double, double, int, int, const double*, const double*, double*, double*, double*, double*);
template void Refrigerant<R717>::FSatIndexBicubic_PX(int, double, double, double*, double*, double*, double*, double*, double*);
template void Refrigerant<R717>::ComputeConCornerDerivativeBicubic(int, double, double, int, int, const double*, const double*, double*, double*, double*, double*);
template void Refrigerant<R717>::FConIndexBicubic_PX(int, double, double, double*, double*, double*, double*, double*, double*);
// Parameters six and seven are plain double* here but const double* in the saturation and
// concentration counterparts, so those lines cannot be copied for this one.
template void Refrigerant<R717>::ComputeGenCornerDerivativeBicubic(int, double, double, int, int, double*, double*, double*, double*, double*, double*);
// Takes a leading int that getSatCornerPXValueBicubic does not have.
template void Refrigerant<R717>::getGenCornerPXValueBicubic(int, double, double, int, int, double*, double*);
template void Refrigerant<R717>::FGenIndexBicubic_PX(int, double, double, double*, double*, double*, double*, double*, double*);

}  // namespace RefrigerantProperties
