/// \file
/// The object interface: RefrigerantInterface, the 270 operations of an
/// object from createRefrigerant().
///
/// The declaration order is the slot order of the dispatch table, the binary
/// contract with compiled callers: never reorder, insert or remove one.
/// Operations are named by the quantity, then the inputs (T_px: temperature
/// from p and x); their arguments are those inputs in that order, in SI
/// units, and the records and codes after them. The Doxygen lines \\at_px,
/// \\step_px and the like stand for the parameter lines of an input pair
/// (docs/Doxyfile.in).
///
/// The declarations and their comments are generated from
/// tools/surface/manifest.py by tools/surface/generate.py.
#pragma once

#include <r717/export.h>
#include <r717/records.hpp>

namespace RefrigerantProperties {

/// The 270 operations on the tables of ammonia, in slot order.
///
/// An object holds no state: any number of threads may share one, and all
/// objects behave alike. Every value is SI (Pa, K, J/kg, J/(kg K), m3/kg,
/// kg/m3, Pa s, W/(m K), m/s, N/m); x is the generalised quality. Single
/// values never report anything; records and solvers report through their
/// int& code (error_codes.hpp). The process-wide switch Use_bilinear
/// chooses bilinear (default) or bicubic interpolation for every call.
class R717_API RefrigerantInterface {
public:
    // BEGIN generated [declarations] by tools/surface/generate.py from tools/surface/manifest.py
    /// \name Values at (p, x)
    /// Slots 0-15. One property of the state (p, x), interpolated in the tables (bilinear,
    /// or bicubic while Use_bilinear is false). They check nothing and report nothing:
    /// outside the tables they extrapolate the edge cell; a record operation tells whether
    /// a state is valid.
    ///@{

    /// Temperature.
    /// \at_px
    /// \return T, K
    virtual double T_px(double p, double x) const noexcept = 0;

    /// Saturation temperature at the pressure (at and above PSEUDO the constant 399.78 K
    /// of the tables).
    /// \at_px
    /// \return Ts, K
    virtual double Ts_px(double p, double x) const noexcept = 0;

    /// Superheat T - Ts: negative for subcooled liquid, 0 in the two-phase region.
    /// \at_px
    /// \return dTsh, K
    virtual double dTsh_px(double p, double x) const noexcept = 0;

    /// Specific enthalpy.
    /// \at_px
    /// \return h, J/kg
    virtual double h_px(double p, double x) const noexcept = 0;

    /// Density, 1/v.
    /// \at_px
    /// \return rho, kg/m3
    virtual double rho_px(double p, double x) const noexcept = 0;

    /// Specific entropy.
    /// \at_px
    /// \return s, J/(kg K)
    virtual double s_px(double p, double x) const noexcept = 0;

    /// Isobaric heat capacity.
    /// \at_px
    /// \return Cp, J/(kg K)
    virtual double Cp_px(double p, double x) const noexcept = 0;

    /// Thermal conductivity.
    /// \at_px
    /// \return lambda, W/(m K)
    virtual double lambda_px(double p, double x) const noexcept = 0;

    /// Dynamic viscosity.
    /// \at_px
    /// \return mu, Pa s
    virtual double mu_px(double p, double x) const noexcept = 0;

    /// Kinematic viscosity mu v.
    /// \at_px
    /// \return nu, m2/s
    virtual double nu_px(double p, double x) const noexcept = 0;

    /// Prandtl number Cp mu / lambda.
    /// \at_px
    /// \return Pr, dimensionless
    virtual double Pr_px(double p, double x) const noexcept = 0;

    /// Heat-capacity ratio Cp/Cv.
    /// \at_px
    /// \return Cp/Cv, dimensionless
    virtual double CpCv_px(double p, double x) const noexcept = 0;

    /// Isentropic exponent rho c^2 / p.
    /// \at_px
    /// \return n_is, dimensionless
    virtual double n_is_px(double p, double x) const noexcept = 0;

    /// Speed of sound.
    /// \at_px
    /// \return c, m/s
    virtual double c_px(double p, double x) const noexcept = 0;

    /// Temperature glide at the pressure (0: ammonia is a pure fluid).
    /// \in_p
    /// \return dTglide, K
    virtual double dTglide_p(double p) const noexcept = 0;

    /// Specific volume.
    /// \at_px
    /// \return v, m3/kg
    virtual double v_px(double p, double x) const noexcept = 0;

    ///@}
    /// \name Partial derivatives at (p, x)
    /// Slots 16-69: dQdx_px is the partial derivative of the quantity Q in x at constant
    /// p, dQdp_px in p at constant x, from the same interpolant as the values. Outside the
    /// valid region a derivative keeps the sign of the one at the nearest valid state and
    /// at least a thousandth of its size (1e-6 where that one is 0), so that Newton steps
    /// built on it never divide by zero. The saturation properties depend on p alone:
    /// their x-derivatives are 0 in range (1e-6 outside it). Note dcsvdp_px before
    /// dcsvdx_px in slots 68 and 69.
    ///@{

    /// Partial derivative of the temperature in x at constant p.
    /// \at_px
    /// \return K per unit x
    virtual double dTdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the temperature in p at constant x.
    /// \at_px
    /// \return K per Pa
    virtual double dTdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the saturation temperature in x at constant p.
    /// \at_px
    /// \return K per unit x
    virtual double dTsdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the saturation temperature in p at constant x.
    /// \at_px
    /// \return K per Pa
    virtual double dTsdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the isobaric heat capacity in x at constant p.
    /// \at_px
    /// \return J/(kg K) per unit x
    virtual double dCpdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the isobaric heat capacity in p at constant x.
    /// \at_px
    /// \return J/(kg K) per Pa
    virtual double dCpdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the density in x at constant p. From the derivative of the
    /// specific volume, -(dv)/v^2.
    /// \at_px
    /// \return kg/m3 per unit x
    virtual double drhodx2_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the density in p at constant x. From the derivative of the
    /// specific volume, -(dv)/v^2.
    /// \at_px
    /// \return kg/m3 per Pa
    virtual double drhodp2_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific enthalpy in x at constant p.
    /// \at_px
    /// \return J/kg per unit x
    virtual double dhdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific enthalpy in p at constant x.
    /// \at_px
    /// \return J/kg per Pa
    virtual double dhdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific entropy in x at constant p.
    /// \at_px
    /// \return J/(kg K) per unit x
    virtual double dsdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific entropy in p at constant x.
    /// \at_px
    /// \return J/(kg K) per Pa
    virtual double dsdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the dynamic viscosity in x at constant p.
    /// \at_px
    /// \return Pa s per unit x
    virtual double dmudx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the dynamic viscosity in p at constant x.
    /// \at_px
    /// \return Pa s per Pa
    virtual double dmudp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the thermal conductivity in x at constant p.
    /// \at_px
    /// \return W/(m K) per unit x
    virtual double dlambdadx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the thermal conductivity in p at constant x.
    /// \at_px
    /// \return W/(m K) per Pa
    virtual double dlambdadp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the heat-capacity ratio Cp/Cv in x at constant p.
    /// \at_px
    /// \return per unit x
    virtual double dCpCvdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the heat-capacity ratio Cp/Cv in p at constant x.
    /// \at_px
    /// \return 1/Pa
    virtual double dCpCvdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the speed of sound in x at constant p.
    /// \at_px
    /// \return m/s per unit x
    virtual double dcdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the speed of sound in p at constant x.
    /// \at_px
    /// \return m/s per Pa
    virtual double dcdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the isentropic exponent in x at constant p.
    /// \at_px
    /// \return per unit x
    virtual double dn_isdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the isentropic exponent in p at constant x.
    /// \at_px
    /// \return 1/Pa
    virtual double dn_isdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the temperature glide in x at constant p.
    /// \at_px
    /// \return K per unit x
    virtual double ddTglidedx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the temperature glide in p at constant x.
    /// \at_px
    /// \return K per Pa
    virtual double ddTglidedp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the surface tension in x at constant p.
    /// \at_px
    /// \return N/m per unit x
    virtual double dsigmadx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the surface tension in p at constant x.
    /// \at_px
    /// \return N/m per Pa
    virtual double dsigmadp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the density of saturated liquid in x at constant p.
    /// \at_px
    /// \return kg/m3 per unit x
    virtual double drhosldx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the density of saturated liquid in p at constant x.
    /// \at_px
    /// \return kg/m3 per Pa
    virtual double drhosldp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the density of saturated vapour in x at constant p.
    /// \at_px
    /// \return kg/m3 per unit x
    virtual double drhosvdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the density of saturated vapour in p at constant x.
    /// \at_px
    /// \return kg/m3 per Pa
    virtual double drhosvdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific enthalpy of saturated liquid in x at constant p.
    /// \at_px
    /// \return J/kg per unit x
    virtual double dhsldx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific enthalpy of saturated liquid in p at constant x.
    /// \at_px
    /// \return J/kg per Pa
    virtual double dhsldp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific enthalpy of saturated vapour in x at constant p.
    /// \at_px
    /// \return J/kg per unit x
    virtual double dhsvdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific enthalpy of saturated vapour in p at constant x.
    /// \at_px
    /// \return J/kg per Pa
    virtual double dhsvdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific entropy of saturated liquid in x at constant p.
    /// \at_px
    /// \return J/(kg K) per unit x
    virtual double dssldx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific entropy of saturated liquid in p at constant x.
    /// \at_px
    /// \return J/(kg K) per Pa
    virtual double dssldp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific entropy of saturated vapour in x at constant p.
    /// \at_px
    /// \return J/(kg K) per unit x
    virtual double dssvdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the specific entropy of saturated vapour in p at constant x.
    /// \at_px
    /// \return J/(kg K) per Pa
    virtual double dssvdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the isobaric heat capacity of saturated liquid in x at
    /// constant p.
    /// \at_px
    /// \return J/(kg K) per unit x
    virtual double dCpsldx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the isobaric heat capacity of saturated liquid in p at
    /// constant x.
    /// \at_px
    /// \return J/(kg K) per Pa
    virtual double dCpsldp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the isobaric heat capacity of saturated vapour in x at
    /// constant p.
    /// \at_px
    /// \return J/(kg K) per unit x
    virtual double dCpsvdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the isobaric heat capacity of saturated vapour in p at
    /// constant x.
    /// \at_px
    /// \return J/(kg K) per Pa
    virtual double dCpsvdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the dynamic viscosity of saturated liquid in x at constant p.
    /// \at_px
    /// \return Pa s per unit x
    virtual double dmusldx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the dynamic viscosity of saturated liquid in p at constant x.
    /// \at_px
    /// \return Pa s per Pa
    virtual double dmusldp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the dynamic viscosity of saturated vapour in x at constant p.
    /// \at_px
    /// \return Pa s per unit x
    virtual double dmusvdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the dynamic viscosity of saturated vapour in p at constant x.
    /// \at_px
    /// \return Pa s per Pa
    virtual double dmusvdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the thermal conductivity of saturated liquid in x at constant
    /// p.
    /// \at_px
    /// \return W/(m K) per unit x
    virtual double dlambdasldx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the thermal conductivity of saturated liquid in p at constant
    /// x.
    /// \at_px
    /// \return W/(m K) per Pa
    virtual double dlambdasldp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the thermal conductivity of saturated vapour in x at constant
    /// p.
    /// \at_px
    /// \return W/(m K) per unit x
    virtual double dlambdasvdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the thermal conductivity of saturated vapour in p at constant
    /// x.
    /// \at_px
    /// \return W/(m K) per Pa
    virtual double dlambdasvdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the speed of sound in saturated liquid in x at constant p.
    /// \at_px
    /// \return m/s per unit x
    virtual double dcsldx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the speed of sound in saturated liquid in p at constant x.
    /// \at_px
    /// \return m/s per Pa
    virtual double dcsldp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the speed of sound in saturated vapour in p at constant x.
    /// \at_px
    /// \return m/s per Pa
    virtual double dcsvdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the speed of sound in saturated vapour in x at constant p.
    /// \at_px
    /// \return m/s per unit x
    virtual double dcsvdx_px(double p, double x) const noexcept = 0;

    ///@}
    /// \name Values at (p, h)
    /// Slots 70-85: the (p, x) operation of the same stem at x = x_ph(p, h); no iteration,
    /// no code.
    ///@{

    /// Generalised quality (h - hl) / (hv - hl), with hl and hv at min(p, PSEUDO); not
    /// limited to [0, 1].
    /// \at_ph
    /// \return x, dimensionless
    virtual double x_ph(double p, double h) const noexcept = 0;

    /// Temperature: T_px at x = x_ph(p, h).
    /// \at_ph
    /// \return T, K
    virtual double T_ph(double p, double h) const noexcept = 0;

    /// Saturation temperature at the pressure.
    /// \at_ph
    /// \return Ts, K
    virtual double Ts_ph(double p, double h) const noexcept = 0;

    /// Superheat T - Ts.
    /// \at_ph
    /// \return dTsh, K
    virtual double dTsh_ph(double p, double h) const noexcept = 0;

    /// Density.
    /// \at_ph
    /// \return rho, kg/m3
    virtual double rho_ph(double p, double h) const noexcept = 0;

    /// Specific entropy.
    /// \at_ph
    /// \return s, J/(kg K)
    virtual double s_ph(double p, double h) const noexcept = 0;

    /// Isobaric heat capacity.
    /// \at_ph
    /// \return Cp, J/(kg K)
    virtual double Cp_ph(double p, double h) const noexcept = 0;

    /// Thermal conductivity.
    /// \at_ph
    /// \return lambda, W/(m K)
    virtual double lambda_ph(double p, double h) const noexcept = 0;

    /// Dynamic viscosity.
    /// \at_ph
    /// \return mu, Pa s
    virtual double mu_ph(double p, double h) const noexcept = 0;

    /// Kinematic viscosity.
    /// \at_ph
    /// \return nu, m2/s
    virtual double nu_ph(double p, double h) const noexcept = 0;

    /// Prandtl number.
    /// \at_ph
    /// \return Pr, dimensionless
    virtual double Pr_ph(double p, double h) const noexcept = 0;

    /// Heat-capacity ratio Cp/Cv.
    /// \at_ph
    /// \return Cp/Cv, dimensionless
    virtual double CpCv_ph(double p, double h) const noexcept = 0;

    /// Isentropic exponent.
    /// \at_ph
    /// \return n_is, dimensionless
    virtual double n_is_ph(double p, double h) const noexcept = 0;

    /// Speed of sound.
    /// \at_ph
    /// \return c, m/s
    virtual double c_ph(double p, double h) const noexcept = 0;

    /// Partial derivative of the density in p at constant h.
    /// \at_ph
    /// \return kg/(m3 Pa)
    virtual double drhodp_ph(double p, double h) const noexcept = 0;

    /// Partial derivative of the density in h at constant p.
    /// \at_ph
    /// \return kg^2/(m3 J)
    virtual double drhodh_ph(double p, double h) const noexcept = 0;

    ///@}
    /// \name Saturated liquid and vapour
    /// Slots 86-100: properties of saturated liquid (sl) and saturated vapour (sv) at the
    /// pressure. x is not used (any value gives the same result); pressures above PSEUDO
    /// give the values at PSEUDO.
    ///@{

    /// Specific enthalpy of saturated liquid at the pressure.
    /// \at_px
    /// \return hsl, J/kg
    virtual double hsl_px(double p, double x) const noexcept = 0;

    /// Specific enthalpy of saturated vapour at the pressure.
    /// \at_px
    /// \return hsv, J/kg
    virtual double hsv_px(double p, double x) const noexcept = 0;

    /// Density of saturated liquid at the pressure.
    /// \at_px
    /// \return rhosl, kg/m3
    virtual double rhosl_px(double p, double x) const noexcept = 0;

    /// Density of saturated vapour at the pressure.
    /// \at_px
    /// \return rhosv, kg/m3
    virtual double rhosv_px(double p, double x) const noexcept = 0;

    /// Specific entropy of saturated liquid at the pressure.
    /// \at_px
    /// \return ssl, J/(kg K)
    virtual double ssl_px(double p, double x) const noexcept = 0;

    /// Specific entropy of saturated vapour at the pressure.
    /// \at_px
    /// \return ssv, J/(kg K)
    virtual double ssv_px(double p, double x) const noexcept = 0;

    /// Isobaric heat capacity of saturated liquid at the pressure.
    /// \at_px
    /// \return Cpsl, J/(kg K)
    virtual double Cpsl_px(double p, double x) const noexcept = 0;

    /// Isobaric heat capacity of saturated vapour at the pressure.
    /// \at_px
    /// \return Cpsv, J/(kg K)
    virtual double Cpsv_px(double p, double x) const noexcept = 0;

    /// Dynamic viscosity of saturated liquid at the pressure.
    /// \at_px
    /// \return musl, Pa s
    virtual double musl_px(double p, double x) const noexcept = 0;

    /// Dynamic viscosity of saturated vapour at the pressure.
    /// \at_px
    /// \return musv, Pa s
    virtual double musv_px(double p, double x) const noexcept = 0;

    /// Speed of sound in saturated liquid at the pressure.
    /// \at_px
    /// \return csl, m/s
    virtual double csl_px(double p, double x) const noexcept = 0;

    /// Speed of sound in saturated vapour at the pressure.
    /// \at_px
    /// \return csv, m/s
    virtual double csv_px(double p, double x) const noexcept = 0;

    /// Thermal conductivity of saturated liquid at the pressure.
    /// \at_px
    /// \return lambdasl, W/(m K)
    virtual double lambdasl_px(double p, double x) const noexcept = 0;

    /// Thermal conductivity of saturated vapour at the pressure.
    /// \at_px
    /// \return lambdasv, W/(m K)
    virtual double lambdasv_px(double p, double x) const noexcept = 0;

    /// Surface tension at the pressure.
    /// \at_px
    /// \return sigma, N/m
    virtual double sigma_px(double p, double x) const noexcept = 0;

    ///@}
    /// \name Values from other inputs
    /// Slots 101-103: solved single values without a code.
    ///@{

    /// Pressure at which the temperature at quality x is T.
    /// Two Newton searches, below and above PSEUDO; returns PSEUDO where x is that of T
    /// there, the first search that reaches T otherwise, and the lower search's last
    /// pressure, silently, where neither does (the (T, x) records report that case).
    /// \at_Tx
    /// \return p, Pa
    virtual double p_Tx(double T, double x) const noexcept = 0;

    /// Specific enthalpy at the pressure for the temperature, h_px(p, x_pT(p, T)); at the
    /// saturation temperature, the saturated liquid.
    /// \at_pT
    /// \return h, J/kg
    virtual double h_pT(double p, double T) const noexcept = 0;

    /// Specific enthalpy at the pressure for the entropy; beyond the entropy range of the
    /// tables extrapolated linearly in s.
    /// \at_ps
    /// \return h, J/kg
    virtual double h_ps(double p, double s) const noexcept = 0;

    ///@}
    /// \name Fluid and table constants
    /// Slots 104-122.
    ///@{

    /// Critical pressure (11.333 MPa), above the tables.
    /// \return Pa
    virtual double pc() const noexcept = 0;

    /// Pseudo-critical pressure PSEUDO (10.265 MPa): the top of the saturation tables;
    /// above it x is measured from two fixed enthalpies.
    /// \return Pa
    virtual double pcPseudo() const noexcept = 0;

    /// Enthalpy of saturated liquid at PSEUDO, the x = 0 enthalpy at and above it.
    /// \return J/kg
    virtual double pchlPseudo() const noexcept = 0;

    /// Enthalpy of saturated vapour at PSEUDO, the x = 1 enthalpy at and above it.
    /// \return J/kg
    virtual double pchvPseudo() const noexcept = 0;

    /// Critical temperature (405.4 K).
    /// \return K
    virtual double Tc() const noexcept = 0;

    /// Largest liquid fraction (1 for a pure fluid).
    /// \return dimensionless
    virtual double xilMax() const noexcept = 0;

    /// Molar mass (0.01703026 kg/mol).
    /// \return kg/mol
    virtual double MolarMass() const noexcept = 0;

    /// Lowest generalised quality of the normal grid columns (-2.72).
    /// \return dimensionless
    virtual double qbegin() const noexcept = 0;

    /// Highest generalised quality of the normal grid columns (2.16; extension columns
    /// reach 4.16).
    /// \return dimensionless
    virtual double qend() const noexcept = 0;

    /// Lowest pressure of the tables (47.52 kPa).
    /// \return Pa
    virtual double pbegin() const noexcept = 0;

    /// Highest pressure of the tables (11 MPa).
    /// \return Pa
    virtual double pend() const noexcept = 0;

    /// Spacing of the normal grid columns (0.02).
    /// \return dimensionless
    virtual double qinc() const noexcept = 0;

    /// Pressure step of the solvers' difference quotients (1000 Pa).
    /// \return Pa
    virtual double deltap() const noexcept = 0;

    /// Lowest temperature of the valid region (195.5 K).
    /// \return K
    virtual double Tlow() const noexcept = 0;

    /// Highest temperature of the valid region (700 K).
    /// \return K
    virtual double Thigh() const noexcept = 0;

    /// Lowest temperature of the tabulated range as reported (220.75 K).
    /// \return K
    virtual double Tbeg() const noexcept = 0;

    /// Highest temperature of the tabulated range as reported (459.26 K).
    /// \return K
    virtual double Tend() const noexcept = 0;

    /// Temperature step of the range description (0.35 K).
    /// \return K
    virtual double Tinc() const noexcept = 0;

    /// Names of the components ("ammonia").
    /// \param[out] names room for getRefComNum() pointers; entry i receives the name of
    /// component i, a static string not to be freed
    virtual void getRefComposition(const char** names) noexcept = 0;

    ///@}
    /// \name Slopes and density derivatives at (p, x)
    /// Slots 123-128: the node slopes of h and v (tabulated while Use_bilinear is true,
    /// the derivative of the bicubic surface otherwise) and the density derivatives at
    /// constant h and at constant p built from them.
    ///@{

    /// Tabulated slope dh/dp at constant x.
    /// \at_px
    /// \return (J/kg)/Pa
    virtual double hp_px(double p, double x) const noexcept = 0;

    /// Tabulated slope dh/dx at constant p (the latent heat).
    /// \at_px
    /// \return J/kg
    virtual double hx_px(double p, double x) const noexcept = 0;

    /// Tabulated slope dv/dp at constant x.
    /// \at_px
    /// \return (m3/kg)/Pa
    virtual double vp_px(double p, double x) const noexcept = 0;

    /// Tabulated slope dv/dx at constant p.
    /// \at_px
    /// \return m3/kg
    virtual double vx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the density in h at constant p, -rho^2 vx / hx.
    /// \at_px
    /// \return kg^2/(m3 J)
    virtual double drhodh_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the density in p at constant h, -rho^2 (vp - vx hp / hx).
    /// \at_px
    /// \return kg/(m3 Pa)
    virtual double drhodp_px(double p, double x) const noexcept = 0;

    ///@}
    /// \name Pipe records at (p, x)
    /// Slots 129-132: compact records for pipe models, one cell location per call. The
    /// code is that of the state: 0 valid, 302 pressure out of range, 303 quality out of
    /// range, 501 two-phase (general records); the saturation record evaluates pressures
    /// above PSEUDO at PSEUDO with code 0.
    ///@{

    /// Pipe record with the density derivatives at constant h and at constant p: T, Ts,
    /// rho, Cp, mu, lambda, drhodp, drhodh.
    /// \at_px
    /// \param[out] record the GenRefPropertiesPipeph to fill, every field written
    /// \code_set
    virtual void computeGenValuesPipePH_px(double p, double x, GenRefPropertiesPipeph* record,
                                           int& error) noexcept = 0;

    /// Pipe record with the enthalpy and the tabulated slopes: T, Ts, rho, h, Cp, mu,
    /// lambda, hp, hx, vp, vx.
    /// \at_px
    /// \param[out] record the GenRefPropertiesPipepx to fill, every field written
    /// \code_set
    virtual void computeGenValuesPipePX_px(double p, double x, GenRefPropertiesPipepx* record,
                                           int& error) noexcept = 0;

    /// Pipe record: T, Ts, rho, Cp, mu, lambda.
    /// \at_px
    /// \param[out] record the GenRefPropertiesPipev2 to fill, every field written
    /// \code_set
    virtual void computeGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record,
                                           int& error) noexcept = 0;

    /// Saturation pipe record (densities): rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv,
    /// lambdasl, lambdasv, sigma.
    /// \at_px
    /// \param[out] record the SatRefPropertiesPipe to fill, every field written
    /// \param[out] error the code of the pressure, overwritten: 0 valid (also above
    /// PSEUDO, evaluated there, up to 11 MPa), 302 out of range
    virtual void computeSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record,
                                         int& error) noexcept = 0;

    ///@}
    /// \name Records at (p, x)
    /// Slots 133-144: a group of properties of one state in one call, with the state's
    /// code. Every field the operation fills is written in every case, also outside the
    /// tables; the code says whether the state is valid. Saturation records hold their
    /// values at PSEUDO for pressures above it (code 0 up to 11 MPa) and report 302
    /// beyond.
    ///@{

    /// General record: the twelve properties of the state.
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \code_set
    virtual void computeGenValues_px(double p, double x, GenRefProperties* record,
                                     int& error) noexcept = 0;

    /// The five state fields T, Ts, v, h, s of the general record, always bilinear
    /// whatever Use_bilinear says; the other seven fields keep their contents.
    /// \at_px
    /// \param[out] record the record to fill, T, Ts, v, h and s written, the others kept
    /// \code_set
    virtual void computeGenValues2_px(double p, double x, GenRefProperties* record,
                                      int& error) noexcept = 0;

    /// Saturation record at the pressure: the fifteen properties of saturated liquid and
    /// vapour (specific volumes), surface tension.
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \param[out] error the code of the pressure, overwritten: 0 valid (also above
    /// PSEUDO, evaluated there, up to 11 MPa), 302 out of range
    virtual void computeSatValues_px(double p, double x, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Partial derivatives in x at constant p of the twelve general properties, field by
    /// field (v: the derivative of the specific volume).
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \code_set
    virtual void computeGenDxValues_px(double p, double x, GenRefProperties* record,
                                       int& error) noexcept = 0;

    /// Partial derivatives in x of the saturation record (0 inside the range: the
    /// saturation properties depend on p alone).
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \param[out] error the code of the pressure, overwritten: 0 valid (also above
    /// PSEUDO, evaluated there, up to 11 MPa), 302 out of range
    virtual void computeSatDxValues_px(double p, double x, SatRefProperties* record,
                                       int& error) noexcept = 0;

    /// Partial derivatives in p at constant x of the twelve general properties, field by
    /// field.
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \code_set
    virtual void computeGenDpValues_px(double p, double x, GenRefProperties* record,
                                       int& error) noexcept = 0;

    /// Partial derivatives in p of the saturation record, field by field.
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \param[out] error the code of the pressure, overwritten: 0 valid (also above
    /// PSEUDO, evaluated there, up to 11 MPa), 302 out of range
    virtual void computeSatDpValues_px(double p, double x, SatRefProperties* record,
                                       int& error) noexcept = 0;

    /// Thermal part of the general record: h, s, T, Ts, rho = 1/v and dTsh = T - Ts.
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \code_set
    virtual void computeGenThermalValues_px(double p, double x, GenThermalPro* record,
                                            int& error) noexcept = 0;

    /// Transport part of the general record: Cp, mu, lambda, CpCv, n_is, c, dTglide.
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \code_set
    virtual void computeGenTransportValues_px(double p, double x, GenTransportPro* record,
                                              int& error) noexcept = 0;

    /// Thermal part of the saturation record as densities: rhosl, rhosv, hsl, hsv, ssl,
    /// ssv.
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \param[out] error the code of the pressure, overwritten: 0 valid (also above
    /// PSEUDO, evaluated there, up to 11 MPa), 302 out of range
    virtual void computeSatThermalValues_px(double p, double x, SatThermalPro* record,
                                            int& error) noexcept = 0;

    /// Transport part of the saturation record: Cpsl, Cpsv, musl, musv, lambdasl,
    /// lambdasv, sigma, csl, csv.
    /// \at_px
    /// \param[out] record the record to fill, every field written
    /// \param[out] error the code of the pressure, overwritten: 0 valid (also above
    /// PSEUDO, evaluated there, up to 11 MPa), 302 out of range
    virtual void computeSatTransportValues_px(double p, double x, SatTransportPro* record,
                                              int& error) noexcept = 0;

    /// Concentrations of the components in the liquid and in the vapour phase (1 for
    /// ammonia); entries beyond the first keep their contents; no code.
    /// \at_px
    /// \param[out] record the concentrations, cliq[0] and cvap[0] written
    virtual void computeConcentration_px(double p, double x, Concentration* record) noexcept = 0;

    ///@}
    /// \name Two-input states and records
    /// Slots 145-219: for each input pair, a solver (px_, p_ or x_ followed by the pair),
    /// a general record (computeGenValues_) with the solved p and x and the twelve
    /// properties, and a saturation record (computeSatValues_) at the solved pressure.
    /// Inputs are taken in the order of the name. Pass error = 0: the solver's code comes
    /// first (401-405 several solutions, 406 iteration limit, 407 no solution, 302 and 304
    /// out of range), then the evaluation's (302, 303, 501). Where no state is found the
    /// solver returns the special values of special_values.hpp (777777777, 999999999,
    /// 88888888) and the record is evaluated there: test the code before using a field.
    /// The tables have no saturation line above PSEUDO (10.265 MPa, 399.78 K): a
    /// saturation record whose state lies above it holds the record at PSEUDO, with code 0
    /// up to 11 MPa, whatever temperature was asked for. Compare the solved pressure or
    /// temperature with pcPseudo() before trusting it; Python and the tool report such
    /// states as out of range.
    ///@{

    /// General record of the state from pressure and specific enthalpy: the solved p and x
    /// and the twelve properties there.
    /// No solver: x = x_ph(p, h), and the code is the evaluation's.
    /// \at_ph
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_ph(double p, double h, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from pressure and specific enthalpy
    /// (at PSEUDO above it).
    /// x is solved at min(p, PSEUDO); the code is the evaluation's.
    /// \at_ph
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_ph(double p, double h, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Generalised quality at the pressure for the temperature: 0 at exactly the
    /// saturation temperature below PSEUDO, otherwise searched on the subcooled or the
    /// superheated side.
    /// Special results instead of a code: -10 where the search runs out of passes, 10
    /// where the temperature is flat in x outside the two-phase band.
    /// \at_pT
    /// \return x, dimensionless
    virtual double x_pT(double p, double T) const noexcept = 0;

    /// General record of the state from pressure and temperature: the solved p and x and
    /// the twelve properties there.
    /// x = x_pT(p, T); where that does not converge the record is evaluated at x = 1 with
    /// code 406.
    /// \at_pT
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_pT(double p, double T, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from pressure and temperature (at
    /// PSEUDO above it).
    /// \at_pT
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_pT(double p, double T, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Solves the state (p, x) from temperature and saturation temperature.
    /// The pressure is the saturation pressure of Ts, T tells the side: 402 for T = Ts
    /// (saturated vapour returned), 407 where Ts lies above the saturation range or T lies
    /// on the wrong side.
    /// \at_TTs
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_TTs(double T, double Ts, pxProperties* state, int& error) const noexcept = 0;

    /// General record of the state from temperature and saturation temperature: the solved
    /// p and x and the twelve properties there.
    /// The pressure is the saturation pressure of Ts, T tells the side: 402 for T = Ts
    /// (saturated vapour returned), 407 where Ts lies above the saturation range or T lies
    /// on the wrong side.
    /// \at_TTs
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_TTs(double T, double Ts, GenRefPropertiesAll* record,
                                      int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from temperature and saturation
    /// temperature (at PSEUDO above it).
    /// \at_TTs
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_TTs(double T, double Ts, SatRefProperties* record,
                                      int& error) noexcept = 0;

    /// Solves the state (p, x) from temperature and specific enthalpy.
    /// A Newton search in p along the isotherm: 401 at the saturated-liquid enthalpy, 403
    /// at the enthalpy of the lowest pressure, 404 where the isotherm reaches h twice
    /// above PSEUDO, 407 where no pressure gives T.
    /// \at_Th
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_Th(double T, double h, pxProperties* state, int& error) const noexcept = 0;

    /// General record of the state from temperature and specific enthalpy: the solved p and
    /// x and the twelve properties there.
    /// A Newton search in p along the isotherm: 401 at the saturated-liquid enthalpy, 403
    /// at the enthalpy of the lowest pressure, 404 where the isotherm reaches h twice above
    /// PSEUDO, 407 where no pressure gives T.
    /// \at_Th
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_Th(double T, double h, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from temperature and specific
    /// enthalpy (at PSEUDO above it).
    /// \at_Th
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_Th(double T, double h, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// General record of the state from temperature and generalised quality: the solved p
    /// and x and the twelve properties there.
    /// Along a line of constant x the temperature can be reached at up to three pressures:
    /// 401 or 403 where two searches find different ones (the lower is kept), 404 at
    /// PSEUDO, 406 where neither search reaches T.
    /// \at_Tx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_Tx(double T, double x, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from temperature and generalised
    /// quality (at PSEUDO above it).
    /// Saturation at a temperature: computeSatValues_Tx(T, 0, ...). Above 399.78 K the
    /// record is that of PSEUDO, with code 0 where the search finds a pressure above PSEUDO
    /// and 406 where it finds none; below the lowest row (225.75 K) the search fails (406)
    /// and the record is again that of PSEUDO.
    /// \at_Tx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_Tx(double T, double x, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Pressure at which the saturation temperature is Ts: p_Tx(Ts, x limited to [0, 1]).
    /// \at_Tsx
    /// \return p, Pa
    virtual double p_Tsx(double Ts, double x) const noexcept = 0;

    /// General record of the state from saturation temperature and generalised quality: the
    /// solved p and x and the twelve properties there.
    /// The pressure of (Ts, x limited to [0, 1]); the record is evaluated at the given x.
    /// \at_Tsx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_Tsx(double Ts, double x, GenRefPropertiesAll* record,
                                      int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from saturation temperature and
    /// generalised quality (at PSEUDO above it).
    /// \at_Tsx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_Tsx(double Ts, double x, SatRefProperties* record,
                                      int& error) noexcept = 0;

    /// Pressure at which the specific enthalpy at quality x takes the given value; no
    /// code.
    /// Special results: 777777777 where no pressure is found.
    /// \at_hx
    /// \return p, Pa
    virtual double p_hx(double h, double x) const noexcept = 0;

    /// General record of the state from specific enthalpy and generalised quality: the
    /// solved p and x and the twelve properties there.
    /// 402 or 403 where two pressures fit, 404 at PSEUDO, 406 where none does.
    /// \at_hx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_hx(double h, double x, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific enthalpy and
    /// generalised quality (at PSEUDO above it).
    /// \at_hx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_hx(double h, double x, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Pressure at which the specific volume at quality x takes the given value; no code.
    /// Special results: 777777777 where no pressure is found.
    /// \at_vx
    /// \return p, Pa
    virtual double p_vx(double v, double x) const noexcept = 0;

    /// General record of the state from specific volume and generalised quality: the solved
    /// p and x and the twelve properties there.
    /// 401 or 402 where two pressures fit, 406 where none does.
    /// \at_vx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_vx(double v, double x, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific volume and generalised
    /// quality (at PSEUDO above it).
    /// \at_vx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_vx(double v, double x, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Pressure at which the superheat at quality x takes the given value; no code.
    /// Special results: 999999999 for zero superheat inside the two-phase band (any
    /// pressure), 88888888 where superheat and quality have opposite signs.
    /// \at_dTshx
    /// \return p, Pa
    virtual double p_dTshx(double dTsh, double x) const noexcept = 0;

    /// General record of the state from superheat and generalised quality: the solved p and
    /// x and the twelve properties there.
    /// 405 for zero superheat inside the two-phase band (any pressure fits), 407 where the
    /// superheat and the quality have opposite signs, 406 where the search misses.
    /// \at_dTshx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_dTshx(double dTsh, double x, GenRefPropertiesAll* record,
                                        int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from superheat and generalised
    /// quality (at PSEUDO above it).
    /// \at_dTshx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_dTshx(double dTsh, double x, SatRefProperties* record,
                                        int& error) noexcept = 0;

    /// Pressure at which the specific entropy at quality x takes the given value; no code.
    /// Special results: 999999999 where several pressures fit, 777777777 where none does.
    /// \at_sx
    /// \return p, Pa
    virtual double p_sx(double s, double x) const noexcept = 0;

    /// General record of the state from specific entropy and generalised quality: the
    /// solved p and x and the twelve properties there.
    /// Three searches: 401 to 403 where they find different pressures, 406 where none
    /// reaches s.
    /// \at_sx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_sx(double s, double x, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific entropy and generalised
    /// quality (at PSEUDO above it).
    /// \at_sx
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_sx(double s, double x, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Solves the state (p, x) from temperature and superheat.
    /// The pair (T, Ts = T - dTsh).
    /// \at_TdTsh
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_TdTsh(double T, double dTsh, pxProperties* state,
                          int& error) const noexcept = 0;

    /// General record of the state from temperature and superheat: the solved p and x and
    /// the twelve properties there.
    /// The pair (T, Ts = T - dTsh).
    /// \at_TdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_TdTsh(double T, double dTsh, GenRefPropertiesAll* record,
                                        int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from temperature and superheat (at
    /// PSEUDO above it).
    /// \at_TdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_TdTsh(double T, double dTsh, SatRefProperties* record,
                                        int& error) noexcept = 0;

    /// Solves the state (p, x) from temperature and specific entropy.
    /// A Newton search in p: 405 for a liquid result or where no state fits.
    /// \at_Ts
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_Ts(double T, double s, pxProperties* state, int& error) const noexcept = 0;

    /// General record of the state from temperature and specific entropy: the solved p and
    /// x and the twelve properties there.
    /// A Newton search in p: 405 for a liquid result or where no state fits.
    /// \at_Ts
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_Ts(double T, double s, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from temperature and specific entropy
    /// (at PSEUDO above it).
    /// \at_Ts
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_Ts(double T, double s, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Solves the state (p, x) from specific enthalpy and specific entropy.
    /// A Newton search in p: 405 for a liquid result, 406 where no state fits.
    /// \at_hs
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_hs(double h, double s, pxProperties* state, int& error) const noexcept = 0;

    /// General record of the state from specific enthalpy and specific entropy: the solved
    /// p and x and the twelve properties there.
    /// A Newton search in p: 405 for a liquid result, 406 where no state fits.
    /// \at_hs
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_hs(double h, double s, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific enthalpy and specific
    /// entropy (at PSEUDO above it).
    /// \at_hs
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_hs(double h, double s, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Solves the state (p, x) from specific enthalpy and superheat.
    /// Two searches in p: 402 for zero superheat, 405 where two pressures fit or h lies
    /// outside what the superheat allows, 406 where none fits.
    /// \at_hdTsh
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_hdTsh(double h, double dTsh, pxProperties* state,
                          int& error) const noexcept = 0;

    /// General record of the state from specific enthalpy and superheat: the solved p and x
    /// and the twelve properties there.
    /// Two searches in p: 402 for zero superheat, 405 where two pressures fit or h lies
    /// outside what the superheat allows, 406 where none fits.
    /// \at_hdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_hdTsh(double h, double dTsh, GenRefPropertiesAll* record,
                                        int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific enthalpy and superheat
    /// (at PSEUDO above it).
    /// \at_hdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_hdTsh(double h, double dTsh, SatRefProperties* record,
                                        int& error) noexcept = 0;

    /// Solves the state (p, x) from specific entropy and superheat.
    /// Two searches in p: 402 for zero superheat, 405 where two pressures fit or s lies
    /// outside what the superheat allows, 406 where none fits.
    /// \at_sdTsh
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[in,out] error the solver's code, 0 where one state was found; pass 0
    virtual void px_sdTsh(double s, double dTsh, pxProperties* state,
                          int& error) const noexcept = 0;

    /// General record of the state from specific entropy and superheat: the solved p and x
    /// and the twelve properties there.
    /// Two searches in p: 402 for zero superheat, 405 where two pressures fit or s lies
    /// outside what the superheat allows, 406 where none fits.
    /// \at_sdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_sdTsh(double s, double dTsh, GenRefPropertiesAll* record,
                                        int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific entropy and superheat
    /// (at PSEUDO above it).
    /// \at_sdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_sdTsh(double s, double dTsh, SatRefProperties* record,
                                        int& error) noexcept = 0;

    /// Solves the state (p, x) from temperature and specific volume.
    /// Chord steps along the isotherm and the isochore: 405 where several states fit, 406
    /// where the search does not settle, 407 for a liquid denser than any the tables hold
    /// at T.
    /// \at_Tv
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_Tv(double T, double v, pxProperties* state, int& error) noexcept = 0;

    /// General record of the state from temperature and specific volume: the solved p and x
    /// and the twelve properties there.
    /// Chord steps along the isotherm and the isochore: 405 where several states fit, 406
    /// where the search does not settle, 407 for a liquid denser than any the tables hold
    /// at T.
    /// \at_Tv
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_Tv(double T, double v, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from temperature and specific volume
    /// (at PSEUDO above it).
    /// \at_Tv
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_Tv(double T, double v, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Generalised quality at the pressure for the given specific volume: a Newton search
    /// in x.
    /// The quality at the given pressure (406 where the search does not settle); the
    /// saturation record reports 302 above PSEUDO.
    /// \at_pv
    /// \param[out] error the code, overwritten
    /// \return x, dimensionless
    virtual double x_pv(double p, double v, int& error) const noexcept = 0;

    /// General record of the state from pressure and specific volume: the solved p and x
    /// and the twelve properties there.
    /// The quality at the given pressure (406 where the search does not settle); the
    /// saturation record reports 302 above PSEUDO.
    /// \at_pv
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_pv(double p, double v, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from pressure and specific volume (at
    /// PSEUDO above it).
    /// \at_pv
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_pv(double p, double v, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Generalised quality at the pressure for the given superheat: a Newton search in x.
    /// The quality at the given pressure: 402 for zero superheat, 302 above PSEUDO, 406
    /// where the search does not settle.
    /// \at_pdTsh
    /// \param[out] error the code, overwritten
    /// \return x, dimensionless
    virtual double x_pdTsh(double p, double dTsh, int& error) const noexcept = 0;

    /// General record of the state from pressure and superheat: the solved p and x and the
    /// twelve properties there.
    /// The quality at the given pressure: 402 for zero superheat, 302 above PSEUDO, 406
    /// where the search does not settle.
    /// \at_pdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_pdTsh(double p, double dTsh, GenRefPropertiesAll* record,
                                        int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from pressure and superheat (at
    /// PSEUDO above it).
    /// \at_pdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_pdTsh(double p, double dTsh, SatRefProperties* record,
                                        int& error) noexcept = 0;

    /// Generalised quality at the pressure for the given specific entropy: a Newton search
    /// in x.
    /// The quality at the given pressure: 406 where the search does not settle.
    /// \at_ps
    /// \param[out] error the code, overwritten
    /// \return x, dimensionless
    virtual double x_ps(double p, double s, int& error) const noexcept = 0;

    /// General record of the state from pressure and specific entropy: the solved p and x
    /// and the twelve properties there.
    /// The quality at the given pressure: 406 where the search does not settle.
    /// \at_ps
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_ps(double p, double s, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from pressure and specific entropy
    /// (at PSEUDO above it).
    /// \at_ps
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_ps(double p, double s, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Solves the state (p, x) from saturation temperature and specific enthalpy.
    /// A fixed-point iteration between the quality from h and the pressure of Ts: 304
    /// above the saturation range, 406 where it does not settle.
    /// \at_Tsh
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_Tsh(double Ts, double h, pxProperties* state, int& error) noexcept = 0;

    /// General record of the state from saturation temperature and specific enthalpy: the
    /// solved p and x and the twelve properties there.
    /// A fixed-point iteration between the quality from h and the pressure of Ts: 304
    /// above the saturation range, 406 where it does not settle.
    /// \at_Tsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_Tsh(double Ts, double h, GenRefPropertiesAll* record,
                                      int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from saturation temperature and
    /// specific enthalpy (at PSEUDO above it).
    /// \at_Tsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_Tsh(double Ts, double h, SatRefProperties* record,
                                      int& error) noexcept = 0;

    /// Solves the state (p, x) from saturation temperature and specific volume.
    /// As (Ts, h), with the specific volume.
    /// \at_Tsv
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[in,out] error the solver's code, 0 where one state was found; pass 0
    virtual void px_Tsv(double Ts, double v, pxProperties* state, int& error) noexcept = 0;

    /// General record of the state from saturation temperature and specific volume: the
    /// solved p and x and the twelve properties there.
    /// As (Ts, h), with the specific volume.
    /// \at_Tsv
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_Tsv(double Ts, double v, GenRefPropertiesAll* record,
                                      int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from saturation temperature and
    /// specific volume (at PSEUDO above it).
    /// \at_Tsv
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_Tsv(double Ts, double v, SatRefProperties* record,
                                      int& error) noexcept = 0;

    /// General record of the state from saturation temperature and superheat: the solved p
    /// and x and the twelve properties there.
    /// The pair (T = Ts + dTsh, Ts); 304 where Ts lies above the saturation range.
    /// \at_TsdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_TsdTsh(double Ts, double dTsh, GenRefPropertiesAll* record,
                                         int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from saturation temperature and
    /// superheat (at PSEUDO above it).
    /// \at_TsdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_TsdTsh(double Ts, double dTsh, SatRefProperties* record,
                                         int& error) noexcept = 0;

    /// Solves the state (p, x) from saturation temperature and specific entropy.
    /// As (Ts, h), with the specific entropy.
    /// \at_Tss
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[in,out] error the solver's code, 0 where one state was found; pass 0
    virtual void px_Tss(double Ts, double s, pxProperties* state, int& error) noexcept = 0;

    /// General record of the state from saturation temperature and specific entropy: the
    /// solved p and x and the twelve properties there.
    /// As (Ts, h), with the specific entropy.
    /// \at_Tss
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_Tss(double Ts, double s, GenRefPropertiesAll* record,
                                      int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from saturation temperature and
    /// specific entropy (at PSEUDO above it).
    /// \at_Tss
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_Tss(double Ts, double s, SatRefProperties* record,
                                      int& error) noexcept = 0;

    /// Solves the state (p, x) from specific volume and superheat.
    /// Chord steps: 402 for zero superheat, 407 where the volume cannot have that
    /// superheat, 405 or 406 as for (v, s).
    /// \at_vdTsh
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[in,out] error the solver's code, 0 where one state was found; pass 0
    virtual void px_vdTsh(double v, double dTsh, pxProperties* state, int& error) noexcept = 0;

    /// General record of the state from specific volume and superheat: the solved p and x
    /// and the twelve properties there.
    /// Chord steps: 402 for zero superheat, 407 where the volume cannot have that
    /// superheat, 405 or 406 as for (v, s).
    /// \at_vdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_vdTsh(double v, double dTsh, GenRefPropertiesAll* record,
                                        int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific volume and superheat
    /// (at PSEUDO above it).
    /// \at_vdTsh
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_vdTsh(double v, double dTsh, SatRefProperties* record,
                                        int& error) noexcept = 0;

    /// Solves the state (p, x) from specific volume and specific entropy.
    /// Chord steps between the isentrope and the isochore: 405 where several states fit,
    /// 406 where the search does not settle.
    /// \at_vs
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_vs(double v, double s, pxProperties* state, int& error) noexcept = 0;

    /// General record of the state from specific volume and specific entropy: the solved p
    /// and x and the twelve properties there.
    /// Chord steps between the isentrope and the isochore: 405 where several states fit,
    /// 406 where the search does not settle.
    /// \at_vs
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_vs(double v, double s, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific volume and specific
    /// entropy (at PSEUDO above it).
    /// \at_vs
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_vs(double v, double s, SatRefProperties* record,
                                     int& error) noexcept = 0;

    /// Solves the state (p, x) from specific enthalpy and specific volume.
    /// Chord steps between the isenthalp and the isochore: 405 where several states fit,
    /// 406 where the search does not settle.
    /// \at_hv
    /// \param[out] state the state found, or where none is, the special values of
    /// special_values.hpp
    /// \param[out] error the solver's code, 0 where one state was found
    virtual void px_hv(double h, double v, pxProperties* state, int& error) noexcept = 0;

    /// General record of the state from specific enthalpy and specific volume: the solved p
    /// and x and the twelve properties there.
    /// Chord steps between the isenthalp and the isochore: 405 where several states fit,
    /// 406 where the search does not settle.
    /// \at_hv
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeGenValues_hv(double h, double v, GenRefPropertiesAll* record,
                                     int& error) noexcept = 0;

    /// Saturation record at the pressure of the state from specific enthalpy and specific
    /// volume (at PSEUDO above it).
    /// \at_hv
    /// \param[out] record the record to fill, every field written
    /// \code_pair
    virtual void computeSatValues_hv(double h, double v, SatRefProperties* record,
                                     int& error) noexcept = 0;

    ///@}
    /// \name Identification
    /// Slots 220-223.
    ///@{

    /// Name of the fluid, "R717".
    /// \return a static string
    virtual const char* getName() const noexcept = 0;

    /// Fills the version record: reference database, fluid file, compiler, configuration,
    /// unit system, range, file version and precision; Reserved_1 and Reserved_2 keep
    /// their contents.
    /// \param[out] record the record to fill
    virtual void getVersion(versionControl* record) noexcept = 0;

    /// Latent heat at PSEUDO relative to that at the lowest pressure (0.25): a fraction,
    /// not a percentage.
    /// \return dimensionless
    virtual double FPercentPseudo() const noexcept = 0;

    /// Number of components (1).
    /// \return the count
    virtual int getRefComNum() const noexcept = 0;

    ///@}
    /// \name Partial derivatives of the slopes
    /// Slots 224-231: partial derivatives of the tabulated slopes vp, vx, hp and hx.
    ///@{

    /// Partial derivative of the tabulated slope dv/dp at constant x in x at constant p.
    /// \at_px
    /// \return (m3/kg)/Pa per unit x
    virtual double dvpdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the tabulated slope dv/dp at constant x in p at constant x.
    /// \at_px
    /// \return (m3/kg)/Pa per Pa
    virtual double dvpdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the tabulated slope dv/dx at constant p in x at constant p.
    /// \at_px
    /// \return m3/kg per unit x
    virtual double dvxdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the tabulated slope dv/dx at constant p in p at constant x.
    /// \at_px
    /// \return m3/kg per Pa
    virtual double dvxdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the tabulated slope dh/dp at constant x in x at constant p.
    /// \at_px
    /// \return (J/kg)/Pa per unit x
    virtual double dhpdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the tabulated slope dh/dp at constant x in p at constant x.
    /// \at_px
    /// \return (J/kg)/Pa per Pa
    virtual double dhpdp_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the tabulated slope dh/dx at constant p (the latent heat) in
    /// x at constant p.
    /// \at_px
    /// \return J/kg per unit x
    virtual double dhxdx_px(double p, double x) const noexcept = 0;

    /// Partial derivative of the tabulated slope dh/dx at constant p (the latent heat) in
    /// p at constant x.
    /// \at_px
    /// \return J/kg per Pa
    virtual double dhxdp_px(double p, double x) const noexcept = 0;

    ///@}
    /// \name Pipe records of the derivatives
    /// Slots 232-235: the pipe records holding partial derivatives in p or in x, field by
    /// field (densities: the derivative of the density, -(dv)/v^2). No range check: the
    /// general ones always set error to 1, the saturation ones leave it as it was.
    ///@{

    /// Partial derivatives in p at constant x of the fields of the pipe record.
    /// \at_px
    /// \param[out] record the GenRefPropertiesPipev2 to fill, every field written
    /// \param[out] error always set to 1: these records make no range check
    virtual void computeDpGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record,
                                             int& error) noexcept = 0;

    /// Partial derivatives in x at constant p of the fields of the pipe record.
    /// \at_px
    /// \param[out] record the GenRefPropertiesPipev2 to fill, every field written
    /// \param[out] error always set to 1: these records make no range check
    virtual void computeDxGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record,
                                             int& error) noexcept = 0;

    /// Partial derivatives in p of the fields of the saturation pipe record.
    /// \at_px
    /// \param[out] record the SatRefPropertiesPipe to fill, every field written
    /// \param[in,out] error left as it was: these records make no range check
    virtual void computeDpSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record,
                                           int& error) noexcept = 0;

    /// Partial derivatives in x of the fields of the saturation pipe record (0 in range).
    /// \at_px
    /// \param[out] record the SatRefPropertiesPipe to fill, every field written
    /// \param[in,out] error left as it was: these records make no range check
    virtual void computeDxSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record,
                                           int& error) noexcept = 0;

    ///@}
    /// \name Concentration and information strings
    /// Slots 236-239.
    ///@{

    /// Concentration of the main component in the liquid phase (1 for ammonia).
    /// \at_px
    /// \return a fraction, dimensionless
    virtual double cliq_px(double p, double x) const noexcept = 0;

    /// Version of the library, "2.1.15.949".
    /// \return a static string
    virtual const char* getVersionInfo() const noexcept = 0;

    /// Unit system of every value, "SI".
    /// \return a static string
    virtual const char* getUnitInfo() const noexcept = 0;

    /// Version of the fluid data, "Lorn_20210102".
    /// \return a static string
    virtual const char* getFldFileInfo() const noexcept = 0;

    ///@}
    /// \name First-order changes
    /// Slots 240-248: the linearised change dY = (dY/da) da + (dY/db) db of one property
    /// for the step (da, db) from the state (a, b), from the partial derivatives at the
    /// state; no second state is evaluated and no code is reported.
    ///@{

    /// First-order change of the temperature for the step (dp, dx) from the state (p, x).
    /// \step_px
    /// \return the change, K
    virtual double dT_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the saturation temperature for the step (dp, dx) from the
    /// state (p, x).
    /// \step_px
    /// \return the change, K
    virtual double dTs_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the specific enthalpy for the step (dp, dx) from the state
    /// (p, x).
    /// \step_px
    /// \return the change, J/kg
    virtual double dh_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the specific entropy for the step (dp, dx) from the state (p,
    /// x).
    /// \step_px
    /// \return the change, J/(kg K)
    virtual double ds_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the density for the step (dp, dx) from the state (p, x).
    /// \step_px
    /// \return the change, kg/m3
    virtual double drho_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the generalised quality for the step (dp, dh) from the state
    /// (p, h).
    /// \step_ph
    /// \return the change, dimensionless
    virtual double dx_ph(double p, double h, double dp, double dh) const noexcept = 0;

    /// First-order change of the speed of sound for the step (dp, dh) from the state (p,
    /// h).
    /// \step_ph
    /// \return the change, m/s
    virtual double dc_ph(double p, double h, double dp, double dh) const noexcept = 0;

    /// First-order change of the dynamic viscosity for the step (dp, dh) from the state
    /// (p, h).
    /// \step_ph
    /// \return the change, Pa s
    virtual double dmu_ph(double p, double h, double dp, double dh) const noexcept = 0;

    /// First-order change of the specific enthalpy for the step (dp, ds) from the state
    /// (p, s).
    /// \step_ps
    /// \return the change, J/kg
    virtual double dh_ps(double p, double s, double dp, double ds) const noexcept = 0;

    ///@}
    /// \name Pipe records of a first-order change
    /// Slots 249-250: the pipe records holding the first-order change of each field for
    /// the step (dp, dx).
    ///@{

    /// First-order change of each field of the pipe record for the step (dp, dx).
    /// \step_px
    /// \param[out] record the GenRefPropertiesPipev2 to fill, every field written
    /// \param[out] error always set to 1: these records make no range check
    virtual void ComputeDFGenValuesPipev2_px(double p, double x, double dp, double dx,
                                             GenRefPropertiesPipev2* record,
                                             int& error) noexcept = 0;

    /// First-order change of each field of the saturation pipe record for the step (dp,
    /// dx).
    /// \step_px
    /// \param[out] record the SatRefPropertiesPipe to fill, every field written
    /// \param[in,out] error left as it was: these records make no range check
    virtual void ComputeDFSatValuesPipe_px(double p, double x, double dp, double dx,
                                           SatRefPropertiesPipe* record, int& error) noexcept = 0;

    ///@}
    /// \name More first-order changes
    /// Slots 251-265: as slots 240-248.
    ///@{

    /// First-order change of the specific enthalpy of saturated liquid for the step (dp,
    /// dx) from the state (p, x).
    /// \step_px
    /// \return the change, J/kg
    virtual double dhsl_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the tabulated slope dv/dp at constant x for the step (dp, dx)
    /// from the state (p, x).
    /// \step_px
    /// \return the change, (m3/kg)/Pa
    virtual double dvp_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the dynamic viscosity for the step (dp, dx) from the state
    /// (p, x).
    /// \step_px
    /// \return the change, Pa s
    virtual double dmu_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the tabulated slope dv/dx at constant p for the step (dp, dx)
    /// from the state (p, x).
    /// \step_px
    /// \return the change, m3/kg
    virtual double dvx_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the tabulated slope dh/dx at constant p (the latent heat) for
    /// the step (dp, dx) from the state (p, x).
    /// \step_px
    /// \return the change, J/kg
    virtual double dhx_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the tabulated slope dh/dp at constant x for the step (dp, dx)
    /// from the state (p, x).
    /// \step_px
    /// \return the change, (J/kg)/Pa
    virtual double dhp_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the density of saturated liquid for the step (dp, dx) from
    /// the state (p, x).
    /// \step_px
    /// \return the change, kg/m3
    virtual double drhosl_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the density of saturated vapour for the step (dp, dx) from
    /// the state (p, x).
    /// \step_px
    /// \return the change, kg/m3
    virtual double drhosv_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the specific volume for the step (dp, dx) from the state (p,
    /// x).
    /// \step_px
    /// \return the change, m3/kg
    virtual double dv_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// First-order change of the heat-capacity ratio Cp/Cv for the step (dp, dh) from the
    /// state (p, h).
    /// \step_ph
    /// \return the change, dimensionless
    virtual double dCpCv_ph(double p, double h, double dp, double dh) const noexcept = 0;

    /// First-order change of the density for the step (dp, dh) from the state (p, h).
    /// \step_ph
    /// \return the change, kg/m3
    virtual double drho_ph(double p, double h, double dp, double dh) const noexcept = 0;

    /// First-order change of the thermal conductivity for the step (dp, dh) from the state
    /// (p, h).
    /// \step_ph
    /// \return the change, W/(m K)
    virtual double dlambda_ph(double p, double h, double dp, double dh) const noexcept = 0;

    /// First-order change of the isobaric heat capacity for the step (dp, dh) from the
    /// state (p, h).
    /// \step_ph
    /// \return the change, J/(kg K)
    virtual double dCp_ph(double p, double h, double dp, double dh) const noexcept = 0;

    /// First-order change of the specific enthalpy for the step (dp, dT) from the state
    /// (p, T).
    /// \step_pT
    /// \return the change, J/kg
    virtual double dh_pT(double p, double T, double dp, double dT) const noexcept = 0;

    /// First-order change of the pressure that gives the temperature change dT together
    /// with the quality change dx, from the state (T, x).
    /// \step_Tx
    /// \return the change, Pa
    virtual double dp_Tx(double T, double x, double dT, double dx) const noexcept = 0;

    ///@}
    /// \name Derivatives of x at (p, h), and the last slots
    /// Slots 266-269.
    ///@{

    /// Partial derivative of x in p at constant h, -hp/hx.
    /// \at_ph
    /// \return 1/Pa
    virtual double dxdp_ph(double p, double h) const noexcept = 0;

    /// Partial derivative of x in h at constant p, 1/(hsv - hsl): the reciprocal of the
    /// latent heat.
    /// \at_ph
    /// \return kg/J
    virtual double dxdh_ph(double p, double h) const noexcept = 0;

    /// First-order change of the specific enthalpy of saturated vapour for the step (dp,
    /// dx) from the state (p, x).
    /// \step_px
    /// \return the change, J/kg
    virtual double dhsv_px(double p, double x, double dp, double dx) const noexcept = 0;

    /// Change of the critical pressure (always 0).
    /// \return Pa
    virtual double dpc() const noexcept = 0;

    ///@}
    // END generated [declarations]
};

}  // namespace RefrigerantProperties
