// PxView<F>: the properties at (p, x) in one interpolation mode, each a
// member function with the interface operation's name. A public operation
// reads the switch once and asks PxView<F>{bilinearSwitch()}; the solvers'
// InMode<F> is a PxView<F> with the refrigerant attached. No input is
// checked: outside the grid the edge cell is extrapolated.
#pragma once

#include "fluid/table_layout.hpp"
#include "grid/grid.hpp"

namespace RefrigerantProperties {

// The glide of an isobar is read in the middle of its two-phase band.
inline constexpr double kGlideQuality = 0.5;

// Qualities of the saturated liquid and vapour ends of the saturation grid.
inline constexpr double kSatLiquidQuality = 0.0;
inline constexpr double kSatVapourQuality = 1.0;

namespace concentration {

// First liquid-phase and first vapour-phase concentration in a CON node.
inline constexpr int kFirstLiquid = conIndex::liquid;

// A CON node keeps its NC liquid concentrations together from kFirstLiquid and the vapour ones
// directly after them, so the first vapour index is the liquid start plus the number of
// components. With the liquid start at 2 and NC = 2, the liquids take indices 2 and 3 and the
// vapours begin at 4.
template <class Fluid>
constexpr int firstVapour() {
    return kFirstLiquid + Fluid::NC;
}

// CON index of the liquid concentration of component MAXMMID (components
// numbered from 1); a MAXMMID of 0 reads index 3.
template <class Fluid>
constexpr int mainLiquidIndex() {
    // Component n sits at index n + 1, which equals kFirstLiquid + n - 1 while kFirstLiquid is 2:
    // component 1 gives 2 and component 2 gives 3. The 1 added to MAXMMID is written out and does
    // not follow kFirstLiquid, so a change of the node layout has to be carried into this branch
    // by hand. The MAXMMID of 0 is handled apart because 0 + 1 would point in front of the first
    // liquid slot.
    return Fluid::MAXMMID == 0 ? kFirstLiquid + 1 : Fluid::MAXMMID + 1;
}

}  // namespace concentration

// The mode is the view's sole state and the methods are const, so a view is made as an aggregate
// from one bool and results depend on nothing else held here. Quantities formed from several
// properties call the single methods with the same (p, x), which keeps their parts in one mode and
// at one state.
template <class F>
struct PxView {
    // Kept as a plain value so that a quantity built from several lookups cannot mix modes if the
    // global switch changes between them.
    bool bilinear;  // the interpolation mode: Use_bilinear as read once

    // ---- General grid: tabulated properties ----
    double T_px(double p, double x) const { return grid::genValue<F>(genIndex::T, p, x, bilinear); }
    double Ts_px(double p, double x) const {
        return grid::genValue<F>(genIndex::Ts, p, x, bilinear);
    }
    // The specific volume is what the table holds; densities and their slopes are derived from it
    // by inversion, so v must not be 0 wherever those are asked for.
    double v_px(double p, double x) const { return grid::genValue<F>(genIndex::v, p, x, bilinear); }
    double h_px(double p, double x) const { return grid::genValue<F>(genIndex::h, p, x, bilinear); }
    double s_px(double p, double x) const { return grid::genValue<F>(genIndex::s, p, x, bilinear); }
    double Cp_px(double p, double x) const {
        return grid::genValue<F>(genIndex::Cp, p, x, bilinear);
    }
    double mu_px(double p, double x) const {
        return grid::genValue<F>(genIndex::mu, p, x, bilinear);
    }
    double lambda_px(double p, double x) const {
        return grid::genValue<F>(genIndex::lambda, p, x, bilinear);
    }
    double CpCv_px(double p, double x) const {
        return grid::genValue<F>(genIndex::CpCv, p, x, bilinear);
    }
    double n_is_px(double p, double x) const {
        return grid::genValue<F>(genIndex::n_is, p, x, bilinear);
    }
    double c_px(double p, double x) const { return grid::genValue<F>(genIndex::c, p, x, bilinear); }

    // ---- General grid: quantities formed from them ----
    // Superheat T - Ts: negative for subcooled liquid, 0 in the two-phase band.
    double dTsh_px(double p, double x) const { return T_px(p, x) - Ts_px(p, x); }
    // Goes through the grid's own density function, whereas drhodx2_px and drhodp2_px below divide
    // by v_px.
    double rho_px(double p, double x) const { return grid::genDensity<F>(p, x, bilinear); }
    // Kinematic viscosity mu * v.
    double nu_px(double p, double x) const { return mu_px(p, x) * v_px(p, x); }
    // Prandtl number Cp * mu / lambda.
    double Pr_px(double p, double x) const { return (Cp_px(p, x) * mu_px(p, x)) / lambda_px(p, x); }
    // The glide of an isobar, read in the middle of its two-phase band.
    double dTglide_p(double p) const {
        // The quality is fixed, so the result depends on p alone. The glide derivatives below take
        // the caller's x instead, and correspond to this value when called with x = kGlideQuality.
        return grid::genValue<F>(genIndex::dTglide, p, kGlideQuality, bilinear);
    }

    // ---- General grid: d/dx at constant p and d/dp at constant x ----
    double dTdx_px(double p, double x) const { return grid::genDx<F>(genIndex::T, p, x, bilinear); }
    double dTdp_px(double p, double x) const { return grid::genDp<F>(genIndex::T, p, x, bilinear); }
    double dTsdx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::Ts, p, x, bilinear);
    }
    double dTsdp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::Ts, p, x, bilinear);
    }
    // Differentiates the interpolated h in both modes. In bicubic mode hx_px makes the same call
    // and gives the same number; in bilinear mode hx_px interpolates the slope stored in the
    // nodes, so the two can differ. The same holds for dhdp_px against hp_px.
    double dhdx_px(double p, double x) const { return grid::genDx<F>(genIndex::h, p, x, bilinear); }
    double dhdp_px(double p, double x) const { return grid::genDp<F>(genIndex::h, p, x, bilinear); }
    double dsdx_px(double p, double x) const { return grid::genDx<F>(genIndex::s, p, x, bilinear); }
    double dsdp_px(double p, double x) const { return grid::genDp<F>(genIndex::s, p, x, bilinear); }
    double ddTglidedx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::dTglide, p, x, bilinear);
    }
    double ddTglidedp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::dTglide, p, x, bilinear);
    }
    double dCpdx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::Cp, p, x, bilinear);
    }
    double dCpdp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::Cp, p, x, bilinear);
    }
    double dmudx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::mu, p, x, bilinear);
    }
    double dmudp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::mu, p, x, bilinear);
    }
    double dlambdadx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::lambda, p, x, bilinear);
    }
    double dlambdadp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::lambda, p, x, bilinear);
    }
    double dCpCvdx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::CpCv, p, x, bilinear);
    }
    double dCpCvdp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::CpCv, p, x, bilinear);
    }
    double dn_isdx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::n_is, p, x, bilinear);
    }
    double dn_isdp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::n_is, p, x, bilinear);
    }
    double dcdx_px(double p, double x) const { return grid::genDx<F>(genIndex::c, p, x, bilinear); }
    double dcdp_px(double p, double x) const { return grid::genDp<F>(genIndex::c, p, x, bilinear); }
    // The derivatives of hp, hx, vp and vx treat the stored slope as a tabulated property of its
    // own, in both modes. In bicubic mode they are therefore not the exact derivatives of hp_px,
    // hx_px, vp_px and vx_px, which there differentiate the h or v surface and do not read the
    // slope slots as values.
    double dhpdx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::hp, p, x, bilinear);
    }
    double dhpdp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::hp, p, x, bilinear);
    }
    double dhxdx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::hx, p, x, bilinear);
    }
    double dhxdp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::hx, p, x, bilinear);
    }
    double dvpdx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::vp, p, x, bilinear);
    }
    double dvpdp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::vp, p, x, bilinear);
    }
    double dvxdx_px(double p, double x) const {
        return grid::genDx<F>(genIndex::vx, p, x, bilinear);
    }
    double dvxdp_px(double p, double x) const {
        return grid::genDp<F>(genIndex::vx, p, x, bilinear);
    }
    // Of the density 1/v: d(1/v) = -dv / v / v.
    double drhodx2_px(double p, double x) const {
        // Read once and divided by twice. With v = 0.5 and dv/dx = 0.1 the result is -0.1 / 0.5 /
        // 0.5 = -0.4. The slope comes from genDx and not from vx_px, so in bilinear mode it need
        // not match the slope that drho_px uses.
        const double v = v_px(p, x);
        return -grid::genDx<F>(genIndex::v, p, x, bilinear) / v / v;
    }
    // The p-slope at constant x. It is a different quantity from drhodp_px, which holds h constant
    // and so also includes the shift of x needed to keep h unchanged.
    double drhodp2_px(double p, double x) const {
        const double v = v_px(p, x);
        return -grid::genDp<F>(genIndex::v, p, x, bilinear) / v / v;
    }

    // ---- General grid: node slopes of h and v. Bilinear interpolates the
    // stored slopes (difference quotients next to the saturation lines),
    // bicubic differentiates the surface. ----
    double hp_px(double p, double x) const {
        // The literal mode in each branch equals the value of bilinear there. The choice is made
        // here because the two modes call different functions: genHp works with the stored slope,
        // genDp with the h surface.
        return bilinear ? grid::genHp<F>(p, x, true) : grid::genDp<F>(genIndex::h, p, x, false);
    }
    double hx_px(double p, double x) const {
        return bilinear ? grid::genHx<F>(p, x, true) : grid::genDx<F>(genIndex::h, p, x, false);
    }
    // Together with vx_px this is the source of the volume and density changes dv_px and drho_px,
    // so a change to the slope chosen here moves those results too.
    double vp_px(double p, double x) const {
        return bilinear ? grid::genVp<F>(p, x, true) : grid::genDp<F>(genIndex::v, p, x, false);
    }
    double vx_px(double p, double x) const {
        return bilinear ? grid::genVx<F>(p, x, true) : grid::genDx<F>(genIndex::v, p, x, false);
    }
    // The density derivatives at constant h and at constant p.
    double drhodp_px(double p, double x) const { return grid::genDrhodp<F>(p, x, bilinear); }
    // At constant p, h moves through x alone, so the slope is -rho^2 * vx / hx, the form
    // computeGenValuesPipePH_px writes out. With rho = 2, vx = 0.1 and hx = 4 that is -4 * 0.1 / 4
    // = -0.1. The quotient has no finite value where hx is 0.
    double drhodh_px(double p, double x) const { return grid::genDrhodh<F>(p, x, bilinear); }

    // ---- Saturation grid: p limited to PSEUDO; no dependence on x ----
    double hsl_px(double p, double x) const {
        // p is handed on as received; the limit to PSEUDO belongs to the grid function, not to
        // this view. The x argument keeps the signature uniform with the general-grid methods.
        return grid::satValue<F>(satIndex::hsl, p, x, bilinear);
    }
    double hsv_px(double p, double x) const {
        return grid::satValue<F>(satIndex::hsv, p, x, bilinear);
    }
    double ssl_px(double p, double x) const {
        return grid::satValue<F>(satIndex::ssl, p, x, bilinear);
    }
    double ssv_px(double p, double x) const {
        return grid::satValue<F>(satIndex::ssv, p, x, bilinear);
    }
    double Cpsl_px(double p, double x) const {
        return grid::satValue<F>(satIndex::Cpsl, p, x, bilinear);
    }
    double Cpsv_px(double p, double x) const {
        return grid::satValue<F>(satIndex::Cpsv, p, x, bilinear);
    }
    double musl_px(double p, double x) const {
        return grid::satValue<F>(satIndex::musl, p, x, bilinear);
    }
    double musv_px(double p, double x) const {
        return grid::satValue<F>(satIndex::musv, p, x, bilinear);
    }
    double lambdasl_px(double p, double x) const {
        return grid::satValue<F>(satIndex::lambdasl, p, x, bilinear);
    }
    double lambdasv_px(double p, double x) const {
        return grid::satValue<F>(satIndex::lambdasv, p, x, bilinear);
    }
    double csl_px(double p, double x) const {
        return grid::satValue<F>(satIndex::csl, p, x, bilinear);
    }
    double csv_px(double p, double x) const {
        return grid::satValue<F>(satIndex::csv, p, x, bilinear);
    }
    double sigma_px(double p, double x) const {
        return grid::satValue<F>(satIndex::sigma, p, x, bilinear);
    }
    // The saturated densities, reciprocals of the tabulated volumes.
    double rhosl_px(double p, double x) const {
        // The volume is interpolated first and inverted afterwards, which is not the same as
        // interpolating densities: halfway between volumes 1 and 3 a linear read gives v = 2 and a
        // density of 0.5, while the mean of the densities 1 and 1/3 would be about 0.67. The
        // derivatives of rhosl and rhosv below follow the same order.
        return 1.0 / grid::satValue<F>(satIndex::vsl, p, x, bilinear);
    }
    double rhosv_px(double p, double x) const {
        return 1.0 / grid::satValue<F>(satIndex::vsv, p, x, bilinear);
    }
    double dsigmadx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::sigma, p, x, bilinear);
    }
    double dsigmadp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::sigma, p, x, bilinear);
    }
    double dhsldx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::hsl, p, x, bilinear);
    }
    double dhsldp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::hsl, p, x, bilinear);
    }
    double dhsvdx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::hsv, p, x, bilinear);
    }
    double dhsvdp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::hsv, p, x, bilinear);
    }
    double dssldx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::ssl, p, x, bilinear);
    }
    double dssldp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::ssl, p, x, bilinear);
    }
    double dssvdx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::ssv, p, x, bilinear);
    }
    double dssvdp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::ssv, p, x, bilinear);
    }
    double dCpsldx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::Cpsl, p, x, bilinear);
    }
    double dCpsldp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::Cpsl, p, x, bilinear);
    }
    double dCpsvdx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::Cpsv, p, x, bilinear);
    }
    double dCpsvdp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::Cpsv, p, x, bilinear);
    }
    double dmusldx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::musl, p, x, bilinear);
    }
    double dmusldp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::musl, p, x, bilinear);
    }
    double dmusvdx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::musv, p, x, bilinear);
    }
    double dmusvdp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::musv, p, x, bilinear);
    }
    double dlambdasldx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::lambdasl, p, x, bilinear);
    }
    double dlambdasldp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::lambdasl, p, x, bilinear);
    }
    double dlambdasvdx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::lambdasv, p, x, bilinear);
    }
    double dlambdasvdp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::lambdasv, p, x, bilinear);
    }
    double dcsldx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::csl, p, x, bilinear);
    }
    double dcsldp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::csl, p, x, bilinear);
    }
    double dcsvdx_px(double p, double x) const {
        return grid::satDx<F>(satIndex::csv, p, x, bilinear);
    }
    double dcsvdp_px(double p, double x) const {
        return grid::satDp<F>(satIndex::csv, p, x, bilinear);
    }
    // Of the saturated densities: d(1/v) = -dv / v / v.
    double drhosldx_px(double p, double x) const {
        // Value and slope are taken from the same slot, state and mode, so the quotient belongs to
        // the density that rhosl_px returns. With v = 0.002 and a slope of 0.000001 it is
        // -0.000001 / 0.000004 = -0.25.
        const double v = grid::satValue<F>(satIndex::vsl, p, x, bilinear);
        return -grid::satDx<F>(satIndex::vsl, p, x, bilinear) / v / v;
    }
    double drhosldp_px(double p, double x) const {
        const double v = grid::satValue<F>(satIndex::vsl, p, x, bilinear);
        return -grid::satDp<F>(satIndex::vsl, p, x, bilinear) / v / v;
    }
    double drhosvdx_px(double p, double x) const {
        // The vapour form must read vsv in both places; pairing the slope of one phase with the
        // volume of the other would still compile and give a plausible number.
        const double v = grid::satValue<F>(satIndex::vsv, p, x, bilinear);
        return -grid::satDx<F>(satIndex::vsv, p, x, bilinear) / v / v;
    }
    double drhosvdp_px(double p, double x) const {
        const double v = grid::satValue<F>(satIndex::vsv, p, x, bilinear);
        return -grid::satDp<F>(satIndex::vsv, p, x, bilinear) / v / v;
    }

    // ---- First-order changes for a step (dp, dx) of the state ----
    // Of the tabulated properties, from the guarded grid derivatives.
    double dT_px(double p, double x, double dp, double dx) const {
        // The arguments are the state (p, x) followed by the step (dp, dx), pressure first in both
        // pairs. They are all doubles, so a swapped pair is not caught by the compiler. The result
        // is linear in the step, using slopes at the starting state, and so is an estimate for
        // small steps.
        return grid::genChange<F>(genIndex::T, p, x, dp, dx, bilinear);
    }
    double dTs_px(double p, double x, double dp, double dx) const {
        return grid::genChange<F>(genIndex::Ts, p, x, dp, dx, bilinear);
    }
    double dh_px(double p, double x, double dp, double dx) const {
        return grid::genChange<F>(genIndex::h, p, x, dp, dx, bilinear);
    }
    double ds_px(double p, double x, double dp, double dx) const {
        return grid::genChange<F>(genIndex::s, p, x, dp, dx, bilinear);
    }
    double dmu_px(double p, double x, double dp, double dx) const {
        return grid::genChange<F>(genIndex::mu, p, x, dp, dx, bilinear);
    }
    // Changes of the stored slope slots, as with dhpdx_px and its neighbours, and not of what
    // hp_px returns in bicubic mode.
    double dhp_px(double p, double x, double dp, double dx) const {
        return grid::genChange<F>(genIndex::hp, p, x, dp, dx, bilinear);
    }
    double dhx_px(double p, double x, double dp, double dx) const {
        return grid::genChange<F>(genIndex::hx, p, x, dp, dx, bilinear);
    }
    double dvp_px(double p, double x, double dp, double dx) const {
        return grid::genChange<F>(genIndex::vp, p, x, dp, dx, bilinear);
    }
    double dvx_px(double p, double x, double dp, double dx) const {
        return grid::genChange<F>(genIndex::vx, p, x, dp, dx, bilinear);
    }
    // From a pair of the derivatives above.
    double dv_px(double p, double x, double dp, double dx) const {
        // Uses the slopes of vx_px and vp_px in place of genChange, so in bilinear mode it forms
        // the same sum that ComputeDFGenValuesPipev2_px uses for v. With vx = 0.1, dx = 0.02, vp =
        // -0.001 and dp = 5 the change is 0.002 - 0.005 = -0.003.
        return vx_px(p, x) * dx + vp_px(p, x) * dp;
    }
    double dhsl_px(double p, double x, double dp, double dx) const {
        return dhsldx_px(p, x) * dx + dhsldp_px(p, x) * dp;
    }
    double dhsv_px(double p, double x, double dp, double dx) const {
        return dhsvdx_px(p, x) * dx + dhsvdp_px(p, x) * dp;
    }
    double drhosl_px(double p, double x, double dp, double dx) const {
        // Both slopes already contain the factor -1 / v^2, so they are summed as they are; no
        // further conversion from volume to density belongs here.
        return drhosldx_px(p, x) * dx + drhosldp_px(p, x) * dp;
    }
    double drhosv_px(double p, double x, double dp, double dx) const {
        return drhosvdx_px(p, x) * dx + drhosvdp_px(p, x) * dp;
    }
    // Of the density, from the slopes of v: d(1/v) = -rho^2 dv.
    double drho_px(double p, double x, double dp, double dx) const {
        // One density serves both slopes, so the result equals -rho^2 times dv_px apart from
        // rounding. With rho = 2 and a volume change of 0.01 the density changes by -0.04.
        const double rho = rho_px(p, x);
        const double rx = vx_px(p, x) * (rho * (-rho));
        const double rp = vp_px(p, x) * (rho * (-rho));
        return rx * dx + rp * dp;
    }

    // The latent heat at PSEUDO relative to that at the bottom of the
    // saturation grid (a fraction, not a percentage).
    double FPercentPseudo() const {
        // Each enthalpy is read at its own end of the band, vapour at quality 1 and liquid at
        // quality 0, and the difference is the latent heat at the upper pressure limit of the
        // saturation grid.
        const double top =
            hsv_px(F::PSEUDO, kSatVapourQuality) - hsl_px(F::PSEUDO, kSatLiquidQuality);
        const double bottom =
            hsv_px(F::PLSAT, kSatVapourQuality) - hsl_px(F::PLSAT, kSatLiquidQuality);
        // Latent heats of 300 at PSEUDO and 1200 at PLSAT give 0.25. Both are read in the view's
        // mode, so the ratio can differ slightly between bilinear and bicubic.
        return top / bottom;
    }

    // ---- Concentration grid: the liquid concentration of the main component ----
    double cliq_px(double p, double x) const {
        // Fixed at compile time for each fluid, so no component is chosen at run time.
        constexpr int k = concentration::mainLiquidIndex<F>();
        // The lookup receives the pressure returned by satPressure and not p itself, while x is
        // passed unchanged. Code that reads other CON indices at the same state needs the same
        // conversion to stay consistent with this value.
        return grid::conValue<F>(k, grid::satPressure<F>(p), x, bilinear);
    }
};

}  // namespace RefrigerantProperties
