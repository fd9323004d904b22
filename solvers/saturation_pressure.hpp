// The pressure of a saturation temperature without iterating over the
// range: the saturation line is the rows 0 .. N_SUB_LOW of the general grid
// (up to PSEUDO), on which the temperature of the two-phase band equals the
// saturation temperature and rises with the row. A table of the rows by
// temperature, built once on first use, names the row pair that holds a
// temperature; between two rows the bilinear band temperature is linear in
// p, so its inverse there is exact. In bicubic mode a few secant steps on
// the bicubic band temperature start from that root.
//
// Also kept here, once per mode: the ends of the saturation line as the
// solvers read them (T and Ts at PSEUDO, T at PLGEN), and the highest band
// temperature for which the (T, x) searches' test at PSEUDO cannot apply.
#pragma once

#include <cmath>
#include <limits>

#include "grid/grid.hpp"
#include "grid/range_checks.hpp"
#include "solvers/iteration_tolerances.hpp"

namespace RefrigerantProperties::saturation {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Qualities of the band's ends, and the liquid quality below which the
// (T, x) searches' test at PSEUDO (x within 0.001 of x_pT(PSEUDO, T)) can
// never reach a band quality: a margin beyond that 0.001.
inline constexpr double kBubbleQuality = 0.0;
inline constexpr double kDewQuality = 1.0;
inline constexpr double kPseudoTestQuality = -0.002;

// Bicubic refinement: secant steps on the band temperature.
inline constexpr int kBicubicPasses = 8;
inline constexpr double kBicubicTolerance = 1e-9;  // K
inline constexpr double kEndRounding = 1e-12;       // relative
inline constexpr double kTopRounding = 1e-9;        // K, far above a record's rounding

// The saturation line's ends and the fast path's upper limit in one mode.
struct LineEnds {
    double dewTopT;        // T_px(PSEUDO, 1): the (T, Ts) solver's top
    double dewTopTs;       // Ts_px(PSEUDO, 1)
    double bubbleTopTs;    // Ts_px(PSEUDO, 0)
    double bubbleBottomT;  // T_px(PLGEN, 0): the lowest saturation temperature
    double fastLimit;      // band temperatures below this are answered directly
    double topT, topTs;    // dewTopT, dewTopTs, or the top row's node if higher
};

template <class F>
class SaturationLine {
public:
    static constexpr int kTopRow = F::N_SUB_LOW;  // the row at PSEUDO
    static constexpr int kBins = 4096;
    static constexpr int kBubbleColumn = grid::normalColumnOfHundredths<F>(0.0);
    static constexpr int kDewColumn = grid::normalColumnOfHundredths<F>(grid::kHundred);

    SaturationLine() {
        usable_ = true;
        for (int r = 0; r <= kTopRow; ++r) {
            T_[r] = F::GEN[r][kBubbleColumn][genIndex::T];
            P_[r] = F::GEN[r][kBubbleColumn][genIndex::p];
            // Every band node of the row has the row's saturation temperature.
            for (int c = kBubbleColumn; c <= kDewColumn; ++c)
                usable_ = usable_ && F::GEN[r][c][genIndex::T] == F::GEN[r][c][genIndex::Ts] &&
                          F::GEN[r][c][genIndex::T] == F::GEN[r][kBubbleColumn][genIndex::T];
            if (r > 0) usable_ = usable_ && T_[r] > T_[r - 1];
        }
        tLow_ = T_[0];
        binsPerKelvin_ = kBins / (T_[kTopRow] - tLow_);
        int r = 0;
        for (int b = 0; b <= kBins; ++b) {
            const double t = tLow_ + b / binsPerKelvin_;
            while (r < kTopRow - 1 && T_[r + 1] <= t) ++r;
            binRow_[b] = static_cast<short>(r);
        }
        for (const bool bilinear : {true, false}) {
            LineEnds& e = ends_[bilinear];
            e.dewTopT = grid::genValue<F>(genIndex::T, F::PSEUDO, kDewQuality, bilinear);
            e.dewTopTs = grid::genValue<F>(genIndex::Ts, F::PSEUDO, kDewQuality, bilinear);
            e.bubbleTopTs = grid::genValue<F>(genIndex::Ts, F::PSEUDO, kBubbleQuality, bilinear);
            e.bubbleBottomT = grid::genValue<F>(genIndex::T, F::PLGEN, kBubbleQuality, bilinear);
            // The top also holds the saturation temperature that the
            // records report at and above PSEUDO: the top row's node, which
            // the bicubic surface at PSEUDO may fall short of and a bicubic
            // record above it exceed, each by a rounding.
            e.topT = std::fmax(e.dewTopT, T_[kTopRow] + kTopRounding);
            e.topTs = std::fmax(e.dewTopTs, T_[kTopRow] + kTopRounding);
            e.fastLimit = usable_ ? grid::genValue<F>(genIndex::T, F::PSEUDO, kPseudoTestQuality, bilinear)
                                  : -std::numeric_limits<double>::infinity();
        }
    }

    const LineEnds& ends(bool bilinear) const { return ends_[bilinear]; }
    double topTs() const { return T_[kTopRow]; }

    // The row r (0 .. kTopRow - 1) with T_[r] <= T <= T_[r + 1], or -1 for a
    // temperature outside the line (or not a number).
    int rowOf(double T) const {
        // An end of the line read on the bicubic surface may lie beyond the
        // node by a rounding.
        const double slack = kEndRounding * kBins;
        double b = (T - tLow_) * binsPerKelvin_;
        if (!(b >= -slack && b <= kBins + slack)) return -1;
        b = limit(b, 0.0, kBins);
        if (T > T_[kTopRow]) T = T_[kTopRow];
        int r = binRow_[static_cast<int>(b)];
        while (r < kTopRow - 1 && T_[r + 1] <= T) ++r;
        return r;
    }

    // The bilinear band's pressure of T in row r: the inverse of its linear
    // piece between rows r and r + 1.
    double pressureInRow(double T, int r) const {
        const double fp = (T - T_[r]) / (T_[r + 1] - T_[r]);
        return P_[r] + fp * (P_[r + 1] - P_[r]);
    }

    double slopeInRow(int r) const { return (T_[r + 1] - T_[r]) / (P_[r + 1] - P_[r]); }

private:
    double T_[kTopRow + 1];
    double P_[kTopRow + 1];
    double tLow_;
    double binsPerKelvin_;
    short binRow_[kBins + 1];
    bool usable_;
    LineEnds ends_[2];
};

// The table, built once (thread-safe on first use).
template <class F>
const SaturationLine<F>& saturationLine() {
    static const SaturationLine<F> line;
    return line;
}

template <class F>
const LineEnds& lineEnds(bool bilinear) {
    return saturationLine<F>().ends(bilinear);
}

// The bicubic band temperature's root next to the bilinear one p0 (slope
// the bilinear piece's dT/dp): secant steps on T at x; NaN when they do not
// settle within their passes.
template <class F>
double bicubicPressure(double T, double x, double p0, double slope) {
    double p = p0;
    double f = grid::genValue<F>(genIndex::T, p, x, false) - T;
    for (int pass = 0; pass < kBicubicPasses; ++pass) {
        if (std::fabs(f) <= kBicubicTolerance) return p;
        const double pn = p - f / slope;
        const double fn = grid::genValue<F>(genIndex::T, pn, x, false) - T;
        const double secant = (fn - f) / (pn - p);
        if (std::isfinite(secant) && secant > 0.0) slope = secant;
        p = pn;
        f = fn;
    }
    return std::fabs(f) <= kBicubicTolerance ? p : kNaN;
}

// A quality found at the saturation pressure that the rounding between the
// saturation grid's and the general grid's values carries just past the
// first or the last column of the table is that column.
inline constexpr double kColumnRounding = 1e-6;

template <class F>
double onTableColumns(double x) {
    if (x > F::XUGEN_EXTEND && x - F::XUGEN_EXTEND <= kColumnRounding) return F::XUGEN_EXTEND;
    if (x < F::XLGEN_EXTEND && F::XLGEN_EXTEND - x <= kColumnRounding) return F::XLGEN_EXTEND;
    return x;
}

// The pressure below PSEUDO at which the band temperature at x (0 <= x <= 1)
// is T, on the surface of the mode; NaN where T is not on the line.
template <class F>
double bandPressure(double T, double x, bool bilinear) {
    const SaturationLine<F>& line = saturationLine<F>();
    const int r = line.rowOf(T);
    if (r < 0) return kNaN;
    const double p = line.pressureInRow(T, r);
    if (bilinear) return p;
    const double pc = bicubicPressure<F>(T, limit(x, kBubbleQuality, kDewQuality), p, line.slopeInRow(r));
    // An end of the line, carried past its row by a rounding.
    return std::fabs(pc - F::PLGEN) <= kEndRounding * F::PLGEN ? F::PLGEN : pc;
}

// The same where the (T, x) searches would find it, so that their answer
// is this one: x in the band and T on the line below the reach of their
// test at PSEUDO. NaN elsewhere, where the searches decide.
template <class F>
double searchedBandPressure(double T, double x, bool bilinear) {
    if (!(x >= kBubbleQuality && x <= kDewQuality)) return kNaN;
    if (!(T < lineEnds<F>(bilinear).fastLimit)) return kNaN;
    return bandPressure<F>(T, x, bilinear);
}

}  // namespace RefrigerantProperties::saturation
