// One bit per cell of a table, set once from a predicate of the cell (r, c):
// for classifications that depend only on the cell and the constant tables,
// asked on every call. The bits live where the owner puts the object (a
// function-local static, built on first use); nothing is allocated.
#pragma once

#include <cstdint>

namespace RefrigerantProperties::grid {

template <int Rows, int Columns>
class CellBits {
public:
    template <class Predicate>
    explicit CellBits(Predicate predicate) {
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Columns; ++c)
                if (predicate(r, c)) {
                    const unsigned n = index(r, c);
                    words_[n / kWordBits] |= Word{1} << (n % kWordBits);
                }
    }

    // r in [0, Rows), c in [0, Columns).
    bool operator()(int r, int c) const {
        const unsigned n = index(r, c);
        return (words_[n / kWordBits] >> (n % kWordBits)) & 1u;
    }

private:
    using Word = std::uint64_t;
    static constexpr unsigned kWordBits = 64;

    static unsigned index(int r, int c) { return static_cast<unsigned>(r * Columns + c); }

    Word words_[(Rows * Columns + kWordBits - 1) / kWordBits] = {};
};

}  // namespace RefrigerantProperties::grid
