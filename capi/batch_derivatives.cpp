// Batches of the records at (p, x) and their derivatives, the pipe records
// and the (p, h) slopes, in C++ and C: one mode-explicit operation per state,
// with the interpolation mode fixed by the caller and no global read.
#include <r717/batch.hpp>
#include <r717/r717.h>

#include <cstddef>

#include "capi/batch_arguments.hpp"
#include "capi/batch_modes.hpp"
#include "solvers/in_mode.hpp"

namespace RefrigerantProperties::batch {
namespace {

// A record operation of the fluid at (p, x) in a given mode, and one of a
// step (dp, dx) from (p, x).
template <class Record>
using AtState = void (Fluid::*)(double, double, Record*, int&, bool) const;
template <class Record>
using OfStep = void (Fluid::*)(double, double, double, double, Record*, int&, bool) const;

// The values of a record family and their derivatives along p and along x.
template <class Record>
struct Family {
    AtState<Record> values, alongP, alongX;

    AtState<Record> operator[](Along along) const {
        return along == Along::p ? alongP : along == Along::x ? alongX : values;
    }
};

constexpr Family<GenRefProperties> kGeneral{&Fluid::computeGenValues_px,
                                            &Fluid::computeGenDpValues_px,
                                            &Fluid::computeGenDxValues_px};
constexpr Family<SatRefProperties> kSaturation{&Fluid::computeSatValues_px,
                                               &Fluid::computeSatDpValues_px,
                                               &Fluid::computeSatDxValues_px};
constexpr Family<GenRefPropertiesPipev2> kPipe{&Fluid::computeGenValuesPipev2_px,
                                               &Fluid::computeDpGenValuesPipev2_px,
                                               &Fluid::computeDxGenValuesPipev2_px};
constexpr Family<SatRefPropertiesPipe> kPipeSaturation{&Fluid::computeSatValuesPipe_px,
                                                       &Fluid::computeDpSatValuesPipe_px,
                                                       &Fluid::computeDxSatValuesPipe_px};

bool bilinearIn(Interpolation mode) { return mode == Interpolation::bilinear; }

template <class Record>
void atStates(AtState<Record> operation, std::size_t n, const double* p, const double* x,
              Record* records, int* codes, Interpolation mode) {
    const Fluid r;  // holds nothing but its dispatch pointer
    const bool bilinear = bilinearIn(mode);
    eachState(n, p, x, records, codes, [&](double pi, double xi, Record* out, int& err) {
        (r.*operation)(pi, xi, out, err, bilinear);
    });
}

template <class Record>
void ofSteps(OfStep<Record> operation, std::size_t n, const double* p, const double* x,
             const double* dp, const double* dx, Record* records, int* codes,
             Interpolation mode) {
    const Fluid r;
    const bool bilinear = bilinearIn(mode);
    for (std::size_t i = 0; i < n; ++i) {
        Record record{};
        int err = 0;
        (r.*operation)(p[i], x[i], dp[i], dx[i], &record, err, bilinear);
        records[i] = record;
        codes[i] = err;
    }
}

}  // namespace

void pxRecords(Along along, std::size_t n, const double* p, const double* x,
               GenRefProperties* records, int* codes, Interpolation mode) {
    atStates(kGeneral[along], n, p, x, records, codes, mode);
}

void satPxRecords(Along along, std::size_t n, const double* p, const double* x,
                  SatRefProperties* records, int* codes, Interpolation mode) {
    atStates(kSaturation[along], n, p, x, records, codes, mode);
}

void pipeRecords(Along along, std::size_t n, const double* p, const double* x,
                 GenRefPropertiesPipev2* records, int* codes, Interpolation mode) {
    atStates(kPipe[along], n, p, x, records, codes, mode);
}

void pipeSatRecords(Along along, std::size_t n, const double* p, const double* x,
                    SatRefPropertiesPipe* records, int* codes, Interpolation mode) {
    atStates(kPipeSaturation[along], n, p, x, records, codes, mode);
}

void pipePhRecords(std::size_t n, const double* p, const double* x,
                   GenRefPropertiesPipeph* records, int* codes, Interpolation mode) {
    atStates<GenRefPropertiesPipeph>(&Fluid::computeGenValuesPipePH_px, n, p, x, records, codes,
                                     mode);
}

void pipePxRecords(std::size_t n, const double* p, const double* x,
                   GenRefPropertiesPipepx* records, int* codes, Interpolation mode) {
    atStates<GenRefPropertiesPipepx>(&Fluid::computeGenValuesPipePX_px, n, p, x, records, codes,
                                     mode);
}

void pipeChanges(std::size_t n, const double* p, const double* x, const double* dp,
                 const double* dx, GenRefPropertiesPipev2* records, int* codes,
                 Interpolation mode) {
    ofSteps<GenRefPropertiesPipev2>(&Fluid::ComputeDFGenValuesPipev2_px, n, p, x, dp, dx,
                                    records, codes, mode);
}

void pipeSatChanges(std::size_t n, const double* p, const double* x, const double* dp,
                    const double* dx, SatRefPropertiesPipe* records, int* codes,
                    Interpolation mode) {
    ofSteps<SatRefPropertiesPipe>(&Fluid::ComputeDFSatValuesPipe_px, n, p, x, dp, dx, records,
                                  codes, mode);
}

void pxVolumes(std::size_t n, const double* p, const double* x, double* v, Interpolation mode) {
    const Fluid r;
    const InMode<R717> m{r, bilinearIn(mode)};
    for (std::size_t i = 0; i < n; ++i) v[i] = m.v_px(p[i], x[i]);
}

void phSlopes(std::size_t n, const double* p, const double* h, PhSlopes* slopes,
              Interpolation mode) {
    const Fluid r;
    const InMode<R717> m{r, bilinearIn(mode)};
    for (std::size_t i = 0; i < n; ++i)
        slopes[i] = {m.drhodp_ph(p[i], h[i]), m.drhodh_ph(p[i], h[i]), m.dxdp_ph(p[i], h[i]),
                     m.dxdh_ph(p[i], h[i])};
}

}  // namespace RefrigerantProperties::batch

// ---- C ----

namespace {

namespace rp = RefrigerantProperties;
namespace b = RefrigerantProperties::batch;

// The C records are the C++ records under other names.
template <class C, class Cxx>
constexpr bool kSameLayout = sizeof(C) == sizeof(Cxx) && alignof(C) == alignof(Cxx);
static_assert(kSameLayout<r717_px_record, rp::GenRefProperties>);
static_assert(kSameLayout<r717_pipe_record, rp::GenRefPropertiesPipev2>);
static_assert(kSameLayout<r717_pipe_sat_record, rp::SatRefPropertiesPipe>);
static_assert(kSameLayout<r717_pipe_ph_record, rp::GenRefPropertiesPipeph>);
static_assert(kSameLayout<r717_pipe_px_record, rp::GenRefPropertiesPipepx>);
static_assert(kSameLayout<r717_ph_slope_record, b::PhSlopes>);
static_assert(offsetof(r717_px_record, dTglide) == offsetof(rp::GenRefProperties, dTglide));
static_assert(offsetof(r717_pipe_ph_record, drhodh) == offsetof(rp::GenRefPropertiesPipeph, drhodh));
static_assert(offsetof(r717_pipe_px_record, vx) == offsetof(rp::GenRefPropertiesPipepx, vx));
static_assert(R717_VALUES == static_cast<int>(b::Along::values) &&
              R717_ALONG_P == static_cast<int>(b::Along::p) &&
              R717_ALONG_X == static_cast<int>(b::Along::x));

using namespace b::c_arguments;

bool knownAlong(int along) { return along >= R717_VALUES && along <= R717_ALONG_X; }

// Every array is given, unless there are no states; the mode is one of two.
template <class... Arrays>
bool usable(std::size_t n, int interpolation, const Arrays*... arrays) {
    return arraysGiven(n, arrays...) && knownInterpolation(interpolation);
}

// A C batch of a record family: the arguments checked, then the C++ batch on
// the same memory.
template <class Record, class CRecord, auto Batch>
int familyBatch(int along, std::size_t n, const double* p, const double* x, CRecord* records,
                int* codes, int interpolation) {
    if (!knownAlong(along) || !usable(n, interpolation, p, x, records, codes)) return kRejected;
    Batch(static_cast<b::Along>(along), n, p, x, reinterpret_cast<Record*>(records), codes,
          modeOf(interpolation));
    return 0;
}

template <class Record, class CRecord, auto Batch>
int recordBatch(std::size_t n, const double* p, const double* x, CRecord* records, int* codes,
                int interpolation) {
    if (!usable(n, interpolation, p, x, records, codes)) return kRejected;
    Batch(n, p, x, reinterpret_cast<Record*>(records), codes, modeOf(interpolation));
    return 0;
}

template <class Record, class CRecord, auto Batch>
int stepBatch(std::size_t n, const double* p, const double* x, const double* dp,
              const double* dx, CRecord* records, int* codes, int interpolation) {
    if (!usable(n, interpolation, p, x, dp, dx, records, codes)) return kRejected;
    Batch(n, p, x, dp, dx, reinterpret_cast<Record*>(records), codes, modeOf(interpolation));
    return 0;
}

}  // namespace

int r717_px_records(int along, size_t n, const double* p, const double* x,
                    r717_px_record* records, int* codes, int interpolation) {
    return familyBatch<rp::GenRefProperties, r717_px_record, b::pxRecords>(along, n, p, x, records,
                                                                          codes, interpolation);
}

int r717_sat_px_records(int along, size_t n, const double* p, const double* x,
                        r717_sat_record* records, int* codes, int interpolation) {
    return familyBatch<rp::SatRefProperties, r717_sat_record, b::satPxRecords>(
        along, n, p, x, records, codes, interpolation);
}

int r717_pipe_records(int along, size_t n, const double* p, const double* x,
                      r717_pipe_record* records, int* codes, int interpolation) {
    return familyBatch<rp::GenRefPropertiesPipev2, r717_pipe_record, b::pipeRecords>(
        along, n, p, x, records, codes, interpolation);
}

int r717_pipe_sat_records(int along, size_t n, const double* p, const double* x,
                          r717_pipe_sat_record* records, int* codes, int interpolation) {
    return familyBatch<rp::SatRefPropertiesPipe, r717_pipe_sat_record, b::pipeSatRecords>(
        along, n, p, x, records, codes, interpolation);
}

int r717_pipe_ph_records(size_t n, const double* p, const double* x, r717_pipe_ph_record* records,
                         int* codes, int interpolation) {
    return recordBatch<rp::GenRefPropertiesPipeph, r717_pipe_ph_record, b::pipePhRecords>(
        n, p, x, records, codes, interpolation);
}

int r717_pipe_px_records(size_t n, const double* p, const double* x, r717_pipe_px_record* records,
                         int* codes, int interpolation) {
    return recordBatch<rp::GenRefPropertiesPipepx, r717_pipe_px_record, b::pipePxRecords>(
        n, p, x, records, codes, interpolation);
}

int r717_pipe_changes(size_t n, const double* p, const double* x, const double* dp,
                      const double* dx, r717_pipe_record* records, int* codes,
                      int interpolation) {
    return stepBatch<rp::GenRefPropertiesPipev2, r717_pipe_record, b::pipeChanges>(
        n, p, x, dp, dx, records, codes, interpolation);
}

int r717_pipe_sat_changes(size_t n, const double* p, const double* x, const double* dp,
                          const double* dx, r717_pipe_sat_record* records, int* codes,
                          int interpolation) {
    return stepBatch<rp::SatRefPropertiesPipe, r717_pipe_sat_record, b::pipeSatChanges>(
        n, p, x, dp, dx, records, codes, interpolation);
}

int r717_px_volumes(size_t n, const double* p, const double* x, double* v, int interpolation) {
    if (!usable(n, interpolation, p, x, v)) return kRejected;
    b::pxVolumes(n, p, x, v, modeOf(interpolation));
    return 0;
}

int r717_ph_slopes(size_t n, const double* p, const double* h, r717_ph_slope_record* slopes,
                   int interpolation) {
    if (!usable(n, interpolation, p, h, slopes)) return kRejected;
    b::phSlopes(n, p, h, reinterpret_cast<b::PhSlopes*>(slopes), modeOf(interpolation));
    return 0;
}
