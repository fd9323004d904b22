// Phase compositions at (p, x) from the concentration grid, which shares the
// nodes of the saturation grid: the liquid concentration of the main
// component, and the record of both phases.
#pragma once

#include "properties/record_cells.hpp"

namespace RefrigerantProperties {

namespace concentration {

// First liquid-phase and first vapour-phase concentration in a CON node.
inline constexpr int kFirstLiquid = 2;

template <class Fluid>
constexpr int firstVapour() {
    return kFirstLiquid + Fluid::NC;
}

// CON index of the liquid concentration of component MAXMMID (components
// numbered from 1); a MAXMMID of 0 reads index 3.
template <class Fluid>
constexpr int mainLiquidIndex() {
    return Fluid::MAXMMID == 0 ? kFirstLiquid + 1 : Fluid::MAXMMID + 1;
}

}  // namespace concentration

template <class Fluid>
double Refrigerant<Fluid>::cliq_px(double p, double x) const {
    constexpr int kc = concentration::mainLiquidIndex<Fluid>();
    const double ps = recordcore::satPressure<Fluid>(p);
    if (bilinearSwitch()) {
        // The single-property lookup reads column 0 only: linear in p.
        double buf[7];
        FConIndex_PX(kc, ps, x, buf);
        const double fp = (ps - buf[4]) / (buf[6] - buf[4]);
        return buf[0] * (1 - fp) + buf[2] * fp;
    }
    recordcore::BicubicPatch s;
    FConIndexBicubic_PX(kc, ps, x, s.V, s.P, s.X, s.Fp, s.Fx, s.Fpx);
    const double d1 = s.P[1] - s.P[0];
    const double d2 = s.X[3] - s.X[0];
    bicubicCoefficient(s.V, s.Fp, s.Fx, s.Fpx, d1, d2, s.C);
    const double xl = x < Fluid::XLSAT ? Fluid::XLSAT : (x > Fluid::XUSAT ? Fluid::XUSAT : x);
    return bicubicResults(s.P[0], s.X[0], d1, d2, s.C, ps, xl);
}

// Writes the first NC entries of each phase; the rest keep the caller's
// contents.
template <class Fluid>
void Refrigerant<Fluid>::computeConcentration_px(double p, double x, Concentration* record) {
    static_assert(Fluid::NC <= MAX_COMPONENTS, "the record holds at most MAX_COMPONENTS");
    const double ps = recordcore::satPressure<Fluid>(p);
    recordcore::withSatCell(*this, ps, x, bilinearSwitch(), [&](auto& cell) R717_INLINE_LAMBDA {
        for (int i = 0; i < Fluid::NC; ++i) {
            record->cliq[i] = cell.concentration(concentration::kFirstLiquid + i);
            record->cvap[i] = cell.concentration(concentration::firstVapour<Fluid>() + i);
        }
    });
}

}  // namespace RefrigerantProperties
