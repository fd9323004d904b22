// RefrigerantInterface: the 270 operations of the object interface. The
// declaration order is the slot order of the dispatch table, the binary
// contract with compiled callers: never reorder, insert or remove one.
// Two-argument operations take the named input pair in its order, e.g.
// T_px(p, x) or p_hx(h, x); the four-argument first-order changes take the
// pair and a step (da, db) of it.
#pragma once

#include <r717/export.h>
#include <r717/records.hpp>

namespace RefrigerantProperties {

// Abstract table of property operations that an implementation overrides and callers reach through
// a base pointer. Scalar operations return a double; the compute operations write a record
// supplied by the caller and, except for computeConcentration_px, take an error code by reference.
// States are expressed as (p, x): solvers named p_, x_ or px_ turn other input pairs into it, and
// many record operations accept those pairs directly. The class holds no data. It declares no
// virtual destructor either, and adding one would take up table slots and move every operation
// behind it.
class R717_API RefrigerantInterface {
public:
    // 0-13: single values at (p, x)
    virtual double T_px(double a, double b) const = 0;
    virtual double Ts_px(double a, double b) const = 0;
    virtual double dTsh_px(double a, double b) const = 0;
    virtual double h_px(double a, double b) const = 0;
    virtual double rho_px(double a, double b) const = 0;
    virtual double s_px(double a, double b) const = 0;
    virtual double Cp_px(double a, double b) const = 0;
    // lambda has slot 7 and mu slot 8, while the records list mu before lambda. Both share one
    // signature, so swapping them to match the records would compile and hand existing callers the
    // other quantity.
    virtual double lambda_px(double a, double b) const = 0;
    virtual double mu_px(double a, double b) const = 0;
    // By the usual definitions nu is mu / rho and Pr is Cp * mu / lambda. An implementation must
    // keep slots 9 and 10 in agreement with slots 4, 6, 7 and 8, units included.
    virtual double nu_px(double a, double b) const = 0;
    virtual double Pr_px(double a, double b) const = 0;
    virtual double CpCv_px(double a, double b) const = 0;
    virtual double n_is_px(double a, double b) const = 0;
    virtual double c_px(double a, double b) const = 0;

    // 14-15: temperature glide at p, specific volume at (p, x)
    virtual double dTglide_p(double p) const = 0;
    // Specific volume is the reciprocal of rho_px: a density of 4 corresponds to a volume of 0.25
    // in matching units. A change to one needs the same change in the other.
    virtual double v_px(double a, double b) const = 0;

    // 16-69: partial derivatives at (p, x) along x and along p
    virtual double dTdx_px(double a, double b) const = 0;
    // Up to slot 67 each pair gives the derivative along x first and along p second, the reverse
    // of the argument order. For a step (dp, dx) the change in T is slot 17 * dp + slot 16 * dx.
    // With slot 16 = 2, slot 17 = 3 and a step of (1, 4), that is 3 + 8 = 11.
    virtual double dTdp_px(double a, double b) const = 0;
    virtual double dTsdx_px(double a, double b) const = 0;
    virtual double dTsdp_px(double a, double b) const = 0;
    virtual double dCpdx_px(double a, double b) const = 0;
    virtual double dCpdp_px(double a, double b) const = 0;
    // The density entries of this block carry a 2 in their names. drhodp_px without the 2 is an
    // operation of its own at slot 128, so overriding one does not provide the other.
    virtual double drhodx2_px(double a, double b) const = 0;
    virtual double drhodp2_px(double a, double b) const = 0;
    virtual double dhdx_px(double a, double b) const = 0;
    virtual double dhdp_px(double a, double b) const = 0;
    virtual double dsdx_px(double a, double b) const = 0;
    virtual double dsdp_px(double a, double b) const = 0;
    virtual double dmudx_px(double a, double b) const = 0;
    virtual double dmudp_px(double a, double b) const = 0;
    virtual double dlambdadx_px(double a, double b) const = 0;
    virtual double dlambdadp_px(double a, double b) const = 0;
    virtual double dCpCvdx_px(double a, double b) const = 0;
    virtual double dCpCvdp_px(double a, double b) const = 0;
    virtual double dcdx_px(double a, double b) const = 0;
    virtual double dcdp_px(double a, double b) const = 0;
    virtual double dn_isdx_px(double a, double b) const = 0;
    virtual double dn_isdp_px(double a, double b) const = 0;
    // dTglide_p at slot 14 takes p alone, and a quantity that depends on p alone has a zero
    // derivative along x. The slot must stay in any case, because the positions after it count on
    // it.
    virtual double ddTglidedx_px(double a, double b) const = 0;
    virtual double ddTglidedp_px(double a, double b) const = 0;
    virtual double dsigmadx_px(double a, double b) const = 0;
    virtual double dsigmadp_px(double a, double b) const = 0;
    // For a pure fluid, saturated values are fixed by pressure alone. These operations still take
    // x, which keeps one signature for the whole block.
    virtual double drhosldx_px(double a, double b) const = 0;
    virtual double drhosldp_px(double a, double b) const = 0;
    virtual double drhosvdx_px(double a, double b) const = 0;
    virtual double drhosvdp_px(double a, double b) const = 0;
    virtual double dhsldx_px(double a, double b) const = 0;
    virtual double dhsldp_px(double a, double b) const = 0;
    virtual double dhsvdx_px(double a, double b) const = 0;
    virtual double dhsvdp_px(double a, double b) const = 0;
    virtual double dssldx_px(double a, double b) const = 0;
    virtual double dssldp_px(double a, double b) const = 0;
    virtual double dssvdx_px(double a, double b) const = 0;
    virtual double dssvdp_px(double a, double b) const = 0;
    virtual double dCpsldx_px(double a, double b) const = 0;
    virtual double dCpsldp_px(double a, double b) const = 0;
    virtual double dCpsvdx_px(double a, double b) const = 0;
    virtual double dCpsvdp_px(double a, double b) const = 0;
    virtual double dmusldx_px(double a, double b) const = 0;
    virtual double dmusldp_px(double a, double b) const = 0;
    virtual double dmusvdx_px(double a, double b) const = 0;
    virtual double dmusvdp_px(double a, double b) const = 0;
    virtual double dlambdasldx_px(double a, double b) const = 0;
    virtual double dlambdasldp_px(double a, double b) const = 0;
    virtual double dlambdasvdx_px(double a, double b) const = 0;
    virtual double dlambdasvdp_px(double a, double b) const = 0;
    virtual double dcsldx_px(double a, double b) const = 0;
    virtual double dcsldp_px(double a, double b) const = 0;
    // The order flips for this last pair: along p at slot 68, along x at slot 69. Lining it up
    // with the pairs above would silently exchange the two results for compiled callers.
    virtual double dcsvdp_px(double a, double b) const = 0;
    virtual double dcsvdx_px(double a, double b) const = 0;

    // 70-85: single values at (p, h)
    virtual double x_ph(double a, double b) const = 0;
    // With x_ph in front, T, Ts and dTsh sit 71 slots after their (p, x) counterparts. From rho to
    // c the distance is 70, because h_px has no counterpart here: Cp is slot 6 there and slot 76
    // here.
    virtual double T_ph(double a, double b) const = 0;
    virtual double Ts_ph(double a, double b) const = 0;
    virtual double dTsh_ph(double a, double b) const = 0;
    virtual double rho_ph(double a, double b) const = 0;
    virtual double s_ph(double a, double b) const = 0;
    virtual double Cp_ph(double a, double b) const = 0;
    virtual double lambda_ph(double a, double b) const = 0;
    virtual double mu_ph(double a, double b) const = 0;
    virtual double nu_ph(double a, double b) const = 0;
    virtual double Pr_ph(double a, double b) const = 0;
    virtual double CpCv_ph(double a, double b) const = 0;
    virtual double n_is_ph(double a, double b) const = 0;
    virtual double c_ph(double a, double b) const = 0;
    // This pair puts the derivative along p first, unlike slots 16 to 67. It supplies the two
    // factors of the first-order change drho_ph at slot 261.
    virtual double drhodp_ph(double a, double b) const = 0;
    virtual double drhodh_ph(double a, double b) const = 0;

    // 86-100: saturated-liquid and saturated-vapour values at (p, x), surface tension
    virtual double hsl_px(double a, double b) const = 0;
    virtual double hsv_px(double a, double b) const = 0;
    virtual double rhosl_px(double a, double b) const = 0;
    virtual double rhosv_px(double a, double b) const = 0;
    virtual double ssl_px(double a, double b) const = 0;
    virtual double ssv_px(double a, double b) const = 0;
    virtual double Cpsl_px(double a, double b) const = 0;
    virtual double Cpsv_px(double a, double b) const = 0;
    virtual double musl_px(double a, double b) const = 0;
    virtual double musv_px(double a, double b) const = 0;
    // Sound speed comes before conductivity here, while SatRefProperties and SatTransportPro list
    // lambdasl and lambdasv ahead of csl and csv. Code that maps slots to record fields must cross
    // over at this point.
    virtual double csl_px(double a, double b) const = 0;
    virtual double csv_px(double a, double b) const = 0;
    virtual double lambdasl_px(double a, double b) const = 0;
    virtual double lambdasv_px(double a, double b) const = 0;
    // Surface tension belongs to the boundary between the phases, so it has no liquid and vapour
    // pair. It follows the seven pairs in slots 86 to 99.
    virtual double sigma_px(double a, double b) const = 0;

    // 101-103: p from (T, x), h from (p, T) and from (p, s)
    virtual double p_Tx(double a, double b) const = 0;
    // At saturation, p and T of a pure fluid are tied together, so this pair cannot tell one
    // two-phase state from another. Use (p, x) or (p, h) where the state may lie between liquid
    // and vapour.
    virtual double h_pT(double a, double b) const = 0;
    virtual double h_ps(double a, double b) const = 0;

    // 104-121: fluid and table constants
    virtual double pc() const = 0;
    virtual double pcPseudo() const = 0;
    virtual double pchlPseudo() const = 0;
    virtual double pchvPseudo() const = 0;
    virtual double Tc() const = 0;
    virtual double xilMax() const = 0;
    virtual double MolarMass() const = 0;
    virtual double qbegin() const = 0;
    virtual double qend() const = 0;
    virtual double pbegin() const = 0;
    virtual double pend() const = 0;
    // The order is begin, end, begin, end, then qinc and deltap, whereas Tinc directly follows
    // Tbeg and Tend. All the constants share one signature, so the compiler would not notice a
    // regrouping.
    virtual double qinc() const = 0;
    virtual double deltap() const = 0;
    virtual double Tlow() const = 0;
    virtual double Thigh() const = 0;
    virtual double Tbeg() const = 0;
    virtual double Tend() const = 0;
    virtual double Tinc() const = 0;

    // 122: component names
    virtual void getRefComposition(const char** names) = 0;

    // 123-128: partial derivatives of h, v and rho at (p, x)
    virtual double hp_px(double a, double b) const = 0;
    // In slots 123 to 126 the derivative along p comes first. Slots 24 and 25 hold the derivatives
    // of h in the opposite order.
    virtual double hx_px(double a, double b) const = 0;
    virtual double vp_px(double a, double b) const = 0;
    virtual double vx_px(double a, double b) const = 0;
    // The inputs locate the state by p and x, but the result is a rate with respect to h. The
    // second argument is therefore x, unlike in drhodh_ph at slot 85.
    virtual double drhodh_px(double a, double b) const = 0;
    virtual double drhodp_px(double a, double b) const = 0;

    // 129-132: pipe records at (p, x)
    virtual void computeGenValuesPipePH_px(double a, double b, GenRefPropertiesPipeph* record,
                                           int& error) = 0;
    // PX refers to the record, which ends in hp, hx, vp and vx; the PH record of the slot before
    // ends in drhodp and drhodh. Both operations take (p, x), so an enthalpy must not be passed as
    // the second argument.
    virtual void computeGenValuesPipePX_px(double a, double b, GenRefPropertiesPipepx* record,
                                           int& error) = 0;
    // This record consists of the six fields that open GenRefPropertiesPipeph, without the density
    // derivatives.
    virtual void computeGenValuesPipev2_px(double a, double b, GenRefPropertiesPipev2* record,
                                           int& error) = 0;
    virtual void computeSatValuesPipe_px(double a, double b, SatRefPropertiesPipe* record,
                                         int& error) = 0;

    // 133-143: records at (p, x)
    virtual void computeGenValues_px(double a, double b, GenRefProperties* record, int& error) = 0;
    // Arguments and record type match slot 133 exactly. Only name and position separate the two,
    // so keep each override under its own name.
    virtual void computeGenValues2_px(double a, double b, GenRefProperties* record, int& error) = 0;
    virtual void computeSatValues_px(double a, double b, SatRefProperties* record, int& error) = 0;
    // The derivative records reuse the value structures, so the type does not show whether a field
    // holds a value or a rate. Slots 136 to 139 run general and saturated along x, then general
    // and saturated along p.
    virtual void computeGenDxValues_px(double a, double b, GenRefProperties* record,
                                       int& error) = 0;
    virtual void computeSatDxValues_px(double a, double b, SatRefProperties* record,
                                       int& error) = 0;
    virtual void computeGenDpValues_px(double a, double b, GenRefProperties* record,
                                       int& error) = 0;
    virtual void computeSatDpValues_px(double a, double b, SatRefProperties* record,
                                       int& error) = 0;
    // This record gives density and dTsh, where GenRefProperties gives specific volume and no
    // dTsh. Code that switches between the two must invert the density.
    virtual void computeGenThermalValues_px(double a, double b, GenThermalPro* record,
                                            int& error) = 0;
    virtual void computeGenTransportValues_px(double a, double b, GenTransportPro* record,
                                              int& error) = 0;
    virtual void computeSatThermalValues_px(double a, double b, SatThermalPro* record,
                                            int& error) = 0;
    virtual void computeSatTransportValues_px(double a, double b, SatTransportPro* record,
                                              int& error) = 0;

    // 144: concentration record at (p, x)
    virtual void computeConcentration_px(double p, double x, Concentration* record) = 0;

    // 145-149: records at (p, h) and (p, T), x from (p, T)
    virtual void computeGenValues_ph(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    // Unlike the general record for (p, h), the saturated record has no p or x fields. For input
    // pairs that hide p or x, a caller who needs them must use the solver or the general record.
    virtual void computeSatValues_ph(double a, double b, SatRefProperties* record, int& error) = 0;
    // There is no error argument, so the returned double is the sole direct result. In the
    // two-phase region of a pure fluid, p and T do not determine x.
    virtual double x_pT(double a, double b) const = 0;
    virtual void computeGenValues_pT(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_pT(double a, double b, SatRefProperties* record, int& error) = 0;

    // 150-155: (T, Ts) and (T, h): solvers and records
    virtual void px_TTs(double a, double b, pxProperties* state, int& error) const = 0;
    // The pair is T and Ts, in that order. Inside the two-phase region of a pure fluid both
    // temperatures coincide, so the pair cannot single out one x there.
    virtual void computeGenValues_TTs(double a, double b, GenRefPropertiesAll* record,
                                      int& error) = 0;
    virtual void computeSatValues_TTs(double a, double b, SatRefProperties* record, int& error) = 0;
    // Neither p nor x is among the inputs, so the solver writes both into the caller's state
    // record and reports through error. It is const, while the record operations after it are not
    // and so cannot be called on a const object.
    virtual void px_Th(double a, double b, pxProperties* state, int& error) const = 0;
    virtual void computeGenValues_Th(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_Th(double a, double b, SatRefProperties* record, int& error) = 0;

    // 156-160: records at (T, x) and (Ts, x), p from (Ts, x)
    virtual void computeGenValues_Tx(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_Tx(double a, double b, SatRefProperties* record, int& error) = 0;
    // Ts before the last letter means one input, so this takes (Ts, x). The counterpart for (T, x)
    // is p_Tx, far away at slot 101.
    virtual double p_Tsx(double a, double b) const = 0;
    virtual void computeGenValues_Tsx(double a, double b, GenRefPropertiesAll* record,
                                      int& error) = 0;
    virtual void computeSatValues_Tsx(double a, double b, SatRefProperties* record, int& error) = 0;

    // 161-172: p from (h, x), (v, x), (dTsh, x), (s, x) and their records
    virtual double p_hx(double a, double b) const = 0;
    // With x given, p is the single unknown. That is why p_hx returns a plain double without an
    // error code, while both record operations do take one.
    virtual void computeGenValues_hx(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_hx(double a, double b, SatRefProperties* record, int& error) = 0;
    virtual double p_vx(double a, double b) const = 0;
    virtual void computeGenValues_vx(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_vx(double a, double b, SatRefProperties* record, int& error) = 0;
    // The first argument is dTsh and the second is x. Both are doubles, so reversed arguments
    // compile without a warning.
    virtual double p_dTshx(double a, double b) const = 0;
    virtual void computeGenValues_dTshx(double a, double b, GenRefPropertiesAll* record,
                                        int& error) = 0;
    virtual void computeSatValues_dTshx(double a, double b, SatRefProperties* record,
                                        int& error) = 0;
    virtual double p_sx(double a, double b) const = 0;
    virtual void computeGenValues_sx(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_sx(double a, double b, SatRefProperties* record, int& error) = 0;

    // 173-190: (T, dTsh) (T, s) (h, s) (h, dTsh) (s, dTsh) (T, v): solvers, records
    virtual void px_TdTsh(double a, double b, pxProperties* state, int& error) const = 0;
    virtual void computeGenValues_TdTsh(double a, double b, GenRefPropertiesAll* record,
                                        int& error) = 0;
    virtual void computeSatValues_TdTsh(double a, double b, SatRefProperties* record,
                                        int& error) = 0;
    // Here the name stands for the pair T and s, not for Ts. The operations for the single input
    // Ts carry a further quantity, as in px_Tss or px_Tsh.
    virtual void px_Ts(double a, double b, pxProperties* state, int& error) const = 0;
    virtual void computeGenValues_Ts(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_Ts(double a, double b, SatRefProperties* record, int& error) = 0;
    virtual void px_hs(double a, double b, pxProperties* state, int& error) const = 0;
    virtual void computeGenValues_hs(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_hs(double a, double b, SatRefProperties* record, int& error) = 0;
    // h comes first and dTsh second. In the solvers of slots 173 to 190, dTsh is the second
    // argument wherever it occurs.
    virtual void px_hdTsh(double a, double b, pxProperties* state, int& error) const = 0;
    virtual void computeGenValues_hdTsh(double a, double b, GenRefPropertiesAll* record,
                                        int& error) = 0;
    virtual void computeSatValues_hdTsh(double a, double b, SatRefProperties* record,
                                        int& error) = 0;
    virtual void px_sdTsh(double a, double b, pxProperties* state, int& error) const = 0;
    virtual void computeGenValues_sdTsh(double a, double b, GenRefPropertiesAll* record,
                                        int& error) = 0;
    virtual void computeSatValues_sdTsh(double a, double b, SatRefProperties* record,
                                        int& error) = 0;
    // From here on the px_ solvers are not const, unlike px_TTs through px_sdTsh. An override must
    // repeat the qualifier exactly; otherwise it declares a new function and the class stays
    // abstract.
    virtual void px_Tv(double a, double b, pxProperties* state, int& error) = 0;
    virtual void computeGenValues_Tv(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_Tv(double a, double b, SatRefProperties* record, int& error) = 0;

    // 191-199: x from (p, v), (p, dTsh), (p, s) and their records
    virtual double x_pv(double a, double b, int& error) const = 0;
    virtual void computeGenValues_pv(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_pv(double a, double b, SatRefProperties* record, int& error) = 0;
    // The x solvers for (p, v), (p, dTsh) and (p, s) return x and also take an error argument,
    // which x_ph at slot 70 and x_pT at slot 147 lack. Calls are therefore not interchangeable by
    // renaming.
    virtual double x_pdTsh(double a, double b, int& error) const = 0;
    virtual void computeGenValues_pdTsh(double a, double b, GenRefPropertiesAll* record,
                                        int& error) = 0;
    virtual void computeSatValues_pdTsh(double a, double b, SatRefProperties* record,
                                        int& error) = 0;
    virtual double x_ps(double a, double b, int& error) const = 0;
    virtual void computeGenValues_ps(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_ps(double a, double b, SatRefProperties* record, int& error) = 0;

    // 200-219: (Ts, h) (Ts, v) (Ts, dTsh) (Ts, s) (v, dTsh) (v, s) (h, v): solvers, records
    virtual void px_Tsh(double a, double b, pxProperties* state, int& error) = 0;
    // The inputs are Ts and h. The version for T and h is computeGenValues_Th at slot 154, with
    // the same signature, so one missing letter selects a different pair without a compile error.
    virtual void computeGenValues_Tsh(double a, double b, GenRefPropertiesAll* record,
                                      int& error) = 0;
    virtual void computeSatValues_Tsh(double a, double b, SatRefProperties* record, int& error) = 0;
    virtual void px_Tsv(double a, double b, pxProperties* state, int& error) = 0;
    virtual void computeGenValues_Tsv(double a, double b, GenRefPropertiesAll* record,
                                      int& error) = 0;
    virtual void computeSatValues_Tsv(double a, double b, SatRefProperties* record, int& error) = 0;
    // This pair has record operations but no px_ solver in the table. A caller who wants only p
    // and x can read them from the general record at slot 206.
    virtual void computeGenValues_TsdTsh(double a, double b, GenRefPropertiesAll* record,
                                         int& error) = 0;
    virtual void computeSatValues_TsdTsh(double a, double b, SatRefProperties* record,
                                         int& error) = 0;
    // The first s belongs to Ts and the last one is the second input s. The pair T and s is px_Ts
    // at slot 176.
    virtual void px_Tss(double a, double b, pxProperties* state, int& error) = 0;
    virtual void computeGenValues_Tss(double a, double b, GenRefPropertiesAll* record,
                                      int& error) = 0;
    virtual void computeSatValues_Tss(double a, double b, SatRefProperties* record, int& error) = 0;
    virtual void px_vdTsh(double a, double b, pxProperties* state, int& error) = 0;
    virtual void computeGenValues_vdTsh(double a, double b, GenRefPropertiesAll* record,
                                        int& error) = 0;
    virtual void computeSatValues_vdTsh(double a, double b, SatRefProperties* record,
                                        int& error) = 0;
    // Since px_vs has three slots, the group runs from 214 to 216 and px_hv starts at 217.
    // Dropping an operation that looks redundant would shift all that follow.
    virtual void px_vs(double a, double b, pxProperties* state, int& error) = 0;
    virtual void computeGenValues_vs(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_vs(double a, double b, SatRefProperties* record, int& error) = 0;
    virtual void px_hv(double a, double b, pxProperties* state, int& error) = 0;
    virtual void computeGenValues_hv(double a, double b, GenRefPropertiesAll* record,
                                     int& error) = 0;
    virtual void computeSatValues_hv(double a, double b, SatRefProperties* record, int& error) = 0;

    // 220-223: identification, version, pseudo-critical fraction, component count
    virtual const char* getName() const = 0;
    // The caller owns the record, ten character arrays of 200 bytes or 2000 bytes in all, and must
    // keep it alive for the call. The strings at slots 237 to 239 come back as pointers instead.
    virtual void getVersion(versionControl* record) = 0;
    virtual double FPercentPseudo() const = 0;
    // This is the component count that goes with getRefComposition at slot 122. Query it first to
    // size the array of name pointers passed there.
    virtual int getRefComNum() const = 0;

    // 224-231: partial derivatives of vp, vx, hp, hx at (p, x)
    virtual double dvpdx_px(double a, double b) const = 0;
    virtual double dvpdp_px(double a, double b) const = 0;
    // Slots 224 to 231 go back to x first and p second. For a smooth v(p, x), dvpdx_px and
    // dvxdp_px are the same mixed derivative in theory, but they remain separate slots.
    virtual double dvxdx_px(double a, double b) const = 0;
    virtual double dvxdp_px(double a, double b) const = 0;
    virtual double dhpdx_px(double a, double b) const = 0;
    virtual double dhpdp_px(double a, double b) const = 0;
    virtual double dhxdx_px(double a, double b) const = 0;
    virtual double dhxdp_px(double a, double b) const = 0;

    // 232-235: pipe records of the derivatives along p and x
    virtual void computeDpGenValuesPipev2_px(double a, double b, GenRefPropertiesPipev2* record,
                                             int& error) = 0;
    // Both general records come first here, along p and then along x, followed by both saturated
    // ones. Slots 136 to 139 instead start with x and alternate general and saturated.
    virtual void computeDxGenValuesPipev2_px(double a, double b, GenRefPropertiesPipev2* record,
                                             int& error) = 0;
    virtual void computeDpSatValuesPipe_px(double a, double b, SatRefPropertiesPipe* record,
                                           int& error) = 0;
    virtual void computeDxSatValuesPipe_px(double a, double b, SatRefPropertiesPipe* record,
                                           int& error) = 0;

    // 236-239: liquid concentration at (p, x), information strings
    virtual double cliq_px(double a, double b) const = 0;
    // The const result means the caller may read the text but not write to it. The declaration
    // hands over no buffer, so do not free the pointer.
    virtual const char* getVersionInfo() const = 0;
    virtual const char* getUnitInfo() const = 0;
    virtual const char* getFldFileInfo() const = 0;

    // 240-248: first-order changes for a step (da, db)
    virtual double dT_px(double a, double b, double da, double db) const = 0;
    // This is the change of Ts, while ds_px two slots further is the change of s. A first-order
    // change is linear in the step: doubling both da and db doubles it, and a zero step gives
    // zero.
    virtual double dTs_px(double a, double b, double da, double db) const = 0;
    virtual double dh_px(double a, double b, double da, double db) const = 0;
    virtual double ds_px(double a, double b, double da, double db) const = 0;
    virtual double drho_px(double a, double b, double da, double db) const = 0;
    // Here da is a step in p and db a step in h. The factors are dxdp_ph and dxdh_ph at slots 266
    // and 267; with values 2 and -1 and a step of (0.5, 3), the change is 1 - 3 = -2.
    virtual double dx_ph(double a, double b, double da, double db) const = 0;
    virtual double dc_ph(double a, double b, double da, double db) const = 0;
    virtual double dmu_ph(double a, double b, double da, double db) const = 0;
    // db is a step in s, not in x or h. The partial derivatives of h at (p, s) have no slots of
    // their own, so an implementation must obtain them otherwise.
    virtual double dh_ps(double a, double b, double da, double db) const = 0;

    // 249-250: pipe records of a first-order change
    virtual void ComputeDFGenValuesPipev2_px(double p, double x, double dp, double dx,
                                             GenRefPropertiesPipev2* record, int& error) = 0;
    // These two names begin with a capital C, and an override must match the case. The record
    // fields hold changes caused by the step (dp, dx), not property values.
    virtual void ComputeDFSatValuesPipe_px(double p, double x, double dp, double dx,
                                           SatRefPropertiesPipe* record, int& error) = 0;

    // 251-265: first-order changes for a step (da, db)
    virtual double dhsl_px(double a, double b, double da, double db) const = 0;
    // This is the change of vp, itself a derivative, while dv_px at slot 259 is the change of v.
    // Its factors are dvpdp_px for the step in p and dvpdx_px for the step in x.
    virtual double dvp_px(double a, double b, double da, double db) const = 0;
    virtual double dmu_px(double a, double b, double da, double db) const = 0;
    virtual double dvx_px(double a, double b, double da, double db) const = 0;
    virtual double dhx_px(double a, double b, double da, double db) const = 0;
    // hx comes before hp in slots 255 and 256, although vp came before vx in slots 252 and 254.
    // Those two are also separated by dmu_px, so no regular pattern can be assumed.
    virtual double dhp_px(double a, double b, double da, double db) const = 0;
    virtual double drhosl_px(double a, double b, double da, double db) const = 0;
    virtual double drhosv_px(double a, double b, double da, double db) const = 0;
    virtual double dv_px(double a, double b, double da, double db) const = 0;
    virtual double dCpCv_ph(double a, double b, double da, double db) const = 0;
    // Same quantity as drho_px at slot 244, but db is a step in h here. Passing a step in x would
    // scale the wrong derivative.
    virtual double drho_ph(double a, double b, double da, double db) const = 0;
    virtual double dlambda_ph(double a, double b, double da, double db) const = 0;
    virtual double dCp_ph(double a, double b, double da, double db) const = 0;
    virtual double dh_pT(double a, double b, double da, double db) const = 0;
    // da is a step in T and db a step in x, while the result is a change in pressure. The base
    // point must be given as (T, x) too, as for p_Tx.
    virtual double dp_Tx(double a, double b, double da, double db) const = 0;

    // 266-269: derivatives of x at (p, h), change of hsv, critical-pressure change
    virtual double dxdp_ph(double a, double b) const = 0;
    // Derivative along the second input h; the one along p comes before it at slot 266.
    virtual double dxdh_ph(double a, double b) const = 0;
    // The vapour counterpart of dhsl_px stands here, seventeen slots after it, not beside it.
    // Moving it next to slot 251 would shift slots 252 to 267.
    virtual double dhsv_px(double a, double b, double da, double db) const = 0;
    // Slot 269 closes the table of 270, counted from 0. Unlike the other change operations it
    // takes neither a base point nor a step.
    virtual double dpc() const = 0;
};

}  // namespace RefrigerantProperties
