// Batch evaluation: n states from two input arrays into an array of records
// and an array of codes, in one call. The interpolation method is an argument
// of each call, so Use_bilinear is never read; a batch call holds no state
// and may run in any number of threads at once. Each record and code equals,
// bit for bit, what the single call of the same state gives while
// Use_bilinear selects the same method.
#pragma once

#include <cstddef>
#include <span>

#include <r717/export.h>
#include <r717/records.hpp>
#include <r717/table_set.hpp>

namespace RefrigerantProperties::batch {

enum class Interpolation : int { bilinear = 0, bicubic = 1 };

// The inputs of a state: (p, x), then the input pairs in interface order.
// Each names its two inputs in order (a, b); units Pa, K, J/kg, m3/kg,
// J/(kg K), x dimensionless, dTsh (superheat T - Ts) in K.
// BEGIN generated [pairs] by tools/surface/generate.py from tools/surface/manifest.py
enum class Pair : int {
    px,
    ph, pT, TTs, Th, Tx, Tsx, hx, vx, dTshx, sx, TdTsh, Ts, hs, hdTsh, sdTsh, Tv, pv, pdTsh, ps,
    Tsh, Tsv, TsdTsh, Tss, vdTsh, vs, hv,
};
inline constexpr int kPairCount = 27;

// The pairs' names, in the order of Pair.
inline constexpr const char* kPairNames[kPairCount] = {
    "px",
    "ph", "pT", "TTs", "Th", "Tx", "Tsx", "hx", "vx", "dTshx", "sx", "TdTsh", "Ts", "hs", "hdTsh",
    "sdTsh", "Tv", "pv", "pdTsh", "ps", "Tsh", "Tsv", "TsdTsh", "Tss", "vdTsh", "vs", "hv",
};
// END generated [pairs]

// The general record (state and properties) of each (a[i], b[i]): for px
// the record of computeGenValues_px with p and x in front, otherwise
// computeGenValues_<pair>. codes[i] is the call's error code (started at 0).
R717_API void genValues(Pair pair, std::size_t n, const double* a, const double* b,
               GenRefPropertiesAll* records, int* codes, Interpolation mode);

// The saturation record of each state: computeSatValues_px or
// computeSatValues_<pair>.
R717_API void satValues(Pair pair, std::size_t n, const double* a, const double* b,
               SatRefProperties* records, int* codes, Interpolation mode);

// The same on the tables of the given set (the two above use the default
// set). Throws std::invalid_argument for a set the library does not hold.
R717_API void genValuesIn(TableSet set, Pair pair, std::size_t n, const double* a, const double* b,
                          GenRefPropertiesAll* records, int* codes, Interpolation mode);
R717_API void satValuesIn(TableSet set, Pair pair, std::size_t n, const double* a, const double* b,
                          SatRefProperties* records, int* codes, Interpolation mode);

// The meaning of an error code ("unknown code" for a code the library never
// reports).
R717_API const char* errorMessage(int code);

// Every code the library reports, 0 first.
R717_API std::span<const int> errorCodes();

// ---- Records at states (p[i], x[i]): values, derivatives, pipe records ----
// Each record and code equals, bit for bit, the single call of the named
// RefrigerantInterface operation at the same state (record zeroed and code
// 0 before it) while Use_bilinear selects the same method. Derivatives are
// per Pa along p (x held) and per unit of x along x (p held); their v fields
// hold the derivative of the specific volume.

// Which record of a family: the values, or their derivatives along p or x.
enum class Along : int { values = 0, p = 1, x = 2 };

// computeGenValues_px, computeGenDpValues_px, computeGenDxValues_px.
R717_API void pxRecords(Along along, std::size_t n, const double* p, const double* x,
               GenRefProperties* records, int* codes, Interpolation mode);
// computeSatValues_px, computeSatDpValues_px, computeSatDxValues_px.
R717_API void satPxRecords(Along along, std::size_t n, const double* p, const double* x,
               SatRefProperties* records, int* codes, Interpolation mode);
// computeGenValuesPipev2_px, computeDpGenValuesPipev2_px,
// computeDxGenValuesPipev2_px (the derivative forms set the code 1: they make
// no range check).
R717_API void pipeRecords(Along along, std::size_t n, const double* p, const double* x,
               GenRefPropertiesPipev2* records, int* codes, Interpolation mode);
// computeSatValuesPipe_px, computeDpSatValuesPipe_px, computeDxSatValuesPipe_px.
R717_API void pipeSatRecords(Along along, std::size_t n, const double* p, const double* x,
               SatRefPropertiesPipe* records, int* codes, Interpolation mode);
// computeGenValuesPipePH_px: with drhodp (kg/(m3 Pa), h held) and drhodh
// (kg2/(m3 J), p held).
R717_API void pipePhRecords(std::size_t n, const double* p, const double* x,
               GenRefPropertiesPipeph* records, int* codes, Interpolation mode);
// computeGenValuesPipePX_px: with hp, hx, vp, vx, the slopes of h and v.
R717_API void pipePxRecords(std::size_t n, const double* p, const double* x,
               GenRefPropertiesPipepx* records, int* codes, Interpolation mode);
// ComputeDFGenValuesPipev2_px and ComputeDFSatValuesPipe_px: the first-order
// changes for the steps (dp[i] Pa, dx[i]) (general code 1, saturation 0: no
// range check).
R717_API void pipeChanges(std::size_t n, const double* p, const double* x, const double* dp,
               const double* dx, GenRefPropertiesPipev2* records, int* codes,
               Interpolation mode);
R717_API void pipeSatChanges(std::size_t n, const double* p, const double* x, const double* dp,
               const double* dx, SatRefPropertiesPipe* records, int* codes,
               Interpolation mode);

// v_px at each state (m3/kg): the specific volume the plain C derivative
// records divide by, -dv / (v * v), for their density derivative.
R717_API void pxVolumes(std::size_t n, const double* p, const double* x, double* v,
               Interpolation mode);

// The slopes at (p, h) of the single-value operations drhodp_ph
// (kg/(m3 Pa)), drhodh_ph (kg2/(m3 J)), dxdp_ph (1/Pa) and dxdh_ph (kg/J).
struct PhSlopes {
    double drhodp, drhodh, dxdp, dxdh;
};
R717_API void phSlopes(std::size_t n, const double* p, const double* h, PhSlopes* slopes,
               Interpolation mode);

// ---- Saturation at temperatures or pressures ----
//
// The saturation line of the tables runs from their lowest row, PLSAT
// (Ts about 225.75 K), to their top, PSEUDO (Ts about 399.78 K), short of the
// critical point. Inside it an entry is the saturated state with code 0;
// outside it, or for an input that is not a number, its code says why and
// every field of its record is NaN:
//   temperature above the top 304, pressure above PSEUDO 302;
//   temperature between the triple point and the lowest row, or pressure
//   below PLSAT, -302; temperature below the triple point -305;
//   an input that is not a number 407.
// Unlike computeSatValues_px, which answers any pressure above PSEUDO with
// the record at PSEUDO, these never give one state's values for another.

// The saturation temperature (K) and pressure (Pa), then the saturation
// record there.
struct SaturationRecord {
    double T, p;
    SatRefProperties sat;
};

// The triple-point temperature of ammonia, K: no liquid exists below it.
inline constexpr double kTriplePointTemperature = 195.495;

// The saturated states at the temperatures T[i], K.
R717_API void saturationAtT(std::size_t n, const double* T, SaturationRecord* records,
                            int* codes, Interpolation mode);

// The saturated states at the pressures p[i], Pa.
R717_API void saturationAtP(std::size_t n, const double* p, SaturationRecord* records,
                            int* codes, Interpolation mode);

// ---- The batches above on the tables of a given set ----

/// @name Batches on a given table set
/// Each equals the batch of the same name without `In` (which runs on the
/// default set, TableSet::TillnerRoth1993), bit for bit, when given that
/// set, and runs on the tables of @p set otherwise.
/// @throws std::invalid_argument for a set the library does not hold
/// (nothing is written).
/// @{

/// pxRecords on the set's tables.
/// @param set the table set
/// @param along the values, or their derivatives along p (per Pa) or x
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param records n records out
/// @param codes n error codes out
/// @param mode the interpolation method
R717_API void pxRecordsIn(TableSet set, Along along, std::size_t n, const double* p,
                          const double* x, GenRefProperties* records, int* codes,
                          Interpolation mode);
/// satPxRecords on the set's tables.
/// @param set the table set
/// @param along the values, or their derivatives along p (per Pa) or x
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param records n records out
/// @param codes n error codes out
/// @param mode the interpolation method
R717_API void satPxRecordsIn(TableSet set, Along along, std::size_t n, const double* p,
                             const double* x, SatRefProperties* records, int* codes,
                             Interpolation mode);
/// pipeRecords on the set's tables.
/// @param set the table set
/// @param along the values, or their derivatives along p (per Pa) or x
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param records n records out (densities in kg/m3)
/// @param codes n error codes out
/// @param mode the interpolation method
R717_API void pipeRecordsIn(TableSet set, Along along, std::size_t n, const double* p,
                            const double* x, GenRefPropertiesPipev2* records, int* codes,
                            Interpolation mode);
/// pipeSatRecords on the set's tables.
/// @param set the table set
/// @param along the values, or their derivatives along p (per Pa) or x
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param records n records out (densities in kg/m3)
/// @param codes n error codes out
/// @param mode the interpolation method
R717_API void pipeSatRecordsIn(TableSet set, Along along, std::size_t n, const double* p,
                               const double* x, SatRefPropertiesPipe* records, int* codes,
                               Interpolation mode);
/// pipePhRecords on the set's tables.
/// @param set the table set
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param records n records out
/// @param codes n error codes out
/// @param mode the interpolation method
R717_API void pipePhRecordsIn(TableSet set, std::size_t n, const double* p, const double* x,
                              GenRefPropertiesPipeph* records, int* codes, Interpolation mode);
/// pipePxRecords on the set's tables.
/// @param set the table set
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param records n records out
/// @param codes n error codes out
/// @param mode the interpolation method
R717_API void pipePxRecordsIn(TableSet set, std::size_t n, const double* p, const double* x,
                              GenRefPropertiesPipepx* records, int* codes, Interpolation mode);
/// pipeChanges on the set's tables.
/// @param set the table set
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param dp pressure steps, Pa (n values)
/// @param dx quality steps (n values)
/// @param records n records of changes out
/// @param codes n codes out (1: no range check)
/// @param mode the interpolation method
R717_API void pipeChangesIn(TableSet set, std::size_t n, const double* p, const double* x,
                            const double* dp, const double* dx, GenRefPropertiesPipev2* records,
                            int* codes, Interpolation mode);
/// pipeSatChanges on the set's tables.
/// @param set the table set
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param dp pressure steps, Pa (n values)
/// @param dx quality steps (n values)
/// @param records n records of changes out
/// @param codes n codes out (0: no range check)
/// @param mode the interpolation method
R717_API void pipeSatChangesIn(TableSet set, std::size_t n, const double* p, const double* x,
                               const double* dp, const double* dx, SatRefPropertiesPipe* records,
                               int* codes, Interpolation mode);
/// pxVolumes on the set's tables.
/// @param set the table set
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param x generalised qualities (n values)
/// @param v n specific volumes out, m3/kg
/// @param mode the interpolation method
R717_API void pxVolumesIn(TableSet set, std::size_t n, const double* p, const double* x,
                          double* v, Interpolation mode);
/// phSlopes on the set's tables.
/// @param set the table set
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param h specific enthalpies, J/kg (n values)
/// @param slopes n slope records out
/// @param mode the interpolation method
R717_API void phSlopesIn(TableSet set, std::size_t n, const double* p, const double* h,
                         PhSlopes* slopes, Interpolation mode);
/// saturationAtT on the set's tables: its saturation line, from its lowest
/// row to its own PSEUDO, with the same range codes.
/// @param set the table set
/// @param n number of states
/// @param T temperatures, K (n values)
/// @param records n records out (NaN off the line)
/// @param codes n codes out
/// @param mode the interpolation method
R717_API void saturationAtTIn(TableSet set, std::size_t n, const double* T,
                              SaturationRecord* records, int* codes, Interpolation mode);
/// saturationAtP on the set's tables.
/// @param set the table set
/// @param n number of states
/// @param p pressures, Pa (n values)
/// @param records n records out (NaN off the line)
/// @param codes n codes out
/// @param mode the interpolation method
R717_API void saturationAtPIn(TableSet set, std::size_t n, const double* p,
                              SaturationRecord* records, int* codes, Interpolation mode);
/// @}

}  // namespace RefrigerantProperties::batch
