// The slots of the interface operations that take a state (p, x), shared by
// the tests that run every such operation.
#pragma once

#include <cstddef>
#include <vector>

namespace r717_test {

// Values and derivatives 0-69, saturation 86-100, slopes 123-128, records
// 129-144, slope derivatives and pipe derivatives 224-236 (with cliq_px),
// pipe steps 249-250.
inline bool atPressureAndQuality(int slot) {
    const int ranges[][2] = {{0, 69}, {86, 100}, {123, 144}, {224, 236}, {249, 250}};
    for (const auto& r : ranges)
        if (slot >= r[0] && slot <= r[1]) return true;
    return false;
}

// The entries of a table in slot order (one per interface operation) whose
// operations take (p, x).
template <class Entry>
std::vector<Entry> atPressureAndQualityOnly(const std::vector<Entry>& all) {
    std::vector<Entry> kept;
    for (std::size_t slot = 0; slot < all.size(); ++slot)
        if (atPressureAndQuality(static_cast<int>(slot))) kept.push_back(all[slot]);
    return kept;
}

}  // namespace r717_test
