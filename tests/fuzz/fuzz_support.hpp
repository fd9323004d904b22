// Shared pieces of the fuzz targets: turning fuzzer bytes into inputs that
// reach every region (states on the grid, edges, non-finite values, any bit
// pattern), and the checks of the invariants.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

namespace r717_fuzz {

// Values every input should meet now and then: zeros, non-finite values,
// extremes and the edges of the grid.
inline constexpr double kSpecial[] = {
    0.0,          -0.0,     std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),          std::numeric_limits<double>::quiet_NaN(),
    1e300,        -1e300,   4.9e-324,
    47520.0,      11e6,     10265252.9513394,
    1.0,          0.5,      -3.0,
    4.5,          273.15,   1e-6};

struct Range {
    double lo, hi;
};

// The ranges of the quantities that the functions take: quality, pressure,
// temperature, enthalpy, specific volume, entropy, superheat.
inline constexpr Range kRanges[] = {{-4.0, 5.0},      {3e4, 1.2e7},     {200.0, 500.0},
                                    {-3e5, 2.5e6},    {1e-3, 3.0},      {-2e3, 1e4},
                                    {-60.0, 120.0}};

// One input: a value from a typical range, a special value or raw bits.
inline double consumeInput(FuzzedDataProvider& in) {
    const unsigned kind = in.ConsumeIntegralInRange<unsigned>(0, 9);
    if (kind < std::size(kRanges)) {
        const Range r = kRanges[kind];
        return r.lo + (r.hi - r.lo) * in.ConsumeProbability<double>();
    }
    if (kind == 7) return kSpecial[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kSpecial) - 1)];
    return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
}

inline bool sameBits(const void* a, const void* b, std::size_t n) {
    return std::memcmp(a, b, n) == 0;
}

// The inputs of the call under test, printed when an invariant breaks.
struct Inputs {
    const double* values = nullptr;
    std::size_t count = 0;
    bool bilinear = true;
};
inline Inputs current;

// Stops the run with a message that names the call; libFuzzer then writes
// the input that led here and prints how to run it again.
[[noreturn]] inline void fail(const char* what, const char* name) {
    std::fprintf(stderr, "invariant broken: %s in %s(", what, name);
    for (std::size_t i = 0; i < current.count; ++i)
        std::fprintf(stderr, "%s%.17g", i == 0 ? "" : ", ", current.values[i]);
    std::fprintf(stderr, "), %s\n", current.bilinear ? "bilinear" : "bicubic");
    std::abort();
}

// The saturation pipe change records leave the error code as the caller set
// it: their code tells nothing about the values.
constexpr std::string_view kCodeLeftAlone[] = {
    "computeDpSatValuesPipe_px", "computeDxSatValuesPipe_px", "ComputeDFSatValuesPipe_px"};

inline bool leavesCodeAlone(std::string_view name) {
    for (std::string_view n : kCodeLeftAlone)
        if (n == name) return true;
    return false;
}

inline void require(bool holds, const char* what, const char* name) {
    if (!holds) fail(what, name);
}

inline bool allFinite(const double* d, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(d[i])) return false;
    return true;
}

}  // namespace r717_fuzz
