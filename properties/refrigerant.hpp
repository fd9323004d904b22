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

#include "grid/grid.hpp"
#include "properties/interface_operations.hpp"

namespace RefrigerantProperties {

// The grid-engine forwarders of Refrigerant that come in two forms, one
// reading Use_bilinear and one taking the mode; InMode<F> mirrors them.
// X(result, name, (parameters), (arguments)).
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

    // ---- Former grid-engine members: one-line forwarders to the free
    // functions of grid/ (namespace grid), for the callers not yet moved ----
    using GridStencil = grid::bicubic::Stencil;

    static void computeGenIndex(double p, double x, int& ip, int& ix, double& xre) {
        const grid::GenCell c = grid::genCell<Fluid>(p, x);
        ip = c.ip, ix = c.ix, xre = c.xre;
    }
    void getGenSWCornerPXValue(int ip, int ix, double* buf) const {
        putFrame(grid::cellFrame(Fluid::GEN, ip, ix), buf);
    }
    void computeGenFrac(double* buf, double p, double x, double xre, double& fx, double& fp) const {
        const grid::Fractions f = grid::cellFractions(frameIn(buf), p, x, xre);
        fx = f.fx, fp = f.fp;
    }
    void getGenGridPointValues(int k, int ip, int ix, double* buf) const {
        putCorners(grid::cornersOf(Fluid::GEN, k, ip, ix), buf);
    }
    double bilinear(double* buf, double fx, double fp) const {
        return grid::bilinear({buf[0], buf[1], buf[2], buf[3]}, {fx, fp});
    }
    // The single-property buffer: element 5 the quality in hundredths.
    static void FGenIndex_PX(int k, double p, double x, double* buf, double& xre) {
        const grid::GenCell cell = grid::genCell<Fluid>(p, x);
        const grid::PointCell c = grid::genPointCell<Fluid>(k, cell);
        putFrame({c.pSouth, c.pNorth, c.xWestHundredths}, buf);
        putCorners(c.v, buf);
        xre = cell.xre;
    }

    static double FGenPro_PX(int k, double p, double x) {
        return FGenPro_PX(k, p, x, readSwitch());
    }
    static double FGenPro_PX(int k, double p, double x, bool m) {
        return grid::genValue<Fluid>(k, p, x, m);
    }
    static double DxFGenPro_PX(int k, double p, double x) {
        return DxFGenPro_PX(k, p, x, readSwitch());
    }
    static double DxFGenPro_PX(int k, double p, double x, bool m) {
        return grid::genDx<Fluid>(k, p, x, m);
    }
    static double DpFGenPro_PX(int k, double p, double x) {
        return DpFGenPro_PX(k, p, x, readSwitch());
    }
    static double DpFGenPro_PX(int k, double p, double x, bool m) {
        return grid::genDp<Fluid>(k, p, x, m);
    }
    static double DFGenPro_PX(int k, double p, double x, double dp, double dx) {
        return DFGenPro_PX(k, p, x, dp, dx, readSwitch());
    }
    static double DFGenPro_PX(int k, double p, double x, double dp, double dx, bool m) {
        return grid::genChange<Fluid>(k, p, x, dp, dx, m);
    }
    static double rho_px2(double p, double x) { return rho_px2(p, x, readSwitch()); }
    static double rho_px2(double p, double x, bool m) { return grid::genDensity<Fluid>(p, x, m); }
    static double hp_px2(double p, double x) { return hp_px2(p, x, readSwitch()); }
    static double hp_px2(double p, double x, bool m) { return grid::genHp<Fluid>(p, x, m); }
    static double vp_px2(double p, double x) { return vp_px2(p, x, readSwitch()); }
    static double vp_px2(double p, double x, bool m) { return grid::genVp<Fluid>(p, x, m); }
    static double hx_px2(double p, double x) { return hx_px2(p, x, readSwitch()); }
    static double hx_px2(double p, double x, bool m) { return grid::genHx<Fluid>(p, x, m); }
    static double vx_px2(double p, double x) { return vx_px2(p, x, readSwitch()); }
    static double vx_px2(double p, double x, bool m) { return grid::genVx<Fluid>(p, x, m); }
    static double drhodp_px2(double p, double x) { return drhodp_px2(p, x, readSwitch()); }
    static double drhodp_px2(double p, double x, bool m) { return grid::genDrhodp<Fluid>(p, x, m); }
    static double drhodh_px2(double p, double x) { return drhodh_px2(p, x, readSwitch()); }
    static double drhodh_px2(double p, double x, bool m) { return grid::genDrhodh<Fluid>(p, x, m); }
    static double FSatPro_PX(int k, double p, double x) {
        return FSatPro_PX(k, p, x, readSwitch());
    }
    static double FSatPro_PX(int k, double p, double x, bool m) {
        return grid::satValue<Fluid>(k, p, x, m);
    }
    static double DpFSatPro_PX(int k, double p, double x) {
        return DpFSatPro_PX(k, p, x, readSwitch());
    }
    static double DpFSatPro_PX(int k, double p, double x, bool m) {
        return grid::satDp<Fluid>(k, p, x, m);
    }
    static double DxFSatPro_PX(int k, double p, double x) {
        return DxFSatPro_PX(k, p, x, readSwitch());
    }
    static double DxFSatPro_PX(int k, double p, double x, bool m) {
        return grid::satDx<Fluid>(k, p, x, m);
    }
    static double DFSatPro_PX(int k, double p, double x, double dp, double dx) {
        return DFSatPro_PX(k, p, x, dp, dx, readSwitch());
    }
    static double DFSatPro_PX(int k, double p, double x, double dp, double dx, bool m) {
        return grid::satChange<Fluid>(k, p, x, dp, dx, m);
    }

    static void bicubicCoefficient(double* y, double* y1, double* y2, double* y12, double d1,
                                   double d2, double* C) {
        grid::bicubic::coefficients(y, y1, y2, y12, d1, d2, C);
    }
    static double bicubicResults(double p0, double x0, double d1, double d2, double* C, double p,
                                 double x) {
        return grid::bicubic::evaluate<grid::Surface::Value>(C, p0, x0, d1, d2, p, x);
    }
    static double bcubicDxResults(double p0, double x0, double d1, double d2, double* C, double p,
                                  double x) {
        return grid::bicubic::evaluate<grid::Surface::Dx>(C, p0, x0, d1, d2, p, x);
    }
    static double bcubicDpResults(double p0, double x0, double d1, double d2, double* C, double p,
                                  double x) {
        return grid::bicubic::evaluate<grid::Surface::Dp>(C, p0, x0, d1, d2, p, x);
    }
    static void getSatCornerPXValueBicubic(double, double, int r, int c, double* pressures,
                                           double* qualities) {
        GridStencil s;
        grid::bicubic::fillNodeCoordinates<grid::bicubic::CopyNearestNode>(Fluid::SAT, r, c, s);
        putCoordinates(s, pressures, qualities);
    }
    static void ComputeSatCornerDerivativeBicubic(int k, double, double, int r, int c,
                                                  const double* pressures, const double* qualities,
                                                  double* V, double* Fp, double* Fx, double* Fpx) {
        putDerivatives(givenCoordinates(Fluid::SAT, k, r, c, pressures, qualities), V, Fp, Fx, Fpx);
    }
    static void FSatIndexBicubic_PX(int k, double p, double x, double* V, double* pressures,
                                    double* qualities, double* Fp, double* Fx, double* Fpx) {
        putStencil(grid::bicubic::satStyleStencilAt<Fluid>(Fluid::SAT, k, p, x), V, pressures,
                   qualities, Fp, Fx, Fpx);
    }

    static int computeGenErrorFlag(double p, double x, int ip, int ix) {
        return grid::genRecordCode<Fluid>(p, x, ip, ix);
    }
    static int computeGenErrorFlagBicubic(double p, double x, int ip, int ix) {
        return grid::genStencilCode<Fluid>(p, x, ip, ix);
    }
    static int computeGenErrorFlagUpdate(double& p, double& x, int ip, int ix) {
        return grid::genRangeUpdate<Fluid>(p, x, ip, ix);
    }

    static void computeSatIndex(double p, double x, int& row, int& col) {
        const grid::SatCell c = grid::satCell<Fluid>(p, x);
        row = c.ip, col = c.ix;
    }
    static int computeSatErrorFlag(double p, double) { return grid::satRangeCode<Fluid>(p); }
    void getSatSWCornerPXValue(int row, int col, double* buf) const {
        putFrame(grid::cellFrame(Fluid::SAT, row, col), buf);
    }
    void computeSatFrac(const double* buf, double p, double x, double& fx, double& fp) const {
        const grid::Fractions f = grid::satFractions<Fluid>(frameIn(buf), p, x);
        fx = f.fx, fp = f.fp;
    }
    void getSatGridPointValues(int k, int row, int col, double* buf) const {
        putCorners(grid::cornersOf(Fluid::SAT, k, row, col), buf);
    }
    static void FSatIndex_PX(int k, double p, double, double* buf) {
        putRowBuffer(Fluid::SAT, k, grid::satRow<Fluid>(p), buf);
    }

    void getConGridPointValues(int k, int r, int c, double* buf) const {
        putCorners(grid::cornersOf(Fluid::CON, k, r, c), buf);
    }
    static void ComputeConCornerDerivativeBicubic(int k, double, double, int r, int c,
                                                  const double* pressures, const double* qualities,
                                                  double* V, double* Fp, double* Fx, double* Fpx) {
        putDerivatives(givenCoordinates(Fluid::CON, k, r, c, pressures, qualities), V, Fp, Fx, Fpx);
    }
    static void FConIndex_PX(int k, double p, double, double* buf) {
        putRowBuffer(Fluid::CON, k, grid::satRow<Fluid>(p), buf);
    }
    static void FConIndexBicubic_PX(int k, double p, double x, double* V, double* pressures,
                                    double* qualities, double* Fp, double* Fx, double* Fpx) {
        putStencil(grid::bicubic::satStyleStencilAt<Fluid>(Fluid::CON, k, p, x), V, pressures,
                   qualities, Fp, Fx, Fpx);
    }

    static void ComputeGenCornerDerivativeBicubic(int k, double, double, int r, int c,
                                                  double* pressures, double* qualities, double* V,
                                                  double* Fp, double* Fx, double* Fpx) {
        putStencil(grid::bicubic::genStencil<Fluid>(Fluid::GEN, k, r, c), V, pressures, qualities,
                   Fp, Fx, Fpx);
    }
    static void getGenCornerPXValueBicubic(int, double, double, int r, int c, double* pressures,
                                           double* qualities) {
        GridStencil s;
        grid::bicubic::genStencilCoordinates<Fluid>(Fluid::GEN, r, c, s);
        putCoordinates(s, pressures, qualities);
    }
    static void FGenIndexBicubic_PX(int k, double p, double x, double* V, double* pressures,
                                    double* qualities, double* Fp, double* Fx, double* Fpx) {
        putStencil(grid::bicubic::genStencilAt<Fluid>(Fluid::GEN, k, p, x), V, pressures, qualities,
                   Fp, Fx, Fpx);
    }

private:
    static bool readSwitch() { return grid::bilinearSwitch(); }

    // The raw 7-element corner buffers of the forwarders: elements 0 to 3
    // the corner values, 4 to 6 the south pressure, the west quality and the
    // north pressure.
    static void putCorners(const grid::Corners& v, double* buf) {
        buf[0] = v.sw, buf[1] = v.se, buf[2] = v.nw, buf[3] = v.ne;
    }
    static void putFrame(const grid::CellFrame& f, double* buf) {
        buf[4] = f.pSouth, buf[5] = f.xWest, buf[6] = f.pNorth;
    }
    static grid::CellFrame frameIn(const double* buf) { return {buf[4], buf[6], buf[5]}; }
    // Column 0 of the rows r and r + 1, elements 1 and 3 zero.
    template <class Table>
    static void putRowBuffer(const Table& table, int k, int r, double* buf) {
        const grid::RowPair row = grid::rowPairOf(table, k, r);
        putCorners({row.south, 0.0, row.north, 0.0}, buf);
        putFrame(grid::cellFrame(table, r, 0), buf);
    }
    template <class Table>
    static GridStencil givenCoordinates(const Table& table, int k, int r, int c,
                                        const double* pressures, const double* qualities) {
        GridStencil s;
        for (int i = 0; i < grid::bicubic::kSlots; ++i)
            s.P[i] = pressures[i], s.X[i] = qualities[i];
        grid::bicubic::cornerDerivatives(table, k, r, c, s);
        return s;
    }
    static void putCoordinates(const GridStencil& s, double* P, double* X) {
        for (int i = 0; i < grid::bicubic::kSlots; ++i) P[i] = s.P[i], X[i] = s.X[i];
    }
    static void putDerivatives(const GridStencil& s, double* V, double* Fp, double* Fx,
                               double* Fpx) {
        for (int i = 0; i < grid::bicubic::kSlots; ++i) V[i] = s.V[i];
        for (int i = 0; i < grid::bicubic::kCorners; ++i)
            Fp[i] = s.Fp[i], Fx[i] = s.Fx[i], Fpx[i] = s.Fpx[i];
    }
    static void putStencil(const GridStencil& s, double* V, double* P, double* X, double* Fp,
                           double* Fx, double* Fpx) {
        putCoordinates(s, P, X);
        putDerivatives(s, V, Fp, Fx, Fpx);
    }
};

// Explicit instantiation of one interface operation for R717, for use in the
// .cpp that defines it: R717_OPERATIONS_OF_THIS_FILE(R717_INSTANTIATE_OPERATION).
#define R717_INSTANTIATE_OPERATION(name, FORM, R) \
    R717_SIGNATURE_##FORM(template, ::RefrigerantProperties::Refrigerant<::RefrigerantProperties::R717>::name, R, )

}  // namespace RefrigerantProperties
