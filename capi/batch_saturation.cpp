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
#include "solvers/robust_search.hpp"

namespace RefrigerantProperties::batch {
namespace {

namespace range = ErrorFlagNum::outRange;
using robust::kBandMiddle;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kNotANumber = ErrorFlagNum::NonConvergence::noSolution;

// The saturation temperature at p on the line (PLSAT <= p <= PSEUDO): in the
// middle of the two-phase band T equals Ts and depends on p alone.
double saturationTemperature(double p, bool bilinear) {
    return robust::valueOf<R717>(robust::Quantity::Ts, p, kBandMiddle, bilinear);
}

// Where an input lies against the line: 0 on it, else its range code.
int temperatureCode(double T, bool bilinear) {
    if (std::isnan(T)) return kNotANumber;
    if (T > saturationTemperature(R717::PSEUDO, bilinear)) return range::outUpper::Tsout;
    if (T < kTriplePointTemperature) return range::outLower::Ttriple;
    if (T < saturationTemperature(R717::PLSAT, bilinear)) return range::outLower::pout;
    return 0;
}

int pressureCode(double p) {
    if (std::isnan(p)) return kNotANumber;
    if (p > R717::PSEUDO) return range::outUpper::pout;
    if (p < R717::PLSAT) return range::outLower::pout;
    return 0;
}

constexpr SaturationRecord kNoRecord = {
    kNaN, kNaN, {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN,
                 kNaN, kNaN}};

// The record at (T, p) on the line, with the saturation lookup's own code.
SaturationRecord onLine(double T, double p, int& code, bool bilinear) {
    SaturationRecord out{T, p, {}};
    const Fluid r;
    constexpr double kAnyQuality = 0.0;  // the saturation record depends on p alone
    r.computeSatValues_px(p, kAnyQuality, &out.sat, code, bilinear);
    return code == 0 ? out : kNoRecord;
}

// The pressure on the line whose saturation temperature is T (on the line).
// The search brackets T between the ends at exp(ln PLSAT) and
// exp(ln PSEUDO), which may round one unit inside the ends: a T between
// those and the ends themselves is the end's own pressure.
double pressureOnLine(double T, bool bilinear) {
    const double p = robust::saturationPressure<R717>(T, bilinear);
    if (std::isfinite(p)) return std::fmin(std::fmax(p, R717::PLSAT), R717::PSEUDO);
    const double low = saturationTemperature(R717::PLSAT, bilinear);
    const double top = saturationTemperature(R717::PSEUDO, bilinear);
    return T - low < top - T ? R717::PLSAT : R717::PSEUDO;
}

SaturationRecord atTemperature(double T, int& code, bool bilinear) {
    code = temperatureCode(T, bilinear);
    if (code != 0) return kNoRecord;
    return onLine(T, pressureOnLine(T, bilinear), code, bilinear);
}

SaturationRecord atPressure(double p, int& code, bool bilinear) {
    code = pressureCode(p);
    if (code != 0) return kNoRecord;
    return onLine(saturationTemperature(p, bilinear), p, code, bilinear);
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

void saturationAtT(std::size_t n, const double* T, SaturationRecord* records, int* codes,
                   Interpolation mode) {
    eachInput<&atTemperature>(n, T, records, codes, mode);
}

void saturationAtP(std::size_t n, const double* p, SaturationRecord* records, int* codes,
                   Interpolation mode) {
    eachInput<&atPressure>(n, p, records, codes, mode);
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

template <auto Batch>
int checkedSaturation(size_t n, const double* in, r717_saturation_record* records, int* codes,
                      int interpolation) {
    if (!arraysGiven(n, in, records, codes) || !knownInterpolation(interpolation))
        return kRejected;
    Batch(n, in, reinterpret_cast<b::SaturationRecord*>(records), codes, modeOf(interpolation));
    return 0;
}

}  // namespace

int r717_saturation_at_T(size_t n, const double* T, r717_saturation_record* records, int* codes,
                         int interpolation) {
    return checkedSaturation<b::saturationAtT>(n, T, records, codes, interpolation);
}

int r717_saturation_at_p(size_t n, const double* p, r717_saturation_record* records, int* codes,
                         int interpolation) {
    return checkedSaturation<b::saturationAtP>(n, p, records, codes, interpolation);
}
