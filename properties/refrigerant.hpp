// Refrigerant<Fluid>: the implementation of RefrigerantInterface over a
// fluid traits class. The object holds nothing but its dispatch pointer; the
// grid engine is class-level functions that read the traits' tables.
//
// Member definitions live with their subsystem (grid/, properties/,
// solvers/) in headers of template definitions; each subsystem's .cpp
// explicitly instantiates its members for R717 (R717_INSTANTIATE_*).
#pragma once

#include <r717/error_codes.hpp>
#include <r717/export.h>
#include <r717/fluid_r717.hpp>
#include <r717/refrigerant_interface.hpp>

#include "properties/interface_operations.hpp"

extern "C" {
extern R717_API bool Use_bilinear;
}

namespace RefrigerantProperties {

// Grid-engine operations that come in two forms: one that reads Use_bilinear
// and one that takes the mode (bilinearMode, Use_bilinear as read once by
// the calling public operation). X(result, name, (parameters), (arguments)).
#define R717_GRID_SWITCHED_OPERATIONS(X)                                                    \
    X(double, FGenPro_PX, (int k, double p, double x), (k, p, x))                          \
    X(double, DxFGenPro_PX, (int k, double p, double x), (k, p, x))                        \
    X(double, DpFGenPro_PX, (int k, double p, double x), (k, p, x))                        \
    X(double, DFGenPro_PX, (int k, double p, double x, double dp, double dx),             \
      (k, p, x, dp, dx))                                                                   \
    X(double, rho_px2, (double p, double x), (p, x))                                       \
    X(double, hp_px2, (double p, double x), (p, x))                                        \
    X(double, vp_px2, (double p, double x), (p, x))                                        \
    X(double, hx_px2, (double p, double x), (p, x))                                        \
    X(double, vx_px2, (double p, double x), (p, x))                                        \
    X(double, drhodp_px2, (double p, double x), (p, x))                                    \
    X(double, drhodh_px2, (double p, double x), (p, x))                                    \
    X(double, FSatPro_PX, (int k, double p, double x), (k, p, x))                          \
    X(double, DpFSatPro_PX, (int k, double p, double x), (k, p, x))                        \
    X(double, DxFSatPro_PX, (int k, double p, double x), (k, p, x))                        \
    X(double, DFSatPro_PX, (int k, double p, double x, double dp, double dx),             \
      (k, p, x, dp, dx))

#define R717_GRID_UNPAREN(...) __VA_ARGS__

// Both forms of a switched operation, as static members.
#define R717_GRID_DECLARE_SWITCHED(result, name, parameters, arguments) \
    static result name parameters;                                      \
    static result name(R717_GRID_UNPAREN parameters, bool bilinearMode);

// The (p, x) record operations: operation, signature form, record. Each
// also comes with the mode given, as a const member of the same name with a
// trailing bool bilinear; the interface operation reads the switch and
// calls it.
#define R717_RECORDS_IN_MODE(X) \
    R717_PX_RECORDS(X) R717_PIPE_DERIVATIVE_RECORDS(X) R717_PIPE_STEP_RECORDS(X)

#define R717_SIGNATURE_IN_MODE_RECORD(name, R) \
    void name(double p, double x, R* record, int& error, bool bilinear) const;
#define R717_SIGNATURE_IN_MODE_STEP_RECORD(name, R)                                    \
    void name(double p, double x, double dp, double dx, R* record, int& error,         \
              bool bilinear) const;
#define R717_DECLARE_RECORD_IN_MODE(name, FORM, R) R717_SIGNATURE_IN_MODE_##FORM(name, R)

// Explicit instantiation of a mode-explicit record for R717, at global scope.
#define R717_INSTANTIATE_IN_MODE_RECORD(name, R)                                        \
    template void ::RefrigerantProperties::Refrigerant<::RefrigerantProperties::R717>::name( \
        double, double, ::RefrigerantProperties::R*, int&, bool) const;
#define R717_INSTANTIATE_IN_MODE_STEP_RECORD(name, R)                                   \
    template void ::RefrigerantProperties::Refrigerant<::RefrigerantProperties::R717>::name( \
        double, double, double, double, ::RefrigerantProperties::R*, int&, bool) const;
#define R717_INSTANTIATE_RECORD_IN_MODE(name, FORM, R) R717_INSTANTIATE_IN_MODE_##FORM(name, R)

// Empty tag type that selects an overload by a compile-time integer.
template <int v>
struct Int2Type {
    enum { value = v };
};

template <class Fluid>
class Refrigerant final : public RefrigerantInterface, public Fluid {
public:
    Refrigerant() = default;

    R717_INTERFACE_OPERATIONS(R717_DECLARE_OVERRIDE)

    // ---- (p, x) records in a given interpolation mode ----
    R717_RECORDS_IN_MODE(R717_DECLARE_RECORD_IN_MODE)

    // ---- Solver pieces that are members but not interface operations ----
    // x from (p, h) against the saturation enthalpies; x_ph(p, h) forwards here.
    double x_ph(double p, double h, Int2Type<1>) const;
    // One-sided Newton search for T_px(p, x) = T, used by the (T, v) solver.
    double p_Tx_InitialV(double p0, double T, double x) const;
    // Crossing of the chord A-C with the chord B-D in the (x, p) plane.
    void px_4px(pxProperties* out, pxProperties A, pxProperties B, pxProperties C,
                pxProperties D) const;

    // ---- Grid engine: general grid, cell location and bilinear ----
    static void computeGenIndex(double p, double x, int& ip, int& ix, double& xre);
    void getGenSWCornerPXValue(int ip, int ix, double* buf) const;
    void computeGenFrac(double* buf, double p, double x, double xre, double& fx, double& fp) const;
    void getGenGridPointValues(int k, int ip, int ix, double* buf) const;
    double bilinear(double* buf, double fx, double fp) const;
    static void FGenIndex_PX(int k, double p, double x, double* buf, double& xre);

    // ---- Grid engine: FGenPro_PX, the derivatives on the general grid and
    // the saturation-grid values and derivatives, each in both forms ----
    R717_GRID_SWITCHED_OPERATIONS(R717_GRID_DECLARE_SWITCHED)

    // ---- Grid engine: bicubic evaluation (shared by all grids) ----
    static void bicubicCoefficient(double* y, double* y1, double* y2, double* y12,
                                   double d1, double d2, double* C);
    static double bicubicResults(double p0, double x0, double d1, double d2, double* C,
                                 double p, double x);
    static double bcubicDxResults(double p0, double x0, double d1, double d2, double* C,
                                  double p, double x);
    static double bcubicDpResults(double p0, double x0, double d1, double d2, double* C,
                                  double p, double x);
    static void getSatCornerPXValueBicubic(double p, double x, int r, int c,
                                           double* pressures, double* qualities);
    static void ComputeSatCornerDerivativeBicubic(int k, double p, double x, int r, int c,
                                                  const double* pressures,
                                                  const double* qualities, double* V,
                                                  double* Fp, double* Fx, double* Fpx);
    static void FSatIndexBicubic_PX(int k, double p, double x, double* V, double* pressures,
                                    double* qualities, double* Fp, double* Fx, double* Fpx);

    // ---- Grid engine: range checks ----
    static int computeGenErrorFlag(double p, double x, int ip, int ix);
    static int computeGenErrorFlagBicubic(double p, double x, int ip, int ix);
    static int computeGenErrorFlagUpdate(double& p, double& x, int ip, int ix);

    // ---- Grid engine: saturation grid ----
    static void computeSatIndex(double p, double x, int& row, int& col);
    static int computeSatErrorFlag(double p, double x);
    void getSatSWCornerPXValue(int row, int col, double* buf) const;
    void computeSatFrac(const double* buf, double p, double x, double& fx, double& fp) const;
    void getSatGridPointValues(int k, int row, int col, double* buf) const;
    static void FSatIndex_PX(int k, double p, double x, double* buf);

    // ---- Grid engine: concentration grid ----
    void getConGridPointValues(int k, int r, int c, double* buf) const;
    static void ComputeConCornerDerivativeBicubic(int k, double p, double x, int r, int c,
                                                  const double* pressures,
                                                  const double* qualities, double* V,
                                                  double* Fp, double* Fx, double* Fpx);
    static void FConIndex_PX(int k, double p, double x, double* buf);
    static void FConIndexBicubic_PX(int k, double p, double x, double* V, double* pressures,
                                    double* qualities, double* Fp, double* Fx, double* Fpx);

    // ---- Grid engine: general-grid bicubic corner derivatives ----
    static void ComputeGenCornerDerivativeBicubic(int k, double p, double x, int r, int c,
                                                  double* pressures, double* qualities,
                                                  double* V, double* Fp, double* Fx,
                                                  double* Fpx);
    static void getGenCornerPXValueBicubic(int k, double p, double x, int r, int c,
                                           double* pressures, double* qualities);
    static void FGenIndexBicubic_PX(int k, double p, double x, double* V, double* pressures,
                                    double* qualities, double* Fp, double* Fx, double* Fpx);
};

// Explicit instantiation of one interface operation for R717, for use in the
// .cpp that defines it: R717_OPERATIONS_OF_THIS_FILE(R717_INSTANTIATE_OPERATION).
#define R717_INSTANTIATE_OPERATION(name, FORM, R) \
    R717_SIGNATURE_##FORM(template, ::RefrigerantProperties::Refrigerant<::RefrigerantProperties::R717>::name, R, )

}  // namespace RefrigerantProperties
