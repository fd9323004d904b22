// Batches of the records at (p, x) and their derivatives, the pipe records
// and the (p, h) slopes, in C++ and C: one mode-explicit operation per state,
// with the interpolation mode fixed by the caller and no global read.
#include <r717/batch.hpp>
#include <r717/r717.h>

#include <cstddef>

#include "capi/batch_arguments.hpp"
#include "capi/batch_modes.hpp"
#include "capi/refusal.hpp"
#include "solvers/in_mode.hpp"

namespace RefrigerantProperties::batch {
namespace {

// A record operation of a set's fluid at (p, x) in a given mode, and one of
// a step (dp, dx) from (p, x).
template <class F, class Record>
using AtState = void (Refrigerant<F>::*)(double, double, Record*, int&, bool) const;
// Differs from AtState by the two step values. Both are tied to F, since Refrigerant<F> is a
// separate class for each fluid, and both point to const members, so the loops can call them on a
// const object.
template <class F, class Record>
using OfStep = void (Refrigerant<F>::*)(double, double, double, double, Record*, int&,
                                        bool) const;

// The values of a record family and their derivatives along p and along x.
template <class F, class Record>
struct Family {
    // The three pointers have one type, so the initializers below are matched by position alone:
    // values, then p, then x. Swapping two of them would compile and return the wrong derivative.
    AtState<F, Record> values, alongP, alongX;

    // Whatever is neither p nor x selects the plain values, so a number outside the enum would not
    // be noticed here. The C functions filter it beforehand with knownAlong.
    AtState<F, Record> operator[](Along along) const {
        return along == Along::p ? alongP : along == Along::x ? alongX : values;
    }
};

// One constant table per fluid, filled in the member order of Family. The derivative operations
// write the same record type as the values, which is why one batch function can serve all three.
template <class F>
constexpr Family<F, GenRefProperties> kGeneral{&Refrigerant<F>::computeGenValues_px,
                                               &Refrigerant<F>::computeGenDpValues_px,
                                               &Refrigerant<F>::computeGenDxValues_px};
template <class F>
constexpr Family<F, SatRefProperties> kSaturation{&Refrigerant<F>::computeSatValues_px,
                                                  &Refrigerant<F>::computeSatDpValues_px,
                                                  &Refrigerant<F>::computeSatDxValues_px};
template <class F>
constexpr Family<F, GenRefPropertiesPipev2> kPipe{&Refrigerant<F>::computeGenValuesPipev2_px,
                                                  &Refrigerant<F>::computeDpGenValuesPipev2_px,
                                                  &Refrigerant<F>::computeDxGenValuesPipev2_px};
template <class F>
constexpr Family<F, SatRefPropertiesPipe> kPipeSaturation{
    &Refrigerant<F>::computeSatValuesPipe_px, &Refrigerant<F>::computeDpSatValuesPipe_px,
    &Refrigerant<F>::computeDxSatValuesPipe_px};

// The single place in these loops where the enum becomes the flag that the fluid's operations
// take.
bool bilinearIn(Interpolation mode) { return mode == Interpolation::bilinear; }

// The operation arrives as a run-time pointer, so one loop serves the values and both derivatives
// of a record family. F must be named by the caller; Record can be deduced from the arguments.
template <class F, class Record>
void atStates(AtState<F, Record> operation, std::size_t n, const double* p, const double* x,
              Record* records, int* codes, Interpolation mode) {
    const Refrigerant<F> r;  // holds nothing but its dispatch pointer
    // Computed once before the loop, so the whole batch runs in one mode.
    const bool bilinear = bilinearIn(mode);
    eachState(n, p, x, records, codes, [&](double pi, double xi, Record* out, int& err) {
        (r.*operation)(pi, xi, out, err, bilinear);
    });
}

// Has a loop of its own because a step needs four inputs per state, while the callback given to
// eachState in atStates receives two.
template <class F, class Record>
void ofSteps(OfStep<F, Record> operation, std::size_t n, const double* p, const double* x,
             const double* dp, const double* dx, Record* records, int* codes,
             Interpolation mode) {
    const Refrigerant<F> r;
    const bool bilinear = bilinearIn(mode);
    for (std::size_t i = 0; i < n; ++i) {
        // A fresh record and a zero code for each state keep one state's results from leaking into
        // the next. A code the operation leaves alone therefore stays 0.
        Record record{};
        int err = 0;
        (r.*operation)(p[i], x[i], dp[i], dx[i], &record, err, bilinear);
        // Stored whatever the code says, so a caller has to look at codes[i] before using
        // records[i]. The caller's array is written only after the operation has returned.
        records[i] = record;
        codes[i] = err;
    }
}

// There is no codes array here: the number in v[i] is all that a caller learns about state i.
template <class F>
void volumes(std::size_t n, const double* p, const double* x, double* v, Interpolation mode) {
    const Refrigerant<F> r;
    // Binds the fluid and the mode once, so the calls in the loop need no flag argument.
    const InMode<F> m{r, bilinearIn(mode)};
    for (std::size_t i = 0; i < n; ++i) v[i] = m.v_px(p[i], x[i]);
}

// Makes four separate property calls for each state, all at the same (p, h), and like volumes
// reports no codes.
template <class F>
void slopes(std::size_t n, const double* p, const double* h, PhSlopes* out, Interpolation mode) {
    const Refrigerant<F> r;
    const InMode<F> m{r, bilinearIn(mode)};
    // The braces fill PhSlopes by position: density along p, density along h, then x along p and x
    // along h. A change in the order of its fields must be followed here.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = {m.drhodp_ph(p[i], h[i]), m.drhodh_ph(p[i], h[i]), m.dxdp_ph(p[i], h[i]),
                  m.dxdh_ph(p[i], h[i])};
}

// The forms without a set all read this constant, so they change fluid together.
constexpr TableSet kDefault = TableSet::TillnerRoth1993;

}  // namespace

// Each batch below runs on the set's fluid; the forms without a set run on
// the default set.

void pxRecordsIn(TableSet set, Along along, std::size_t n, const double* p, const double* x,
                 GenRefProperties* records, int* codes, Interpolation mode) {
    // The set is checked before inSet turns the run-time value into the type F.
    requireSet(set);
    // The operation is picked once for the batch, not per state. With Along::p, for example,
    // kGeneral<F>[along] gives computeGenDpValues_px, and all n states are run through that
    // pointer.
    inSet(set, [&]<class F>() { atStates<F>(kGeneral<F>[along], n, p, x, records, codes, mode); });
}

// Same path as pxRecordsIn with the saturation family. The choice by along works the same way, and
// each record holds either values or derivatives, never both.
void satPxRecordsIn(TableSet set, Along along, std::size_t n, const double* p, const double* x,
                    SatRefProperties* records, int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set,
          [&]<class F>() { atStates<F>(kSaturation<F>[along], n, p, x, records, codes, mode); });
}

void pipeRecordsIn(TableSet set, Along along, std::size_t n, const double* p, const double* x,
                   GenRefPropertiesPipev2* records, int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() { atStates<F>(kPipe<F>[along], n, p, x, records, codes, mode); });
}

void pipeSatRecordsIn(TableSet set, Along along, std::size_t n, const double* p, const double* x,
                      SatRefPropertiesPipe* records, int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() {
        atStates<F>(kPipeSaturation<F>[along], n, p, x, records, codes, mode);
    });
}

// Takes no along, because this record has a single operation and so no Family to choose from.
void pipePhRecordsIn(TableSet set, std::size_t n, const double* p, const double* x,
                     GenRefPropertiesPipeph* records, int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() {
        // The record type is named here, which fixes the exact member signature wanted, including
        // the trailing mode flag, when the address is taken.
        atStates<F, GenRefPropertiesPipeph>(&Refrigerant<F>::computeGenValuesPipePH_px, n, p, x,
                                            records, codes, mode);
    });
}

void pipePxRecordsIn(TableSet set, std::size_t n, const double* p, const double* x,
                     GenRefPropertiesPipepx* records, int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() {
        atStates<F, GenRefPropertiesPipepx>(&Refrigerant<F>::computeGenValuesPipePX_px, n, p, x,
                                            records, codes, mode);
    });
}

// The steps are arrays as well: entry i of dp and dx belongs to state i, so with n = 3 each of the
// four input arrays must hold three numbers.
void pipeChangesIn(TableSet set, std::size_t n, const double* p, const double* x,
                   const double* dp, const double* dx, GenRefPropertiesPipev2* records,
                   int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() {
        ofSteps<F, GenRefPropertiesPipev2>(&Refrigerant<F>::ComputeDFGenValuesPipev2_px, n, p, x,
                                           dp, dx, records, codes, mode);
    });
}

// The saturation counterpart of pipeChangesIn, with the same rule that dp and dx are read state by
// state.
void pipeSatChangesIn(TableSet set, std::size_t n, const double* p, const double* x,
                      const double* dp, const double* dx, SatRefPropertiesPipe* records,
                      int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() {
        ofSteps<F, SatRefPropertiesPipe>(&Refrigerant<F>::ComputeDFSatValuesPipe_px, n, p, x, dp,
                                         dx, records, codes, mode);
    });
}

// The caller provides room for n doubles in v; entry i answers (p[i], x[i]).
void pxVolumesIn(TableSet set, std::size_t n, const double* p, const double* x, double* v,
                 Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() { volumes<F>(n, p, x, v, mode); });
}

// The second input is h and not x, unlike the other batches here. Both are plain double arrays, so
// the compiler cannot tell them apart.
void phSlopesIn(TableSet set, std::size_t n, const double* p, const double* h,
                PhSlopes* slopes_out, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() { slopes<F>(n, p, h, slopes_out, mode); });
}

// This and the forms after it only add the default set and forward, so a change in behaviour
// belongs in the functions that take a set.
void pxRecords(Along along, std::size_t n, const double* p, const double* x,
               GenRefProperties* records, int* codes, Interpolation mode) {
    pxRecordsIn(kDefault, along, n, p, x, records, codes, mode);
}

void satPxRecords(Along along, std::size_t n, const double* p, const double* x,
                  SatRefProperties* records, int* codes, Interpolation mode) {
    satPxRecordsIn(kDefault, along, n, p, x, records, codes, mode);
}

void pipeRecords(Along along, std::size_t n, const double* p, const double* x,
                 GenRefPropertiesPipev2* records, int* codes, Interpolation mode) {
    pipeRecordsIn(kDefault, along, n, p, x, records, codes, mode);
}

void pipeSatRecords(Along along, std::size_t n, const double* p, const double* x,
                    SatRefPropertiesPipe* records, int* codes, Interpolation mode) {
    pipeSatRecordsIn(kDefault, along, n, p, x, records, codes, mode);
}

void pipePhRecords(std::size_t n, const double* p, const double* x,
                   GenRefPropertiesPipeph* records, int* codes, Interpolation mode) {
    pipePhRecordsIn(kDefault, n, p, x, records, codes, mode);
}

void pipePxRecords(std::size_t n, const double* p, const double* x,
                   GenRefPropertiesPipepx* records, int* codes, Interpolation mode) {
    pipePxRecordsIn(kDefault, n, p, x, records, codes, mode);
}

void pipeChanges(std::size_t n, const double* p, const double* x, const double* dp,
                 const double* dx, GenRefPropertiesPipev2* records, int* codes,
                 Interpolation mode) {
    pipeChangesIn(kDefault, n, p, x, dp, dx, records, codes, mode);
}

void pipeSatChanges(std::size_t n, const double* p, const double* x, const double* dp,
                    const double* dx, SatRefPropertiesPipe* records, int* codes,
                    Interpolation mode) {
    pipeSatChangesIn(kDefault, n, p, x, dp, dx, records, codes, mode);
}

void pxVolumes(std::size_t n, const double* p, const double* x, double* v, Interpolation mode) {
    pxVolumesIn(kDefault, n, p, x, v, mode);
}

void phSlopes(std::size_t n, const double* p, const double* h, PhSlopes* slopes_out,
              Interpolation mode) {
    phSlopesIn(kDefault, n, p, h, slopes_out, mode);
}

}  // namespace RefrigerantProperties::batch

// ---- C ----

namespace {

namespace rp = RefrigerantProperties;
namespace b = RefrigerantProperties::batch;

// The C records are the C++ records under other names.
template <class C, class Cxx>
constexpr bool kSameLayout = sizeof(C) == sizeof(Cxx) && alignof(C) == alignof(Cxx);
// The C functions hand the caller's array to the C++ batch through reinterpret_cast. Size and
// alignment must match, or every record after the first would be read and written at the wrong
// place.
static_assert(kSameLayout<r717_px_record, rp::GenRefProperties>);
static_assert(kSameLayout<r717_pipe_record, rp::GenRefPropertiesPipev2>);
static_assert(kSameLayout<r717_pipe_sat_record, rp::SatRefPropertiesPipe>);
static_assert(kSameLayout<r717_pipe_ph_record, rp::GenRefPropertiesPipeph>);
static_assert(kSameLayout<r717_pipe_px_record, rp::GenRefPropertiesPipepx>);
static_assert(kSameLayout<r717_ph_slope_record, b::PhSlopes>);
// Size and alignment say nothing about field order, so one field is pinned by its offset in this
// record and in the two below.
static_assert(offsetof(r717_px_record, dTglide) == offsetof(rp::GenRefProperties, dTglide));
static_assert(offsetof(r717_pipe_ph_record, drhodh) == offsetof(rp::GenRefPropertiesPipeph, drhodh));
static_assert(offsetof(r717_pipe_px_record, vx) == offsetof(rp::GenRefPropertiesPipepx, vx));
// familyBatch casts the C number straight to Along, so the two numberings have to be equal one by
// one.
static_assert(R717_VALUES == static_cast<int>(b::Along::values) &&
              R717_ALONG_P == static_cast<int>(b::Along::p) &&
              R717_ALONG_X == static_cast<int>(b::Along::x));

using namespace b::c_arguments;

// A range test, which holds only while R717_VALUES is the lowest of the three constants,
// R717_ALONG_X the highest and R717_ALONG_P the one number between them. A new kind of record
// would need this bound moved.
bool knownAlong(int along) { return along >= R717_VALUES && along <= R717_ALONG_X; }

constexpr int kDefaultSet = static_cast<int>(rp::TableSet::TillnerRoth1993);

// Every array is given, unless there are no states; the mode is one of two;
// the set is one the library holds (else the refusal is recorded).
template <class... Arrays>
bool usable(int set, std::size_t n, int interpolation, const Arrays*... arrays) {
    // The set is tested first, so its reason is recorded even when an array is null as well. It
    // also has to pass before setOf may cast it.
    if (const char* why = rp::tableSetRefusal(set)) {
        r717_capi::refuse(why);
        return false;
    }
    // The pack lets each batch pass just the arrays it has: three for volumes, six for steps. With
    // n == 0 null arrays pass, but the interpolation must still be one of the two modes.
    return arraysGiven(n, arrays...) && knownInterpolation(interpolation);
}

// A bare cast with no check, to be called only after usable has accepted the number.
rp::TableSet setOf(int set) { return static_cast<rp::TableSet>(set); }

// A C batch of a record family: the arguments checked, then the C++ batch on
// the same memory.
template <class Record, class CRecord, auto Batch>
int familyBatch(int set, int along, std::size_t n, const double* p, const double* x,
                CRecord* records, int* codes, int interpolation) {
    // Nothing has been written when this returns. The test of along matters because Family would
    // quietly answer an unknown number with the plain values.
    if (!usable(set, n, interpolation, p, x, records, codes) || !knownAlong(along))
        return kRejected;
    // Batch writes directly into the caller's records and codes. The outcome of single states goes
    // to codes, so the 0 below means that the arguments were accepted and the loop ran.
    Batch(setOf(set), static_cast<b::Along>(along), n, p, x, reinterpret_cast<Record*>(records),
          codes, modeOf(interpolation));
    return 0;
}

// The form for records without derivatives: familyBatch less the along argument and its check.
template <class Record, class CRecord, auto Batch>
int recordBatch(int set, std::size_t n, const double* p, const double* x, CRecord* records,
                int* codes, int interpolation) {
    if (!usable(set, n, interpolation, p, x, records, codes)) return kRejected;
    Batch(setOf(set), n, p, x, reinterpret_cast<Record*>(records), codes, modeOf(interpolation));
    return 0;
}

// The step arrays are tested for null together with the states, because ofSteps reads all four
// inputs for each state.
template <class Record, class CRecord, auto Batch>
int stepBatch(int set, std::size_t n, const double* p, const double* x, const double* dp,
              const double* dx, CRecord* records, int* codes, int interpolation) {
    if (!usable(set, n, interpolation, p, x, dp, dx, records, codes)) return kRejected;
    Batch(setOf(set), n, p, x, dp, dx, reinterpret_cast<Record*>(records), codes,
          modeOf(interpolation));
    return 0;
}

// The output is a plain double array, so no record cast is needed, and there is no codes array to
// check.
int volumesBatch(int set, size_t n, const double* p, const double* x, double* v,
                 int interpolation) {
    if (!usable(set, n, interpolation, p, x, v)) return kRejected;
    b::pxVolumesIn(setOf(set), n, p, x, v, modeOf(interpolation));
    return 0;
}

int slopesBatch(int set, size_t n, const double* p, const double* h, r717_ph_slope_record* slopes,
                int interpolation) {
    if (!usable(set, n, interpolation, p, h, slopes)) return kRejected;
    // Relies on the layout check of r717_ph_slope_record above; the four slopes land in the
    // caller's record in the order that slopes writes them.
    b::phSlopesIn(setOf(set), n, p, h, reinterpret_cast<b::PhSlopes*>(slopes),
                  modeOf(interpolation));
    return 0;
}

// Each of these constants is a pointer to one instantiation that ties a C++ record, its C twin and
// the batch that fills it. The default-set function and its _in form call the same pointer, so
// their checks cannot drift apart.
constexpr auto kPx = familyBatch<rp::GenRefProperties, r717_px_record, b::pxRecordsIn>;
// The layout of r717_sat_record is asserted in capi/batch.cpp, next to the other functions that
// use it.
constexpr auto kSatPx = familyBatch<rp::SatRefProperties, r717_sat_record, b::satPxRecordsIn>;
constexpr auto kPipe =
    familyBatch<rp::GenRefPropertiesPipev2, r717_pipe_record, b::pipeRecordsIn>;
constexpr auto kPipeSat =
    familyBatch<rp::SatRefPropertiesPipe, r717_pipe_sat_record, b::pipeSatRecordsIn>;
constexpr auto kPipePh =
    recordBatch<rp::GenRefPropertiesPipeph, r717_pipe_ph_record, b::pipePhRecordsIn>;
constexpr auto kPipePx =
    recordBatch<rp::GenRefPropertiesPipepx, r717_pipe_px_record, b::pipePxRecordsIn>;
// Uses the same record pair as kPipe, but here the record holds the result for a step (dp, dx)
// instead of values or a derivative at a point.
constexpr auto kChanges =
    stepBatch<rp::GenRefPropertiesPipev2, r717_pipe_record, b::pipeChangesIn>;
constexpr auto kSatChanges =
    stepBatch<rp::SatRefPropertiesPipe, r717_pipe_sat_record, b::pipeSatChangesIn>;

}  // namespace

// The forms without a set pass kDefaultSet through the same checks as a caller's number, so they
// fail only on the remaining arguments.
int r717_px_records(int along, size_t n, const double* p, const double* x,
                    r717_px_record* records, int* codes, int interpolation) {
    return kPx(kDefaultSet, along, n, p, x, records, codes, interpolation);
}

int r717_sat_px_records(int along, size_t n, const double* p, const double* x,
                        r717_sat_record* records, int* codes, int interpolation) {
    return kSatPx(kDefaultSet, along, n, p, x, records, codes, interpolation);
}

int r717_pipe_records(int along, size_t n, const double* p, const double* x,
                      r717_pipe_record* records, int* codes, int interpolation) {
    return kPipe(kDefaultSet, along, n, p, x, records, codes, interpolation);
}

int r717_pipe_sat_records(int along, size_t n, const double* p, const double* x,
                          r717_pipe_sat_record* records, int* codes, int interpolation) {
    return kPipeSat(kDefaultSet, along, n, p, x, records, codes, interpolation);
}

int r717_pipe_ph_records(size_t n, const double* p, const double* x, r717_pipe_ph_record* records,
                         int* codes, int interpolation) {
    return kPipePh(kDefaultSet, n, p, x, records, codes, interpolation);
}

int r717_pipe_px_records(size_t n, const double* p, const double* x, r717_pipe_px_record* records,
                         int* codes, int interpolation) {
    return kPipePx(kDefaultSet, n, p, x, records, codes, interpolation);
}

// Order matters at the call: the state arrays p and x come first, then the steps dp and dx, and
// all four have the same type.
int r717_pipe_changes(size_t n, const double* p, const double* x, const double* dp,
                      const double* dx, r717_pipe_record* records, int* codes,
                      int interpolation) {
    return kChanges(kDefaultSet, n, p, x, dp, dx, records, codes, interpolation);
}

int r717_pipe_sat_changes(size_t n, const double* p, const double* x, const double* dp,
                          const double* dx, r717_pipe_sat_record* records, int* codes,
                          int interpolation) {
    return kSatChanges(kDefaultSet, n, p, x, dp, dx, records, codes, interpolation);
}

// Without codes, the return value reports only whether the arguments were accepted.
int r717_px_volumes(size_t n, const double* p, const double* x, double* v, int interpolation) {
    return volumesBatch(kDefaultSet, n, p, x, v, interpolation);
}

int r717_ph_slopes(size_t n, const double* p, const double* h, r717_ph_slope_record* slopes,
                   int interpolation) {
    return slopesBatch(kDefaultSet, n, p, h, slopes, interpolation);
}

// The set comes before along and both are int, so swapping them compiles; the two range checks
// catch it only when a number falls outside its range.
int r717_px_records_in(int table_set, int along, size_t n, const double* p, const double* x,
                       r717_px_record* records, int* codes, int interpolation) {
    return kPx(table_set, along, n, p, x, records, codes, interpolation);
}

int r717_sat_px_records_in(int table_set, int along, size_t n, const double* p, const double* x,
                           r717_sat_record* records, int* codes, int interpolation) {
    return kSatPx(table_set, along, n, p, x, records, codes, interpolation);
}

int r717_pipe_records_in(int table_set, int along, size_t n, const double* p, const double* x,
                         r717_pipe_record* records, int* codes, int interpolation) {
    return kPipe(table_set, along, n, p, x, records, codes, interpolation);
}

int r717_pipe_sat_records_in(int table_set, int along, size_t n, const double* p,
                             const double* x, r717_pipe_sat_record* records, int* codes,
                             int interpolation) {
    return kPipeSat(table_set, along, n, p, x, records, codes, interpolation);
}

// There is no along here or in the next function, so the number of states follows the set
// directly.
int r717_pipe_ph_records_in(int table_set, size_t n, const double* p, const double* x,
                            r717_pipe_ph_record* records, int* codes, int interpolation) {
    return kPipePh(table_set, n, p, x, records, codes, interpolation);
}

int r717_pipe_px_records_in(int table_set, size_t n, const double* p, const double* x,
                            r717_pipe_px_record* records, int* codes, int interpolation) {
    return kPipePx(table_set, n, p, x, records, codes, interpolation);
}

// The caller's set number reaches usable unchanged; a refused one returns kRejected before any
// step is read.
int r717_pipe_changes_in(int table_set, size_t n, const double* p, const double* x,
                         const double* dp, const double* dx, r717_pipe_record* records,
                         int* codes, int interpolation) {
    return kChanges(table_set, n, p, x, dp, dx, records, codes, interpolation);
}

int r717_pipe_sat_changes_in(int table_set, size_t n, const double* p, const double* x,
                             const double* dp, const double* dx, r717_pipe_sat_record* records,
                             int* codes, int interpolation) {
    return kSatChanges(table_set, n, p, x, dp, dx, records, codes, interpolation);
}

int r717_px_volumes_in(int table_set, size_t n, const double* p, const double* x, double* v,
                       int interpolation) {
    return volumesBatch(table_set, n, p, x, v, interpolation);
}

// The slopes are taken at (p, h), and the caller provides one r717_ph_slope_record per state.
int r717_ph_slopes_in(int table_set, size_t n, const double* p, const double* h,
                      r717_ph_slope_record* slopes, int interpolation) {
    return slopesBatch(table_set, n, p, h, slopes, interpolation);
}
