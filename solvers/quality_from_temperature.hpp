// Quality from pressure and temperature. Below PSEUDO the temperature is
// constant across the two-phase band, so the search runs only in the
// subcooled or the superheated branch and pushes its trial out of the band;
// above PSEUDO the temperature rises with x everywhere, and a bisection over
// [0, 1] takes over where Newton's method meets a flat slope.
#pragma once

#include <cmath>
#include <limits>

#include "grid/grid.hpp"
#include "properties/px_common.hpp"
#include "properties/refrigerant.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/iteration.hpp"

namespace RefrigerantProperties {
namespace search {

inline constexpr double kXpTFailed = -10.0;  // Newton used up its passes
inline constexpr double kXpTFlat = 10.0;     // flat slope outside the band temperatures
inline constexpr int kXpTPasses = 40;
inline constexpr double kXpTFlatSlope = 1e-7;   // K per unit x
inline constexpr int kXpTBisections = 20;
inline constexpr double kXpTStartVapour = 1.01;
inline constexpr double kXpTStartPseudo = 0.5;
// The saturation record's own iteration: relative step test, a forward
// difference with this x step, and the temperature it must reach, K.
inline constexpr double kSatPTRelTol = 1e-6;
inline constexpr double kSatPTSlopeStep = 1e-6;
inline constexpr double kSatPTTemperatureAccept = 0.001;

}  // namespace search

namespace search {

// No column: a quality that is not a bracket's root.
inline constexpr int kNoColumn = -1;

// A root of the bilinear isobar, the slope dT/dx of its linear piece and the
// west column of the cell it lies in; x is NaN where there is none.
struct IsobarRoot {
    double x;
    double slope;
    int column = kNoColumn;
};

// The bilinear temperature along the isobar of p in general row `row`: at
// each column the node temperatures of the row interpolated in p (exactly
// what T_px gives there), linear in x between columns. On every row of the
// table T never falls as x rises, so the cells can be bisected.
template <class F>
class BilinearIsobar {
public:
    BilinearIsobar(double p, int row)
        : row_(row),
          south_(F::GEN[row]),
          north_(F::GEN[row + 1]),
          fp_((p - south_[0][0]) / (north_[0][0] - south_[0][0])) {}

    int row() const { return row_; }
    // The fraction of p between the row and the next, as the bilinear
    // record's cell forms it: every node of a row has the row's pressure.
    double fp() const { return fp_; }

    R717_ALWAYS_INLINE double nodeT(int j) const {
        return south_[j][genIndex::T] * (1 - fp_) + north_[j][genIndex::T] * fp_;
    }

    R717_ALWAYS_INLINE static double nodeX(int j) {
        return grid::kColumnHundredths<F>.v[j] * grid::kHundredth;
    }

    // The x at which the isobar has temperature T, given columns lo < hi with
    // nodeT(lo) <= T < nodeT(hi): the bracket narrows to the cell whose end
    // temperatures hold T, then the inverse of its linear piece. Each probe
    // is the column the bracket's chord points at, followed by its
    // neighbour towards T, which closes the bracket at once where the
    // isobar is nearly straight; a probe that leaves more than half the
    // bracket is followed by a halving one, so the search never takes more
    // than three times the probes of a bisection. (Any bracketing order ends
    // in the same cell: T never falls as x rises.)
    R717_ALWAYS_INLINE IsobarRoot rootBetween(int lo, int hi, double T) const {
        double tlo = nodeT(lo);
        double thi = nodeT(hi);
        bool halve = false;
        while (hi - lo > 1) {
            const int width = hi - lo;
            int mid = lo + width / 2;
            if (!halve) {
                const int chord = lo + static_cast<int>((T - tlo) / (thi - tlo) * width);
                mid = chord <= lo ? lo + 1 : (chord >= hi ? hi - 1 : chord);
            }
            narrow(mid, T, lo, tlo, hi, thi);
            if (!halve && hi - lo > 1) narrow(mid == lo ? lo + 1 : hi - 1, T, lo, tlo, hi, thi);
            halve = !halve && 2 * (hi - lo) > width;
        }
        const double dx = nodeX(hi) - nodeX(lo);
        return {nodeX(lo) + (T - tlo) / (thi - tlo) * dx, (thi - tlo) / dx, lo};
    }

private:
    // Moves the end of the bracket that column mid (lo < mid < hi) replaces.
    R717_ALWAYS_INLINE void narrow(int mid, double T, int& lo, double& tlo, int& hi,
                                   double& thi) const {
        const double tm = nodeT(mid);
        if (tm <= T) {
            lo = mid;
            tlo = tm;
        } else {
            hi = mid;
            thi = tm;
        }
    }

    int row_;
    const float (*south_)[F::NGEN_PROPS];
    const float (*north_)[F::NGEN_PROPS];
    double fp_;
};

// Columns of the saturation lines and the last column.
template <class F>
inline constexpr int kBubbleColumn = grid::normalColumnOfHundredths<F>(0.0);
template <class F>
inline constexpr int kDewColumn = grid::normalColumnOfHundredths<F>(grid::kHundred);
template <class F>
inline constexpr int kLastColumn = F::NXGEN - 1;
// The first of the wide extension columns beyond XUGEN: the bracket's chord
// points well only where the columns are evenly spaced.
template <class F>
inline constexpr int kUpperExtensionColumn = grid::bicubic::GenLines<F>::kUpperExtensionColumn;

// x where the bilinear isobar reaches T in the liquid (T below the bubble
// temperature) or in the vapour (above the dew temperature); NaN where T is
// not strictly inside that side's node temperatures.
template <class F>
R717_ALWAYS_INLINE IsobarRoot bilinearSinglePhaseRoot(const BilinearIsobar<F>& iso, double T, bool liquid) {
    int lo = liquid ? 0 : kDewColumn<F>;
    int hi = liquid ? kBubbleColumn<F> : kLastColumn<F>;
    const bool inside = liquid ? iso.nodeT(lo) <= T && T < iso.nodeT(hi)
                               : iso.nodeT(lo) < T && T < iso.nodeT(hi);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (!inside) return IsobarRoot{kNaN, kNaN};
    // The vapour bracket: the evenly spaced columns or the extension beyond.
    constexpr int extension = kUpperExtensionColumn<F>;
    if (!liquid && kDewColumn<F> < extension && extension < kLastColumn<F>)
        (iso.nodeT(extension) <= T ? lo : hi) = extension;
    return iso.rootBetween(lo, hi, T);
}

// The iteration of x_pT from x0, for the two-phase and pseudo bands, the
// bicubic surfaces and the temperatures beyond the row's nodes; Tl and Tv
// are the isobar's temperatures at x = 0 and 1. Out of line: the bilinear
// roots that inline around it are the common path.
template <class F>
[[gnu::noinline]] double qualityIteration(const InMode<F>& m, double p, double T, double Tl,
                                          double Tv, double x0) {
    const bool belowPseudo = p < F::PSEUDO;
    const BandNewton rule{.passLimit = kXpTPasses,
                          .tolerance = iterationTol::tolX,
                          .relativeTolerance = false,
                          .pushOutOfBand = belowPseudo,
                          .side = T < Tl ? Side::Subcooled
                                  : T > Tv ? Side::Superheated
                                           : Side::Neither,
                          .subcooledStep = 2.0 * F::XINCGEN,
                          .superheatedStep = F::XINCGEN,
                          .flatSlope = kXpTFlatSlope,
                          .flatKeepsPoint = true};
    const BandNewtonResult r = newtonAcrossBand(
        rule, x0, T, [&](double x) { return m.T_px(p, x); },
        [&](double x, double) { return m.dTdx_px(p, x); });

    // Out of passes (a NaN iterate included) is the failure value.
    if (!r.converged && !r.flat) return kXpTFailed;
    if (std::fabs(m.T_px(p, r.x) - T) < iterationTol::tolT) return r.x;
    if (!r.flat) return r.x;
    if (!(Tl <= T && T <= Tv)) return kXpTFlat;

    // Flat inside the band temperatures: bisection over [0, 1].
    double lo = 0.0;
    double hi = 1.0;
    double mid = 0.5 * (lo + hi);
    double Tm = m.T_px(p, mid);
    for (int i = 0; i < kXpTBisections && !(std::fabs(Tm - T) <= iterationTol::tolT); ++i) {
        if (Tm > T)
            hi = mid;
        else
            lo = mid;
        mid = 0.5 * (lo + hi);
        Tm = m.T_px(p, mid);
    }
    return mid;
}

// The iteration's start: just below the bubble line in the liquid, just
// above the dew line in the vapour (and everywhere in the band below
// PSEUDO), the middle of the band above it.
template <class F>
double qualityStart(double p, double T, double Tl, double Tv) {
    return T < Tl ? -2.0 * F::XINCGEN
           : (p < F::PSEUDO || T > Tv) ? kXpTStartVapour
                                       : kXpTStartPseudo;
}

// The bubble point itself: x = 0 below the critical pressure.
template <class F>
bool atBubbleTemperature(double p, double T, double Tl) {
    return p < F::PC && std::fabs(T - Tl) < iterationTol::tolT;
}

// x_pT in bilinear mode on the isobar of p: the exact root of the isobar's
// linear piece outside the bands (with the column of its cell), the
// iteration inside them.
template <class F>
R717_ALWAYS_INLINE IsobarRoot bilinearQualityOn(const InMode<F>& m, const BilinearIsobar<F>& iso,
                                                double p, double T) {
    const double Tl = iso.nodeT(kBubbleColumn<F>);
    const double Tv = iso.nodeT(kDewColumn<F>);
    if (atBubbleTemperature<F>(p, T, Tl)) return {0.0, 0.0};
    if (T < Tl || T > Tv) {
        const IsobarRoot root = bilinearSinglePhaseRoot(iso, T, T < Tl);
        if (!std::isnan(root.x)) return root;
    }
    return {qualityIteration(m, p, T, Tl, Tv, qualityStart<F>(p, T, Tl, Tv)), 0.0};
}

// Bicubic T at least this far from the bilinear line temperatures, K, lies
// on the same side of the bicubic ones: the two surfaces meet at the nodes
// and differ between rows by far less.
inline constexpr double kBicubicSideMargin = 0.1;
inline constexpr int kBicubicRefinePasses = 8;

// The bicubic root next to a bilinear one (x0, with the slope of its linear
// piece): secant steps on T_px, one evaluation each, started with that
// slope. Ends when a step is within the iteration's x tolerance at a
// temperature within its T tolerance; NaN when the passes run out first.
template <class F>
double bicubicRootFrom(grid::IsobarWeights<F>& isobar, double T, IsobarRoot start) {
    double x = start.x;
    double slope = start.slope;
    double f = isobar.value(genIndex::T, x) - T;
    for (int pass = 0; pass < kBicubicRefinePasses; ++pass) {
        const double step = -f / slope;
        if (std::fabs(step) <= iterationTol::tolX && std::fabs(f) < iterationTol::tolT)
            return x + step;
        const double xn = x + step;
        const double fn = isobar.value(genIndex::T, xn) - T;
        const double secant = (fn - f) / (xn - x);
        if (std::isfinite(secant) && secant != 0.0) slope = secant;
        x = xn;
        f = fn;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Bicubic T clearly outside the bilinear band: the bicubic root next to the
// bilinear one, if it is found on that side; NaN otherwise.
template <class F>
double bicubicSinglePhaseQuality(grid::IsobarWeights<F>& isobar, double p, double T) {
    const BilinearIsobar<F> iso(p, isobar.row());
    const bool liquid = T < iso.nodeT(kBubbleColumn<F>) - kBicubicSideMargin;
    const bool vapour = T > iso.nodeT(kDewColumn<F>) + kBicubicSideMargin;
    if (!liquid && !vapour) return std::numeric_limits<double>::quiet_NaN();
    const IsobarRoot start = bilinearSinglePhaseRoot(iso, T, liquid);
    if (std::isnan(start.x)) return start.x;
    const double x = bicubicRootFrom(isobar, T, start);
    const bool onItsSide = liquid ? x < 0.0 : x > 1.0;
    return onItsSide ? x : std::numeric_limits<double>::quiet_NaN();
}

// The bicubic root of a T just beyond the bicubic line temperature Tline,
// where the bilinear isobar has none: beside the line the bicubic slope
// falls to zero at the line, which slows Newton's and the secant method, so
// the root is bracketed between the line and the next column and closed in
// by regula falsi with the Illinois halving. NaN where that column does not
// bracket T or the passes run out.
template <class F>
double bicubicRootBesideLine(grid::IsobarWeights<F>& isobar, double T, double Tline, bool liquid) {
    constexpr int kPasses = 40;
    const int line = liquid ? kBubbleColumn<F> : kDewColumn<F>;
    double a = BilinearIsobar<F>::nodeX(line);
    double fa = Tline - T;
    double b = BilinearIsobar<F>::nodeX(liquid ? line - 1 : line + 1);
    double fb = isobar.value(genIndex::T, b) - T;
    if (!(fa * fb < 0.0)) return std::numeric_limits<double>::quiet_NaN();
    return illinois(
        a, fa, b, fb, kPasses, [&](double c) { return isobar.value(genIndex::T, c) - T; },
        [](double c, double fc, double b) {
            return std::fabs(fc) < iterationTol::tolT && std::fabs(c - b) <= iterationTol::tolX;
        });
}

// x_pT in bicubic mode on the isobar of p (see InMode::x_pT).
template <class F>
double bicubicQuality(const InMode<F>& m, grid::IsobarWeights<F>& isobar, double p, double T) {
    const double refined = bicubicSinglePhaseQuality(isobar, p, T);
    if (!std::isnan(refined)) return refined;
    const double Tl = isobar.value(genIndex::T, 0.0);
    const double Tv = isobar.value(genIndex::T, 1.0);
    if (atBubbleTemperature<F>(p, T, Tl)) return 0.0;
    if (T < Tl || T > Tv) {
        const bool liquid = T < Tl;
        const BilinearIsobar<F> iso(p, isobar.row());
        const IsobarRoot start = bilinearSinglePhaseRoot(iso, T, liquid);
        const double x = std::isnan(start.x)
                             ? bicubicRootBesideLine(isobar, T, liquid ? Tl : Tv, liquid)
                             : bicubicRootFrom(isobar, T, start);
        if (liquid ? x <= 0.0 : x >= 1.0) return x;
    }
    return qualityIteration(m, p, T, Tl, Tv, qualityStart<F>(p, T, Tl, Tv));
}

}  // namespace search

// Bilinear mode solves the isobar's linear pieces. Bicubic mode refines the
// root of the bilinear isobar where T is clearly on one side of the lines;
// next to them it takes the bicubic line temperatures first and refines
// from the bilinear root or, where the bilinear surface has none, from the
// line. Inside the bands, and where a refinement does not reach T on its
// side, the Newton iteration runs as before. The refinements evaluate T on
// one isobar, located once.
template <class F>
double InMode<F>::x_pT(double p, double T) const {
    if (bilinear)
        return search::bilinearQualityOn(*this, search::BilinearIsobar<F>(p, grid::genRow<F>(p)),
                                         p, T)
            .x;
    grid::IsobarWeights<F> isobar(p);
    return search::bicubicQuality(*this, isobar, p, T);
}

namespace solver_cores {

// Search stage of computeSatValues_pT: clears err; works at
// p' = min(p, PSEUDO); 402 with x = 1 at the saturation temperature of p',
// 406 when the state it ends at is 0.001 K or more away from T.
// Returns (p', x).
template <class F>
pxProperties pTSat(const InMode<F>& r, double p, double T, int& err) {
    using namespace search;
    const double pp = cappedAtPseudo<F>(p);
    const double Tl = r.T_px(pp, 0.0);
    err = 0;
    if (std::fabs(T - Tl) < kSatPTRelTol * Tl) {
        err = ErrorFlagNum::NonConvergence::multipleSolution_2ph;
        return {pp, 1.0};
    }
    const bool subcooled = T < Tl;
    const BandNewton rule{.passLimit = kXpTPasses,
                          .tolerance = kSatPTRelTol,
                          .relativeTolerance = true,
                          .pushOutOfBand = true,
                          .side = subcooled ? Side::Subcooled : Side::Superheated,
                          .subcooledStep = 2.0 * F::XINCGEN,
                          .superheatedStep = F::XINCGEN,
                          .flatSlope = 0.0,
                          .flatKeepsPoint = false};
    const BandNewtonResult res = newtonAcrossBand(
        rule, subcooled ? -2.0 * F::XINCGEN : 1.0, T, [&](double x) { return r.T_px(pp, x); },
        [&](double x, double f) { return (r.T_px(pp, x + kSatPTSlopeStep) - f) / kSatPTSlopeStep; });
    // Judged at the state returned: after a zero first slope that is the
    // start trial 1 + x, not the start point whose temperature was taken.
    // A temperature that is not a number is never reached.
    if (!(std::fabs(r.T_px(pp, res.x) - T) < kSatPTTemperatureAccept))
        err = ErrorFlagNum::NonConvergence::maximumIterations;
    return {pp, res.x};
}

}  // namespace solver_cores
R717_IN_SWITCHED_MODE(x_pT, VALUE2)

}  // namespace RefrigerantProperties
