// Plain C functions for the pipe records: the record's fields are copied in
// order, unchanged (the pipe records already hold densities).
#include <array>

#include "capi/forward.hpp"

using r717_capi::copyRecord;
using RefrigerantProperties::GenRefPropertiesPipev2;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefPropertiesPipe;

namespace {

using Gen = GenRefPropertiesPipev2;
using Sat = SatRefPropertiesPipe;

// The fields of the two pipe records in the order of their argument lists.
constexpr std::array kGenFields = {&Gen::T, &Gen::Ts, &Gen::rho, &Gen::Cp, &Gen::mu, &Gen::lambda};
// Eleven fields, paired by index with the braces in the functions below. A list with too many
// places does not compile, but two swapped names do, and the caller then receives one property in
// the place of another, so change this order and the lists together.
constexpr std::array kSatFields = {&Sat::rhosl,    &Sat::rhosv,    &Sat::hsl,  &Sat::hsv,
                                   &Sat::Cpsl,     &Sat::Cpsv,     &Sat::musl, &Sat::musv,
                                   &Sat::lambdasl, &Sat::lambdasv, &Sat::sigma};

}  // namespace

extern "C" {

void computeGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts, double* rho,
                               double* Cp, double* mu, double* lambda, int* err) {
    // The operation and the field list are template arguments, so the record type and the number
    // of places are fixed at compile time. Without an instance, or with a null p or x, neither the
    // outputs nor err are written.
    copyRecord<&RefrigerantInterface::computeGenValuesPipev2_px, kGenFields>(
        {T, Ts, rho, Cp, mu, lambda}, err, p, x);
}

void computeDpGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts,
                                 double* rho, double* Cp, double* mu, double* lambda, int* err) {
    // Uses the same field list as the value function because this operation fills the same record
    // type; rho is copied as delivered, with no conversion from a volume.
    copyRecord<&RefrigerantInterface::computeDpGenValuesPipev2_px, kGenFields>(
        {T, Ts, rho, Cp, mu, lambda}, err, p, x);
}

void computeDxGenValuesPipev2_px(const double* p, const double* x, double* T, double* Ts,
                                 double* rho, double* Cp, double* mu, double* lambda, int* err) {
    copyRecord<&RefrigerantInterface::computeDxGenValuesPipev2_px, kGenFields>(
        {T, Ts, rho, Cp, mu, lambda}, err, p, x);
}

void computeSatValuesPipe_px(const double* p, const double* x, double* rhosl, double* rhosv,
                             double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl,
                             double* musv, double* lambdasl, double* lambdasv, double* sigma,
                             int* err) {
    // A null output skips that one value, so a caller who needs just sigma can pass null for the
    // other ten.
    copyRecord<&RefrigerantInterface::computeSatValuesPipe_px, kSatFields>(
        {rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma}, err, p, x);
}

void computeDpSatValuesPipe_px(const double* p, const double* x, double* rhosl, double* rhosv,
                               double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl,
                               double* musv, double* lambdasl, double* lambdasv, double* sigma,
                               int* err) {
    // rhosl and rhosv receive what the record holds, so no density of the state has to be looked
    // up here.
    copyRecord<&RefrigerantInterface::computeDpSatValuesPipe_px, kSatFields>(
        {rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma}, err, p, x);
}

void computeDxSatValuesPipe_px(const double* p, const double* x, double* rhosl, double* rhosv,
                               double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl,
                               double* musv, double* lambdasl, double* lambdasv, double* sigma,
                               int* err) {
    copyRecord<&RefrigerantInterface::computeDxSatValuesPipe_px, kSatFields>(
        {rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma}, err, p, x);
}

// The first-order changes for the step (dp, dx) at the state (p, x).
void ComputeDFGenValuesPipev2_px(const double* p, const double* x, const double* dp,
                                 const double* dx, double* T, double* Ts, double* rho, double* Cp,
                                 double* mu, double* lambda, int* err) {
    // The order p, x, dp, dx is the one the operation takes, since copyRecord passes the inputs on
    // by position. A null step stops the call just as a null state does; a step of zero has to be
    // given as a value.
    copyRecord<&RefrigerantInterface::ComputeDFGenValuesPipev2_px, kGenFields>(
        {T, Ts, rho, Cp, mu, lambda}, err, p, x, dp, dx);
}

void ComputeDFSatValuesPipe_px(const double* p, const double* x, const double* dp, const double* dx,
                               double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl,
                               double* Cpsv, double* musl, double* musv, double* lambdasl,
                               double* lambdasv, double* sigma, int* err) {
    // The four inputs are copied before any output is written, so an output may share an address
    // with an input.
    copyRecord<&RefrigerantInterface::ComputeDFSatValuesPipe_px, kSatFields>(
        {rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma}, err, p, x, dp,
        dx);
}

}  // extern "C"
