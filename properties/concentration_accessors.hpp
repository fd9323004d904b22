// The record of the phase compositions at (p, x) from the concentration
// grid, which shares the nodes of the saturation grid (the single value
// cliq_px is PxView's).
#pragma once

#include "properties/px_view.hpp"
#include "properties/record_cells.hpp"

namespace RefrigerantProperties {

// Writes the first NC entries of each phase; the rest keep the caller's
// contents.
template <class Fluid>
void Refrigerant<Fluid>::computeConcentration_px(double p, double x,
                                                 Concentration* record) noexcept {
    static_assert(Fluid::NC <= MAX_COMPONENTS, "the record holds at most MAX_COMPONENTS");
    const double ps = grid::satPressure<Fluid>(p);
    recordcore::withSatCell<Fluid>(ps, x, bilinearSwitch(), [&](auto& cell) R717_INLINE_LAMBDA {
        for (int i = 0; i < Fluid::NC; ++i) {
            record->cliq[i] = cell.concentration(concentration::kFirstLiquid + i);
            record->cvap[i] = cell.concentration(concentration::firstVapour<Fluid>() + i);
        }
    });
}

}  // namespace RefrigerantProperties
