// Saturation at temperatures or pressures, in C++ and C: each input is first
// placed against the tables' saturation line, and only an input on it is
// looked up, so that no entry carries the state of another temperature.
#include <r717/batch.hpp>
#include <r717/error_codes.hpp>
#include <r717/r717.h>

#include <cmath>
#include <cstddef>
#include <limits>

#include "capi/batch_arguments.hpp"
#include "capi/batch_modes.hpp"
#include "capi/refusal.hpp"
#include "solvers/robust_search.hpp"

namespace RefrigerantProperties::batch {
namespace {

namespace range = ErrorFlagNum::outRange;
using robust::kBandMiddle;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kNotANumber = ErrorFlagNum::NonConvergence::noSolution;

// The saturation temperature at p on the line (PLSAT <= p <= PSEUDO): in the
// middle of the two-phase band T equals Ts and depends on p alone.
template <class F>
double saturationTemperature(double p, bool bilinear) {
    return robust::valueOf<F>(robust::Quantity::Ts, p, kBandMiddle, bilinear);
}

// Where an input lies against the line: 0 on it, else its range code.
template <class F>
int temperatureCode(double T, bool bilinear) {
    if (std::isnan(T)) return kNotANumber;
    if (T > saturationTemperature<F>(F::PSEUDO, bilinear)) return range::outUpper::Tsout;
    if (T < kTriplePointTemperature) return range::outLower::Ttriple;
    if (T < saturationTemperature<F>(F::PLSAT, bilinear)) return range::outLower::pout;
    return 0;
}

template <class F>
int pressureCode(double p) {
    if (std::isnan(p)) return kNotANumber;
    if (p > F::PSEUDO) return range::outUpper::pout;
    if (p < F::PLSAT) return range::outLower::pout;
    return 0;
}

constexpr SaturationRecord kNoRecord = {
    kNaN, kNaN, {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN,
                 kNaN, kNaN}};

// The record at (T, p) on the line, with the saturation lookup's own code.
template <class F>
SaturationRecord onLine(double T, double p, int& code, bool bilinear) {
    SaturationRecord out{T, p, {}};
    const Refrigerant<F> r;
    constexpr double kAnyQuality = 0.0;  // the saturation record depends on p alone
    r.computeSatValues_px(p, kAnyQuality, &out.sat, code, bilinear);
    return code == 0 ? out : kNoRecord;
}

// The pressure on the line whose saturation temperature is T (on the line).
// The search brackets T between the ends at exp(ln PLSAT) and
// exp(ln PSEUDO), which may round one unit inside the ends: a T between
// those and the ends themselves is the end's own pressure.
template <class F>
double pressureOnLine(double T, bool bilinear) {
    const double p = robust::saturationPressure<F>(T, bilinear);
    if (std::isfinite(p)) return std::fmin(std::fmax(p, F::PLSAT), F::PSEUDO);
    const double low = saturationTemperature<F>(F::PLSAT, bilinear);
    const double top = saturationTemperature<F>(F::PSEUDO, bilinear);
    return T - low < top - T ? F::PLSAT : F::PSEUDO;
}

template <class F>
SaturationRecord atTemperature(double T, int& code, bool bilinear) {
    code = temperatureCode<F>(T, bilinear);
    if (code != 0) return kNoRecord;
    return onLine<F>(T, pressureOnLine<F>(T, bilinear), code, bilinear);
}

template <class F>
SaturationRecord atPressure(double p, int& code, bool bilinear) {
    code = pressureCode<F>(p);
    if (code != 0) return kNoRecord;
    return onLine<F>(saturationTemperature<F>(p, bilinear), p, code, bilinear);
}

template <SaturationRecord (*State)(double, int&, bool)>
void eachInput(std::size_t n, const double* in, SaturationRecord* records, int* codes,
               Interpolation mode) {
    const bool bilinear = mode == Interpolation::bilinear;
    for (std::size_t i = 0; i < n; ++i) {
        int code = 0;
        records[i] = State(in[i], code, bilinear);
        codes[i] = code;
    }
}

}  // namespace

void saturationAtTIn(TableSet set, std::size_t n, const double* T, SaturationRecord* records,
                     int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() { eachInput<&atTemperature<F>>(n, T, records, codes, mode); });
}

void saturationAtPIn(TableSet set, std::size_t n, const double* p, SaturationRecord* records,
                     int* codes, Interpolation mode) {
    requireSet(set);
    inSet(set, [&]<class F>() { eachInput<&atPressure<F>>(n, p, records, codes, mode); });
}

void saturationAtT(std::size_t n, const double* T, SaturationRecord* records, int* codes,
                   Interpolation mode) {
    saturationAtTIn(TableSet::TillnerRoth1993, n, T, records, codes, mode);
}

void saturationAtP(std::size_t n, const double* p, SaturationRecord* records, int* codes,
                   Interpolation mode) {
    saturationAtPIn(TableSet::TillnerRoth1993, n, p, records, codes, mode);
}

}  // namespace RefrigerantProperties::batch

// ---- C ----

namespace {

namespace b = RefrigerantProperties::batch;

// The C record is the C++ record under another name.
static_assert(sizeof(r717_saturation_record) == sizeof(b::SaturationRecord));
static_assert(offsetof(r717_saturation_record, vsl) == offsetof(b::SaturationRecord, sat));
static_assert(offsetof(r717_saturation_record, csv) ==
              offsetof(b::SaturationRecord, sat) +
                  offsetof(RefrigerantProperties::SatRefProperties, csv));

using namespace b::c_arguments;

constexpr int kDefaultSet = static_cast<int>(RefrigerantProperties::TableSet::TillnerRoth1993);

template <auto Batch>
int checkedSaturation(int set, size_t n, const double* in, r717_saturation_record* records,
                      int* codes, int interpolation) {
    if (const char* why = RefrigerantProperties::tableSetRefusal(set)) {
        r717_capi::refuse(why);
        return kRejected;
    }
    if (!arraysGiven(n, in, records, codes) || !knownInterpolation(interpolation))
        return kRejected;
    Batch(static_cast<RefrigerantProperties::TableSet>(set), n, in,
          reinterpret_cast<b::SaturationRecord*>(records), codes, modeOf(interpolation));
    return 0;
}

}  // namespace

int r717_saturation_at_T(size_t n, const double* T, r717_saturation_record* records, int* codes,
                         int interpolation) {
    return checkedSaturation<b::saturationAtTIn>(kDefaultSet, n, T, records, codes,
                                                 interpolation);
}

int r717_saturation_at_p(size_t n, const double* p, r717_saturation_record* records, int* codes,
                         int interpolation) {
    return checkedSaturation<b::saturationAtPIn>(kDefaultSet, n, p, records, codes,
                                                 interpolation);
}

int r717_saturation_at_T_in(int table_set, size_t n, const double* T,
                            r717_saturation_record* records, int* codes, int interpolation) {
    return checkedSaturation<b::saturationAtTIn>(table_set, n, T, records, codes, interpolation);
}

int r717_saturation_at_p_in(int table_set, size_t n, const double* p,
                            r717_saturation_record* records, int* codes, int interpolation) {
    return checkedSaturation<b::saturationAtPIn>(table_set, n, p, records, codes, interpolation);
}
