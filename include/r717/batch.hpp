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

// The inputs of a state: (p, x), then the 26 input pairs in interface order.
// Each names its two inputs in order (a, b); units Pa, K, J/kg, m3/kg,
// J/(kg K), x dimensionless, dTsh (superheat T - Ts) in K.
enum class Pair : int {
    px,
    ph, pT, TTs, Th, Tx, Tsx, hx, vx, dTshx, sx, TdTsh, Ts, hs,
    hdTsh, sdTsh, Tv, pv, pdTsh, ps, Tsh, Tsv, TsdTsh, Tss, vdTsh, vs, hv,
};
inline constexpr int kPairCount = 27;

// The pairs' names, in the order of Pair.
inline constexpr const char* kPairNames[kPairCount] = {
    "px",
    "ph", "pT", "TTs", "Th", "Tx", "Tsx", "hx", "vx", "dTshx", "sx", "TdTsh", "Ts", "hs",
    "hdTsh", "sdTsh", "Tv", "pv", "pdTsh", "ps", "Tsh", "Tsv", "TsdTsh", "Tss", "vdTsh", "vs", "hv",
};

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

}  // namespace RefrigerantProperties::batch
