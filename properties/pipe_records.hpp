// Compact property records for pipe models at (p, x): three general-grid
// value records and one saturation record, and for GenRefPropertiesPipev2 and
// SatRefPropertiesPipe their partial derivatives in p and x and their
// first-order change over a step (dp, dx).
#pragma once

#include "properties/record_cells.hpp"

// The value records of the common scheme (table of R717_DEFINE_RECORD);
// computeGenValuesPipePH_px adds its density derivatives to it.
#define R717_PIPE_VALUE_RECORDS(X)                                                         \
    X(computeGenValuesPipePX_px, GenRefPropertiesPipepx, genRecord, Value, kPipePXIndices, \
      kPipePXFields, bilinear)                                                     \
    X(computeGenValuesPipev2_px, GenRefPropertiesPipev2, genRecord, Value, kPipev2Indices, \
      kPipev2Fields, bilinear)                                                     \
    X(computeSatValuesPipe_px, SatRefPropertiesPipe, satRecord, Value, kSatPipeIndices,    \
      kSatPipeFields, bilinear)

// The operations defined here besides those.
#define R717_PIPE_OTHER_OPERATIONS(X)                                          \
    X(computeGenValuesPipePH_px, RECORD, GenRefPropertiesPipeph)                \
    X(computeDpGenValuesPipev2_px, RECORD, GenRefPropertiesPipev2)              \
    X(computeDxGenValuesPipev2_px, RECORD, GenRefPropertiesPipev2)              \
    X(computeDpSatValuesPipe_px, RECORD, SatRefPropertiesPipe)                  \
    X(computeDxSatValuesPipe_px, RECORD, SatRefPropertiesPipe)                  \
    X(ComputeDFGenValuesPipev2_px, STEP_RECORD, GenRefPropertiesPipev2)         \
    X(ComputeDFSatValuesPipe_px, STEP_RECORD, SatRefPropertiesPipe)

namespace RefrigerantProperties::recordcore {

// The general derivative and step records make no range check and report
// this code whatever the state; callers that test against 0 see it as set.
inline constexpr int kPipeChangeCode = 1;

// GenRefPropertiesPipeph: the properties, and the two p-slopes from which,
// with the x-slopes of valuesAndPipeSlopes, the density derivatives are formed.
inline constexpr int kPipePHIndices[] = {g::T,  g::Ts,     g::v,  g::Cp,
                                         g::mu, g::lambda, g::hp, g::vp};
inline constexpr Field<GenRefPropertiesPipeph> kPipePHFields[] = {
    {&GenRefPropertiesPipeph::T, g::T},
    {&GenRefPropertiesPipeph::Ts, g::Ts},
    {&GenRefPropertiesPipeph::rho, g::v, Source::Reciprocal},
    {&GenRefPropertiesPipeph::Cp, g::Cp},
    {&GenRefPropertiesPipeph::mu, g::mu},
    {&GenRefPropertiesPipeph::lambda, g::lambda}};

// GenRefPropertiesPipepx: the properties and the interpolated stored slopes.
inline constexpr int kPipePXIndices[] = {g::T,      g::Ts, g::v,  g::h,  g::Cp, g::mu,
                                         g::lambda, g::hp, g::hx, g::vp, g::vx};
inline constexpr Field<GenRefPropertiesPipepx> kPipePXFields[] = {
    {&GenRefPropertiesPipepx::T, g::T},
    {&GenRefPropertiesPipepx::Ts, g::Ts},
    {&GenRefPropertiesPipepx::rho, g::v, Source::Reciprocal},
    {&GenRefPropertiesPipepx::h, g::h},
    {&GenRefPropertiesPipepx::Cp, g::Cp},
    {&GenRefPropertiesPipepx::mu, g::mu},
    {&GenRefPropertiesPipepx::lambda, g::lambda},
    {&GenRefPropertiesPipepx::hp, g::hp},
    {&GenRefPropertiesPipepx::hx, g::hx},
    {&GenRefPropertiesPipepx::vp, g::vp},
    {&GenRefPropertiesPipepx::vx, g::vx}};

// GenRefPropertiesPipev2. In the change records a Reciprocal field holds
// the change of the density, -dv / v^2.
inline constexpr int kPipev2Indices[] = {g::T, g::Ts, g::v, g::Cp, g::mu, g::lambda};
inline constexpr Field<GenRefPropertiesPipev2> kPipev2Fields[] = {
    {&GenRefPropertiesPipev2::T, g::T},
    {&GenRefPropertiesPipev2::Ts, g::Ts},
    {&GenRefPropertiesPipev2::rho, g::v, Source::Reciprocal},
    {&GenRefPropertiesPipev2::Cp, g::Cp},
    {&GenRefPropertiesPipev2::mu, g::mu},
    {&GenRefPropertiesPipev2::lambda, g::lambda}};

// SatRefPropertiesPipe: densities, no entropies or speeds of sound.
inline constexpr int kSatPipeIndices[] = {sat::vsl,  sat::vsv,  sat::hsl,      sat::hsv,
                                          sat::Cpsl, sat::Cpsv, sat::musl,     sat::musv,
                                          sat::lambdasl, sat::lambdasv, sat::sigma};
inline constexpr Field<SatRefPropertiesPipe> kSatPipeFields[] = {
    {&SatRefPropertiesPipe::rhosl, sat::vsl, Source::Reciprocal},
    {&SatRefPropertiesPipe::rhosv, sat::vsv, Source::Reciprocal},
    {&SatRefPropertiesPipe::hsl, sat::hsl},
    {&SatRefPropertiesPipe::hsv, sat::hsv},
    {&SatRefPropertiesPipe::Cpsl, sat::Cpsl},
    {&SatRefPropertiesPipe::Cpsv, sat::Cpsv},
    {&SatRefPropertiesPipe::musl, sat::musl},
    {&SatRefPropertiesPipe::musv, sat::musv},
    {&SatRefPropertiesPipe::lambdasl, sat::lambdasl},
    {&SatRefPropertiesPipe::lambdasv, sat::lambdasv},
    {&SatRefPropertiesPipe::sigma, sat::sigma}};

static_assert(covers(kPipePHIndices, kPipePHFields));
static_assert(covers(kPipePXIndices, kPipePXFields));
static_assert(covers(kPipev2Indices, kPipev2Fields));
static_assert(covers(kSatPipeIndices, kSatPipeFields));

// Writes the change (derivative or first-order change) of each field:
// change(k) of property k, and for a density field -change(k) / value(k)^2.
template <const auto& Fields, class Record, class Change, class Value>
void scatterChanges(Change change, Value value, Record* record) {
    R717_UNROLL_TABLE
    for (const Field<Record>& f : Fields) {
        double d = change(f.k);
        if (f.source == Source::Reciprocal) {
            const double v = value(f.k);
            d = -d / (v * v);
        }
        record->*f.member = d;
    }
}

// The slopes of h and v from which GenRefPropertiesPipeph forms its density
// derivatives. Away from the saturation lines the x-slopes are central
// differences of the interpolated values and the p-slopes the interpolated
// node slopes; within one x step of a line all four are the guarded
// derivatives of the interpolant.
struct PipeSlopes {
    double hp, hx, vp, vx;
};

// The values of Indices, and the central differences in x of v and h
// (lineDifferences(v, h)): a bicubic cell reads its nodes once for both.
template <const auto& Indices, class Cell>
LineDifferences valuesAndLineDifferences(Cell& cell, double* values) {
    static_assert(g::h == g::v + 1);
    if constexpr (requires { cell.template valuesAndLineDifferences<Indices>(values, g::v); }) {
        return cell.template valuesAndLineDifferences<Indices>(values, g::v);
    } else {
        evaluateIndices<Quantity::Value, Indices>(cell, values);
        return cell.lineDifferences(g::v, g::h);
    }
}

// The properties of Indices into values, which must hold hp and vp, h and v,
// and the slopes.
template <class Fluid, const auto& Indices, class Cell>
PipeSlopes valuesAndPipeSlopes(Cell& cell, double x, double* values) {
    if (grid::awayFromSaturationLines<Fluid>(x)) {
        const LineDifferences d = valuesAndLineDifferences<Indices>(cell, values);
        return {values[g::hp], d.d2, values[g::vp], d.d1};
    }
    evaluateIndices<Quantity::Value, Indices>(cell, values);
    const GuardedSlopes d = cell.guardedSlopes(g::h, g::v);
    return {d.dp1, d.dx1, d.dp2, d.dx2};
}

// A change record of GenRefPropertiesPipev2: every field from change(k),
// the density from the change of v and v itself; no range check is made and
// the fixed code is reported.
template <class Fluid, class Change>
void genPipeChanges(double p, double x, bool bilinearMode, Change change,
                    GenRefPropertiesPipev2* record, int& error) {
    scatterChanges<kPipev2Fields>(
        change, [&](int k) { return grid::genValue<Fluid>(k, p, x, bilinearMode); }, record);
    error = kPipeChangeCode;
}

// A change record of SatRefPropertiesPipe: the same on the saturation grid;
// the error code is left as the caller passed it.
template <class Fluid, class Change>
void satPipeChanges(double p, double x, bool bilinearMode, Change change,
                    SatRefPropertiesPipe* record) {
    scatterChanges<kSatPipeFields>(
        change, [&](int k) { return grid::satValue<Fluid>(k, p, x, bilinearMode); }, record);
}

}  // namespace RefrigerantProperties::recordcore

namespace RefrigerantProperties {

R717_PIPE_VALUE_RECORDS(R717_DEFINE_RECORD)

template <class Fluid>
R717_RECORD_ATTRIBUTES_Value void Refrigerant<Fluid>::computeGenValuesPipePH_px(
    double p, double x, GenRefPropertiesPipeph* record, int& error, bool mode) const {
    using namespace recordcore;
    withGenCell<Fluid>(p, x, mode, [&](auto& cell) R717_INLINE_LAMBDA {
        double values[kMaxIndex];  // only the listed indices are written and read
        const PipeSlopes s = valuesAndPipeSlopes<Fluid, kPipePHIndices>(cell, x, values);
        scatter<kPipePHFields>(values, record);
        const double rho = 1.0 / values[g::v];
        record->drhodh = -rho * rho * s.vx / s.hx;
        record->drhodp = -rho * rho * (s.vp - (s.vx / s.hx) * s.hp);
        error = cell.errorCode();
    });
}

// The change records take every guarded derivative from one
// GuardedDerivatives: in bilinear mode the cell and its guard are located
// once for the record.
namespace recordcore {
template <class Fluid>
using GenDerivatives = grid::GuardedDerivatives<grid::GenSurface<Fluid>>;
template <class Fluid>
using SatDerivatives = grid::GuardedDerivatives<grid::SatSurface<Fluid>>;
}  // namespace recordcore

template <class Fluid>
void Refrigerant<Fluid>::computeDpGenValuesPipev2_px(double p, double x,
                                                     GenRefPropertiesPipev2* record, int& error,
                                                     bool mode) const {
    const recordcore::GenDerivatives<Fluid> d(p, x, mode);
    recordcore::genPipeChanges<Fluid>(
        p, x, mode, [&](int k) { return d.template derivative<grid::Surface::Dp>(k); }, record,
        error);
}

// Bilinear mode takes the x-derivative of v as the value records do (node
// slope, or a difference quotient next to the saturation lines).
template <class Fluid>
void Refrigerant<Fluid>::computeDxGenValuesPipev2_px(double p, double x,
                                                     GenRefPropertiesPipev2* record, int& error,
                                                     bool mode) const {
    const recordcore::GenDerivatives<Fluid> d(p, x, mode);
    auto change = [&](int k) {
        if (mode && k == genIndex::v) return grid::genVx<Fluid>(p, x, kBilinear);
        return d.template derivative<grid::Surface::Dx>(k);
    };
    recordcore::genPipeChanges<Fluid>(p, x, mode, change, record, error);
}

// Bilinear mode takes the change of v from its slopes: vx * dx + vp * dp.
template <class Fluid>
void Refrigerant<Fluid>::ComputeDFGenValuesPipev2_px(double p, double x, double dp, double dx,
                                                     GenRefPropertiesPipev2* record, int& error,
                                                     bool mode) const {
    const recordcore::GenDerivatives<Fluid> d(p, x, mode);
    auto change = [&](int k) {
        if (mode && k == genIndex::v)
            return grid::genVx<Fluid>(p, x, kBilinear) * dx +
                   grid::genVp<Fluid>(p, x, kBilinear) * dp;
        return d.change(k, dp, dx);
    };
    recordcore::genPipeChanges<Fluid>(p, x, mode, change, record, error);
}

template <class Fluid>
void Refrigerant<Fluid>::computeDpSatValuesPipe_px(double p, double x,
                                                   SatRefPropertiesPipe* record, int&,
                                                   bool mode) const {
    const recordcore::SatDerivatives<Fluid> d(p, x, mode);
    recordcore::satPipeChanges<Fluid>(
        p, x, mode, [&](int k) { return d.template derivative<grid::Surface::Dp>(k); }, record);
}

template <class Fluid>
void Refrigerant<Fluid>::computeDxSatValuesPipe_px(double p, double x,
                                                   SatRefPropertiesPipe* record, int&,
                                                   bool mode) const {
    const recordcore::SatDerivatives<Fluid> d(p, x, mode);
    recordcore::satPipeChanges<Fluid>(
        p, x, mode, [&](int k) { return d.template derivative<grid::Surface::Dx>(k); }, record);
}

template <class Fluid>
void Refrigerant<Fluid>::ComputeDFSatValuesPipe_px(double p, double x, double dp, double dx,
                                                   SatRefPropertiesPipe* record, int&,
                                                   bool mode) const {
    const recordcore::SatDerivatives<Fluid> d(p, x, mode);
    recordcore::satPipeChanges<Fluid>(
        p, x, mode, [&](int k) { return d.change(k, dp, dx); }, record);
}

// The interface forms, each reading the switch once.
R717_RECORD_IN_SWITCHED_MODE(computeGenValuesPipePH_px, GenRefPropertiesPipeph,
                             R717_RECORD_ATTRIBUTES_Value)
R717_RECORD_IN_SWITCHED_MODE(computeDpGenValuesPipev2_px, GenRefPropertiesPipev2, )
R717_RECORD_IN_SWITCHED_MODE(computeDxGenValuesPipev2_px, GenRefPropertiesPipev2, )
R717_RECORD_IN_SWITCHED_MODE(computeDpSatValuesPipe_px, SatRefPropertiesPipe, )
R717_RECORD_IN_SWITCHED_MODE(computeDxSatValuesPipe_px, SatRefPropertiesPipe, )
R717_STEP_RECORD_IN_SWITCHED_MODE(ComputeDFGenValuesPipev2_px, GenRefPropertiesPipev2)
R717_STEP_RECORD_IN_SWITCHED_MODE(ComputeDFSatValuesPipe_px, SatRefPropertiesPipe)

}  // namespace RefrigerantProperties
