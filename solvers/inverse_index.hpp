// The seed index of a pair of input quantities (A, B): for a point (a, b),
// the cells of the general grid whose bilinear surfaces may hold a state
// with those two values. Every cell's image in the (A, B) plane lies inside
// the convex hull of its four corners (each quantity, and every linear
// combination of the two, is bilinear in the cell and so takes its extremes
// at corners), so a cell listed wherever its hull reaches is never missed.
//
// The hulls of the compressed liquid (and of the vapour at low pressure) are
// long thin slivers: along a row the state moves along the saturation line,
// from row to row it hardly moves. Bins aligned with the axes would catch
// hundreds of rows. So the A axis is cut into strips, and within a strip
// each family of cells (liquid, two-phase, vapour columns) gets its own
// shear w = b - slope (a - a0), the slope of its cells along the rows; in w
// the slivers of one strip lie across, and bins in w (at quantiles of the
// family's cells) hold a few rows each.
//
// A bin lists its cells in ascending order of their number, as 16-bit
// steps from one to the next (the first number, and the rare step that
// needs more, in two halves after a zero): half the memory of full
// numbers, and the same cells in the same order.
//
// Built once on first use (thread-safe static initialisation) into one
// heap block of exactly the size it needs; a query allocates nothing.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>

#include "solvers/node_index.hpp"
#include "solvers/pair_quantities.hpp"

namespace RefrigerantProperties::inverse {

using robust::Quantity;

inline constexpr int kStrips = 512;
inline constexpr int kFamilies = 3;    // liquid, two-phase, vapour columns
inline constexpr int kBins = 128;       // per strip and family
inline constexpr int kFineBins = 1024;  // per strip and family, to place the bins' edges

// The columns of a cell: 0 liquid (east column at or below x = 0), 2 vapour
// (west column at or above x = 1), 1 between.
template <class F>
int familyOf(int c) {
    const double west = F::GEN[0][c][genIndex::x], east = F::GEN[0][c + 1][genIndex::x];
    if (east <= 0.0) return 0;
    if (west >= 1.0) return 2;
    return 1;
}

struct Point {
    double a, b;
};

// How many of the ascending e[0, n) are at or below v: std::upper_bound's
// answer, by halving with selects instead of branches (a query's w falls
// anywhere, so the branches of a search would be mispredicted half the time).
inline int edgesAtOrBelow(const float* e, int n, float v) {
    const float* base = e;
    for (int len = n; len > 1;) {
        const int half = len / 2;
        base = base[half] <= v ? base + half : base;
        len -= half;
    }
    return int(base - e) + int(*base <= v);
}

struct Shear {
    double a0, slope;
    double w(double a, double b) const { return b - slope * (a - a0); }
};

struct WRange {
    double lo = INFINITY, hi = -INFINITY;
    void add(double v) { lo = std::fmin(lo, v), hi = std::fmax(hi, v); }
};

// The range in w of the part of a cell's hull inside the strip [a0, a1]:
// the corners inside it and where the six segments between corners cross
// its two edges (the hull's edges are among those segments).
inline WRange hullInStrip(const Point (&q)[4], double a0, double a1, const Shear& sh) {
    WRange w;
    for (const Point& p : q)
        if (p.a >= a0 && p.a <= a1) w.add(sh.w(p.a, p.b));
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const Point &p = q[i], &r = q[j];
            if (p.a == r.a) continue;
            for (double edge : {a0, a1}) {
                const double t = (edge - p.a) / (r.a - p.a);
                if (t > 0.0 && t < 1.0) w.add(sh.w(edge, p.b + t * (r.b - p.b)));
            }
        }
    return w;
}

// The cells on the table's edges are listed a little beyond their hulls
// (this share of the cell on every side): the bicubic surfaces there lie a
// little off the bilinear ones, and a bicubic state on the edge may have no
// bilinear root in the cell, only one just outside it.
inline constexpr double kEdgeCellReach = 0.1;

// The corners moved away from their centre by kEdgeCellReach of the cell.
inline void widenedCell(Point (&q)[4]) {
    const double ca = 0.25 * (q[0].a + q[1].a + q[2].a + q[3].a);
    const double cb = 0.25 * (q[0].b + q[1].b + q[2].b + q[3].b);
    for (Point& p : q)
        p = {ca + (1 + 2 * kEdgeCellReach) * (p.a - ca),
             cb + (1 + 2 * kEdgeCellReach) * (p.b - cb)};
}

// A hair more than the rounding of the float edges.
inline constexpr double kEdgeWidening = 1e-6;

// The superheat pairs have states below PSEUDO only (above it the
// saturation temperature tells nothing), and none inside the two-phase
// band (the superheat is 0 across it).
constexpr bool usesSuperheat(Quantity a, Quantity b) {
    return a == Quantity::dTsh || b == Quantity::dTsh;
}

inline constexpr int kSlots = kStrips * kFamilies;

// The scratch of a build, on the heap for the build only: the index laid
// out while its entries are counted, and the working arrays.
template <class F, class Index>
struct BuildScratch {
    Index staged;
    double axis[2 * kSlots];
    WRange whole[kSlots];
    std::uint32_t cursor[std::size_t(kSlots) * kBins];
    std::uint32_t last[std::size_t(kSlots) * kBins];  // the bin's last cell so far
    std::uint32_t fine[std::size_t(kSlots) * kFineBins];
    float sorted[std::size_t(F::NPGEN) * F::NXGEN];
};

// One build at a time, so that at most one scratch is alive.
inline std::mutex& buildLock() {
    static std::mutex lock;
    return lock;
}

template <class F, Quantity A, Quantity B>
class PairIndex {
public:
    static constexpr int kCellColumns = F::NXGEN - 1;
    static constexpr int kCellRows = usesSuperheat(A, B) ? F::N_SUB_LOW : F::NPGEN - 1;

    // The index in one heap block, its entries right after it; nullptr
    // where the memory is not there (the pair's solver then answers alone).
    static PairIndex* make() {
        const std::lock_guard<std::mutex> lock(buildLock());
        using Scratch = BuildScratch<F, PairIndex>;
        const std::unique_ptr<Scratch> scratch(new (std::nothrow) Scratch);
        if (!scratch) return nullptr;
        PairIndex& staged = scratch->staged;
        staged.s_ = scratch.get();
        const std::size_t entries = staged.layOut();
        void* block = ::operator new(sizeof(PairIndex) + entries * sizeof(Unit), std::nothrow);
        if (!block) return nullptr;
        PairIndex* index = new (block) PairIndex(staged);
        index->cells_ = reinterpret_cast<Unit*>(index + 1);
        index->fillBins();
        index->s_ = nullptr;
        return index;
    }

    static void release(PairIndex* index) {
        if (!index) return;
        index->~PairIndex();
        ::operator delete(index);
    }

    // The strip of a (its lower edge at or below a), or -1 outside.
    int stripOf(double a) const {
        if (!(a >= stripEdge_[0] && a <= stripEdge_[kStrips])) return -1;
        // The bucket's first strip, then up to the one that holds a.
        const int bucket = std::min(int((a - stripEdge_[0]) * bucketRe_), kBuckets - 1);
        int s = firstStrip_[bucket];
        while (s < kStrips - 1 && !(a < stripEdge_[s + 1])) ++s;
        return s;
    }

    // The pair's two quantities at the corners of cell (r, c), from the
    // index's own copy of them (a tenth of the table's size, so that the
    // candidates of a query are read from far fewer cache lines).
    struct Corners2 {
        double a[4], b[4];  // south-west, south-east, north-west, north-east
    };
    Corners2 cornersAt(int r, int c) const {
        const float* w = values_[c][r];  // south-west, then north-west
        const float* e = values_[c + 1][r];
        return {{w[0], e[0], w[2], e[2]}, {w[1], e[1], w[3], e[3]}};
    }

    // The cell of an entry.
    static void cellOf(std::uint32_t entry, int& r, int& c) {
        r = int(entry % kCellRows);
        c = int(entry / kCellRows);
    }

    using Unit = std::uint16_t;
    struct Range {
        const Unit *begin, *end;
    };

    // visit(r, c) for every cell of a bin, in its order.
    template <class Visit>
    static void forEachCell(Range range, Visit visit) {
        const Unit* it = range.begin;
        if (it == range.end) return;
        std::uint32_t cell = wide(it);
        it += 2;
        for (;;) {
            int r, c;
            cellOf(cell, r, c);
            visit(r, c);
            if (it == range.end) return;
            std::uint32_t step = *it++;
            if (step == kWideStep) {
                step = wide(it);
                it += 2;
            }
            cell += step;
        }
    }

    // The cells of the bin of (a, b) in one family of strip s.
    Range binOf(int s, int family, double a, double b) const {
        const int k = slot(s, family);
        const float* e = &binEdge_[std::size_t(k) * (kBins + 1)];
        const double w = shear_[k].w(a, b);
        if (!(w >= e[0] && w <= e[kBins])) return {nullptr, nullptr};
        int bin = edgesAtOrBelow(e, kBins + 1, float(w)) - 1;
        // A w that rounds up onto an edge as a float lies in the bin below.
        if (bin > 0 && w < e[bin]) --bin;
        bin = std::clamp(bin, 0, kBins - 1);
        const std::size_t at = std::size_t(k) * kBins + bin;
        return {cells_ + first_[at], cells_ + first_[at + 1]};
    }

    // The units of the bins' lists.
    std::size_t entries() const { return first_[kAllBins]; }

private:
    static int slot(int strip, int family) { return strip * kFamilies + family; }

    static Point corner(int r, int c) {
        const float* n = F::GEN[r][c];
        return {robust::nodeValue(A, n), robust::nodeValue(B, n)};
    }

    static void cellPoints(int r, int c, Point (&q)[4]) {
        q[0] = corner(r, c), q[1] = corner(r, c + 1), q[2] = corner(r + 1, c),
        q[3] = corner(r + 1, c + 1);
    }

    static bool indexed(int c) { return !(usesSuperheat(A, B) && familyOf<F>(c) == 1); }

public:
    static bool onTableEdge(int r, int c) {
        return r == 0 || r == kCellRows - 1 || c == 0 || c == kCellColumns - 1;
    }

private:
    void stripsOf(const Point (&q)[4], int& s0, int& s1) const {
        double lo = q[0].a, hi = q[0].a;
        for (const Point& p : q) lo = std::fmin(lo, p.a), hi = std::fmax(hi, p.a);
        s0 = std::max(0, stripOf(lo));
        s1 = stripOf(hi) < 0 ? kStrips - 1 : stripOf(hi);
    }

    // visit(r, c, slot, w range) for every piece of an indexed cell in a strip.
    // Column by column, so that each bin lists its cells in the order of
    // the index's copy of the values.
    template <class Visit>
    void forEachPiece(Visit visit) const {
        Point q[4];
        for (int c = 0; c < kCellColumns; ++c)
            for (int r = 0; r < kCellRows; ++r) {
                if (!indexed(c)) continue;
                cellPoints(r, c, q);
                if (onTableEdge(r, c)) widenedCell(q);
                int s0, s1;
                stripsOf(q, s0, s1);
                const int f = familyOf<F>(c);
                for (int s = s0; s <= s1; ++s) {
                    const int k = slot(s, f);
                    const WRange w = hullInStrip(q, stripEdge_[s], stripEdge_[s + 1], shear_[k]);
                    if (w.lo <= w.hi) visit(r, c, k, w);
                }
            }
    }

    void placeStrips() {
        std::size_t n = 0;
        for (int r = 0; r <= kCellRows; ++r)
            for (int c = 0; c <= kCellColumns; ++c) s_->sorted[n++] = float(corner(r, c).a);
        std::sort(s_->sorted, s_->sorted + n);
        for (int i = 0; i <= kStrips; ++i)
            stripEdge_[i] = s_->sorted[std::min(n - 1, n * std::size_t(i) / kStrips)];
        const double span = stripEdge_[kStrips] - stripEdge_[0];
        stripEdge_[0] -= kEdgeWidening * span + 1e-30;
        stripEdge_[kStrips] += kEdgeWidening * span + 1e-30;
    }

    // The shear of each strip and family: the mean direction of its cells
    // along their rows, as an axis (doubled angles averaged) in the plane
    // scaled by the spans of A and B.
    void placeShears() {
        double bl = INFINITY, bh = -INFINITY;
        for (int r = 0; r <= kCellRows; ++r)
            for (int c = 0; c <= kCellColumns; ++c)
                bl = std::fmin(bl, corner(r, c).b), bh = std::fmax(bh, corner(r, c).b);
        const double sa = stripEdge_[kStrips] - stripEdge_[0], sb = bh > bl ? bh - bl : 1.0;
        double* axis = s_->axis;
        std::fill(axis, axis + 2 * kSlots, 0.0);
        Point q[4];
        for (int r = 0; r < kCellRows; ++r)
            for (int c = 0; c < kCellColumns; ++c) {
                if (!indexed(c)) continue;
                cellPoints(r, c, q);
                const double da = (q[1].a - q[0].a) / sa, db = (q[1].b - q[0].b) / sb;
                const double len2 = da * da + db * db;
                if (!(len2 > 0.0)) continue;
                int s0, s1;
                stripsOf(q, s0, s1);
                const int f = familyOf<F>(c);
                for (int s = s0; s <= s1; ++s) {
                    axis[2 * slot(s, f)] += (da * da - db * db) / len2;
                    axis[2 * slot(s, f) + 1] += 2 * da * db / len2;
                }
            }
        constexpr double kSteepest = 1e3;  // in the scaled plane
        for (int k = 0; k < kSlots; ++k) {
            const double angle = 0.5 * std::atan2(axis[2 * k + 1], axis[2 * k]);
            double slope = std::tan(angle);
            if (!(std::fabs(slope) < kSteepest)) slope = 0.0;
            shear_[k] = {stripEdge_[k / kFamilies], slope * sb / sa};
        }
    }

    // Bin edges at quantiles of the pieces' middles, from a fine histogram.
    void placeBins() {
        WRange* whole = s_->whole;
        std::fill(whole, whole + kSlots, WRange{});
        forEachPiece(
            [&](int, int, int k, const WRange& w) { whole[k].add(w.lo), whole[k].add(w.hi); });
        std::fill(s_->fine, s_->fine + std::size_t(kSlots) * kFineBins, 0u);
        const auto fineBin = [&](int k, double v) {
            const double width = whole[k].hi - whole[k].lo;
            const int i = width > 0 ? int((v - whole[k].lo) / width * kFineBins) : 0;
            return std::clamp(i, 0, kFineBins - 1);
        };
        forEachPiece([&](int, int, int k, const WRange& w) {
            ++s_->fine[std::size_t(k) * kFineBins + fineBin(k, 0.5 * (w.lo + w.hi))];
        });
        for (int k = 0; k < kSlots; ++k) {
            float* e = &binEdge_[std::size_t(k) * (kBins + 1)];
            const WRange& wk = whole[k];
            if (!(wk.lo <= wk.hi)) {
                std::fill(e, e + kBins + 1, NAN);  // no cell: nothing falls in
                continue;
            }
            const double width = wk.hi - wk.lo;
            const double pad = kEdgeWidening * (width + std::fabs(wk.lo)) + 1e-30;
            e[0] = std::nextafter(float(wk.lo - pad), -INFINITY);
            e[kBins] = std::nextafter(float(wk.hi + pad), INFINITY);
            const std::uint32_t* h = &s_->fine[std::size_t(k) * kFineBins];
            std::uint64_t total = 0;
            for (int i = 0; i < kFineBins; ++i) total += h[i];
            std::uint64_t seen = 0;
            int i = 0;
            for (int b = 1; b < kBins; ++b) {
                const std::uint64_t want = total * std::uint64_t(b) / kBins;
                while (i < kFineBins && seen + h[i] <= want) seen += h[i++];
                const float edge = float(wk.lo + width * double(i) / kFineBins);
                e[b] = std::clamp(edge, e[b - 1], e[kBins]);
            }
        }
    }

    void binsOf(int k, const WRange& w, int& b0, int& b1) const {
        const float* e = &binEdge_[std::size_t(k) * (kBins + 1)];
        b0 =
            int(std::upper_bound(e, e + kBins + 1, std::nextafter(float(w.lo), -INFINITY)) - e) - 1;
        b1 = int(std::upper_bound(e, e + kBins + 1, std::nextafter(float(w.hi), INFINITY)) - e) - 1;
        b0 = std::clamp(b0, 0, kBins - 1);
        b1 = std::clamp(b1, 0, kBins - 1);
    }

    static constexpr std::size_t kAllBins = std::size_t(kSlots) * kBins;

    // The lists' encoding. The cells of a bin ascend strictly (each is
    // listed once per bin), so a step is never zero and zero marks a wide one.
    static constexpr Unit kWideStep = 0;
    static constexpr std::uint32_t kNoCell = ~std::uint32_t(0);
    static constexpr std::uint32_t kNarrowest = 0xffff;

    static std::uint32_t wide(const Unit* at) { return std::uint32_t(at[0]) << 16 | at[1]; }

    static int unitsOf(std::uint32_t last, std::uint32_t cell) {
        if (last == kNoCell) return 2;
        return cell - last > kNarrowest ? 3 : 1;
    }

    static Unit* put(Unit* at, std::uint32_t last, std::uint32_t cell) {
        std::uint32_t v = cell;
        if (last != kNoCell) {
            v = cell - last;
            if (v <= kNarrowest) {
                *at = Unit(v);
                return at + 1;
            }
            *at++ = kWideStep;
        }
        at[0] = Unit(v >> 16), at[1] = Unit(v & 0xffff);
        return at + 2;
    }

    // visit(bin, cell) for every listing of a cell in a bin, in the order
    // of the lists.
    template <class Visit>
    void forEachListing(Visit visit) {
        std::fill(s_->last, s_->last + kAllBins, kNoCell);
        forEachPiece([&](int r, int c, int k, const WRange& w) {
            int b0, b1;
            binsOf(k, w, b0, b1);
            const std::uint32_t cell = std::uint32_t(c * kCellRows + r);
            for (int b = b0; b <= b1; ++b) {
                const std::size_t bin = std::size_t(k) * kBins + b;
                visit(bin, s_->last[bin], cell);
                s_->last[bin] = cell;
            }
        });
    }

    // The first unit of every bin, from the units of their lists.
    void countBins() {
        std::fill(first_, first_ + kAllBins + 1, 0u);
        forEachListing([&](std::size_t bin, std::uint32_t last, std::uint32_t cell) {
            first_[bin + 1] += unitsOf(last, cell);
        });
        for (std::size_t i = 0; i < kAllBins; ++i) first_[i + 1] += first_[i];
    }

    void fillBins() {
        std::copy(first_, first_ + kAllBins, s_->cursor);
        forEachListing([&](std::size_t bin, std::uint32_t last, std::uint32_t cell) {
            Unit* at = cells_ + s_->cursor[bin];
            s_->cursor[bin] = std::uint32_t(put(at, last, cell) - cells_);
        });
    }

    // Uniform buckets over A, each with the first strip it reaches.
    void placeBuckets() {
        bucketRe_ = kBuckets / (stripEdge_[kStrips] - stripEdge_[0]);
        int s = 0;
        for (int k = 0; k < kBuckets; ++k) {
            const double lo = stripEdge_[0] + k / bucketRe_;
            while (s < kStrips - 1 && !(lo < stripEdge_[s + 1])) ++s;
            firstStrip_[k] = std::uint16_t(s);
        }
    }

    void copyValues() {
        for (int r = 0; r < F::NPGEN; ++r)
            for (int c = 0; c < F::NXGEN; ++c) {
                const Point q = corner(r, c);
                values_[c][r][0] = float(q.a);
                values_[c][r][1] = float(q.b);
            }
    }

    // Everything but the entries; their number.
    std::size_t layOut() {
        copyValues();
        placeStrips();
        placeBuckets();
        placeShears();
        placeBins();
        countBins();
        return entries();
    }

    static constexpr int kBuckets = 1 << 13;
    double stripEdge_[kStrips + 1];
    double bucketRe_ = 0.0;
    std::uint16_t firstStrip_[kBuckets];
    float values_[F::NXGEN][F::NPGEN][2];  // column by column
    Shear shear_[kSlots];
    float binEdge_[std::size_t(kSlots) * (kBins + 1)];
    std::uint32_t first_[kAllBins + 1];
    Unit* cells_ = nullptr;  // right after the index in its block
    BuildScratch<F, PairIndex>* s_ = nullptr;  // while building
};

// The owner of an index built at first use. The block is freed with the
// library, at exit or when it is unloaded (dlclose, FreeLibrary), so that a
// host that loads and unloads it again does not lose the memory each time.
template <class Index>
class OwnedIndex {
public:
    OwnedIndex() : index_(Index::make()) {}
    ~OwnedIndex() {
        Index::release(index_);
        index_ = nullptr;
    }
    OwnedIndex(const OwnedIndex&) = delete;
    OwnedIndex& operator=(const OwnedIndex&) = delete;
    const Index* get() const { return index_; }

private:
    Index* index_;
};

// Built on first use: a function-local static, so a thread-safe start; the
// index, or nullptr where it could not be built.
template <class F, Quantity A, Quantity B>
const PairIndex<F, A, B>* pairIndex() {
    static const OwnedIndex<PairIndex<F, A, B>> owned;
    return owned.get();
}

}  // namespace RefrigerantProperties::inverse
