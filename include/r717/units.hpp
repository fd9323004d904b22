/// \file
/// Unit conversion: the kvo conversion interface, its implementation and the
/// named conversion factors and constants. Everything the library computes is
/// SI; these convert single values to and from customary units.
#pragma once

#include <r717/export.h>

/// Unit conversion: the conversion interface, its implementation, and named
/// factors and constants.
namespace kvo {

/// Conversion factors, named first-unit_to_second-unit.
namespace conversion {
/// \name Factors
/// The factor to multiply a value in the first unit of the name by to get it
/// in the second (hr hours, R rankine, lbm pound-mass, lbf pound-force, g_to_l
/// US gallons to litres, cfm cubic feet per minute, ton tons of refrigeration).
///@{

/// A conversion factor: a value in the first unit of the name times it is
/// the value in the second.
inline constexpr double min_to_s = 60.0;
inline constexpr double hr_to_s = 3600.0;
inline constexpr double s_to_hr = 0.0002777777777777778;
inline constexpr double K_to_R = 1.8;
inline constexpr double ft_to_m = 0.3048;
inline constexpr double in_to_m = 0.0254;
inline constexpr double psi_to_Pa = 6894.75729317831;
inline constexpr double Btu_to_J = 1055.05585262;
inline constexpr double lbm_to_kg = 0.45359237;
inline constexpr double g_to_l = 3.785411784;
inline constexpr double lbf_to_N = 4.448;
inline constexpr double ft_to_inch = 12.0;
inline constexpr double ft2_to_inch2 = 144.0;
inline constexpr double lbf_to_lbm = 32.174049;
inline constexpr double inH2O_to_PSIG = 0.0361272918274;
inline constexpr double inH2O_to_Pa = 249.0889088097473;
inline constexpr double mmH2O_to_Pa = 9.8066486;
inline constexpr double R_to_K = 0.5555555555555556;
inline constexpr double ft2_to_m2 = 0.09290304;
inline constexpr double ft3_to_m3 = 0.028316846592000004;
inline constexpr double in2_to_m2 = 0.00064516;
inline constexpr double in3_to_m3 = 1.6387064e-05;
inline constexpr double lbmPerft2s_to_kgPerm2s = 4.88242763638305;
inline constexpr double lbmPerft2hr_to_kgPerm2s = 0.0013562298989952916;
inline constexpr double lbmPerft3_to_kgPerm3 = 16.018463373960138;
inline constexpr double lbmPerfthr_to_kgPerms = 0.00041337887321376497;
inline constexpr double BtuPerhr_to_W = 0.2930710701722222;
inline constexpr double BtuPerhrftR_to_WPermK = 1.730734666371391;
inline constexpr double BtuPerhrft2R_to_WPerm2K = 5.678263341113487;
inline constexpr double BtuPerhrR_to_WperK = 0.52752792631;
inline constexpr double lbmPerfts_to_Pas = 1.4881639435695537;
inline constexpr double lbmPerhr_to_kgPers = 0.00012599788055555556;
inline constexpr double BtuPerlbm_to_JPerkg = 2326.0;
inline constexpr double BtuPerlbmR_to_JPerkgK = 4186.799999999999;
inline constexpr double lbfPerft_to_NPerm = 14.593903138406128;
inline constexpr double cfm_to_m3Pers = 0.0004719474432000001;
inline constexpr double m_to_ft = 3.280839895013123;
inline constexpr double m_to_in = 39.37007874015748;
inline constexpr double m2_to_ft2 = 10.76391041670972;
inline constexpr double m3_to_ft3 = 35.31466672148858;
inline constexpr double kg_to_lbm = 2.2046226218487757;
inline constexpr double Pa_to_psi = 0.00014503773772999993;
inline constexpr double Pa_to_inH2O = 0.004014630778939236;
inline constexpr double J_to_Btu = 0.0009478171203133172;
inline constexpr double kgPers_to_lbmPerhr = 7936.6414386555925;
inline constexpr double kgPerms_to_lbmPerfthr = 2419.088310502225;
inline constexpr double kgPerm2s_to_lbmPerft2hr = 737.3381170410781;
inline constexpr double W_to_BtuPerhr = 3.4121416331279417;
inline constexpr double W_to_ton = 0.0002843451360939682;
inline constexpr double WPermK_to_BtuPerhrftR = 0.5777893165429981;
inline constexpr double WPerm2K_to_BtuPerhrft2R = 0.17611018368230588;
inline constexpr double hp_to_W = 745.699872;
inline constexpr double W_to_hp = 0.0013410220888438076;
inline constexpr double kPa_to_Pa = 1000.0;
inline constexpr double uPas_to_Pas = 1e-06;
inline constexpr double Pa_to_kPa = 0.001;
inline constexpr double g_to_kg = 0.001;
inline constexpr double NPerm_to_dynPercm = 1000.0;
///@}
}  // namespace conversion

/// Constants of materials, moist air, nature and mathematics, for callers.
namespace constants {
/// Copper and aluminium.
namespace material {
/// \name Pipe materials
/// Conductivity W/(m K), density kg/m3, heat capacity J/(kg K).
///@{

/// A property of a pipe material: conductivity W/(m K), density kg/m3, heat
/// capacity J/(kg K).
inline constexpr double lambdaCopper = 401.0;
inline constexpr double rhoCopper = 8940.0;
inline constexpr double cpCopper = 384.6;
inline constexpr double lambdaAluminum = 237.0;
inline constexpr double rhoAluminum = 2700.0;
inline constexpr double cpAluminum = 896.9;
///@}
}  // namespace material

/// Moist air.
namespace air {
/// \name Moist air
/// R in J/(kmol K), molar masses M_air and M_wat in kg/kmol, gas constants
/// R_air and R_wat in J/(kg K), heat capacities J/(kg K), latent heat of
/// water J/kg, rmw and rwm the ratios of the molar masses of water and air,
/// standard specific volume v_std m3/kg and density rho_std kg/m3.
///@{

/// A constant of moist air (units in the group's description).
inline constexpr double R = 8314.472;
inline constexpr double M_air = 28.966;
inline constexpr double M_wat = 18.015268;
inline constexpr double Cp_air = 1006.0;
inline constexpr double Cp_wat = 1860.0;
inline constexpr double hlv_wat = 2501000.0;
inline constexpr double rmw = 0.621945;
inline constexpr double R_air = 287.042463577988;
inline constexpr double R_wat = 461.5236365065455;
inline constexpr double rwm = 1.6078592158470606;
inline constexpr double v_std = 0.8333508457309545;
inline constexpr double rho_std = 1.1999747826773643;
///@}
}  // namespace air

/// Physical constants.
namespace nature {
inline constexpr double c = 299792458.0;   ///< speed of light, m/s
inline constexpr double g_n = 9.80665;     ///< standard gravity, m/s2
inline constexpr double G = 6.6742e-11;    ///< gravitational constant, m3/(kg s2)
inline constexpr double T_zero = -273.15;  ///< absolute zero, degrees Celsius
inline constexpr double rho_wat = 1000.0;  ///< density of water, kg/m3
}  // namespace nature

/// Mathematical constants.
namespace math {
inline constexpr double e = 2.718281828459045;       ///< Euler's number
inline constexpr double pi = 3.141592653589793;      ///< pi
inline constexpr double D2R = 0.017453292519943295;  ///< degrees to radians, pi / 180
inline constexpr double R2D = 57.29577951308232;     ///< radians to degrees, 180 / pi
inline constexpr double EpsilonVar = 1e-06;          ///< a small relative tolerance
}  // namespace math
}  // namespace constants

/// The conversion interface: 33 operations and nothing else (no data, no
/// virtual destructor; objects are released through deleteUnit). M is a
/// molar mass in g/mol; the conversions check nothing.
class R717_API unitInterface {
public:
    // In dispatch order: never reorder. M is a molar mass in g/mol.
    virtual double F_to_K(double x) = 0;
    virtual double K_to_F(double x) = 0;
    virtual double F_to_C(double x) = 0;
    virtual double C_to_F(double x) = 0;
    virtual double K_to_C(double x) = 0;
    virtual double C_to_K(double x) = 0;
    virtual double FK_to_R(double x) = 0;
    virtual double FR_to_K(double x) = 0;
    virtual double FkPa_to_Pa(double x) = 0;
    virtual double FPa_to_kPa(double x) = 0;
    virtual double Mol_to_kg(double x, double M) = 0;
    virtual double Rho_Mol_to_kg(double x, double M) = 0;
    virtual double kgPerm3_to_lbmPerft3(double x) = 0;
    virtual double lbmPerft3_to_kgPerm3(double x) = 0;
    virtual double m3Perkg_to_ft3Perlbm(double x) = 0;
    virtual double ft3Perlbm_to_m3Perkg(double x) = 0;
    virtual double FuPas_to_Pas(double x) = 0;
    virtual double kPa_to_psi(double x) = 0;
    virtual double psi_to_kPa(double x) = 0;
    virtual double psi_to_Pa(double x) = 0;
    virtual double Pa_to_psi(double x) = 0;
    virtual double JPerMol_to_BtuPerlbm(double x, double M) = 0;
    virtual double JPerkg_to_BtuPerlbm(double x) = 0;
    virtual double BtuPerlbm_to_JPerkg(double x) = 0;
    virtual double Rho_Mol_to_Btu(double x, double M) = 0;
    virtual double JPerMolK_to_BtuPerlbmK(double x, double M) = 0;
    virtual double JPerkgK_to_BtuPerlbmK(double x) = 0;
    virtual double BtuPerlbmK_to_JPerkgK(double x) = 0;
    virtual double FWPermK_to_BtuPerhrftR(double x) = 0;
    virtual double FkgPerms_to_lbmPerfthr(double x) = 0;
    virtual double NPerm_to_lbfPerft(double x) = 0;
    virtual double FNPerm_to_dynPercm(double x) = 0;
    virtual double mPers_to_ftPers(double x) = 0;
};

/// The conversions themselves. Not final: the composite conversions call the
/// elementary ones through the interface, so a derived class that replaces an
/// elementary conversion changes the composites as well.
class R717_API Constant : public unitInterface {
public:
    virtual double F_to_K(double x) override;
    virtual double K_to_F(double x) override;
    virtual double F_to_C(double x) override;
    virtual double C_to_F(double x) override;
    virtual double K_to_C(double x) override;
    virtual double C_to_K(double x) override;
    virtual double FK_to_R(double x) override;
    virtual double FR_to_K(double x) override;
    virtual double FkPa_to_Pa(double x) override;
    virtual double FPa_to_kPa(double x) override;
    virtual double Mol_to_kg(double x, double M) override;
    virtual double Rho_Mol_to_kg(double x, double M) override;
    virtual double kgPerm3_to_lbmPerft3(double x) override;
    virtual double lbmPerft3_to_kgPerm3(double x) override;
    virtual double m3Perkg_to_ft3Perlbm(double x) override;
    virtual double ft3Perlbm_to_m3Perkg(double x) override;
    virtual double FuPas_to_Pas(double x) override;
    virtual double kPa_to_psi(double x) override;
    virtual double psi_to_kPa(double x) override;
    virtual double psi_to_Pa(double x) override;
    virtual double Pa_to_psi(double x) override;
    virtual double JPerMol_to_BtuPerlbm(double x, double M) override;
    virtual double JPerkg_to_BtuPerlbm(double x) override;
    virtual double BtuPerlbm_to_JPerkg(double x) override;
    virtual double Rho_Mol_to_Btu(double x, double M) override;
    virtual double JPerMolK_to_BtuPerlbmK(double x, double M) override;
    virtual double JPerkgK_to_BtuPerlbmK(double x) override;
    virtual double BtuPerlbmK_to_JPerkgK(double x) override;
    virtual double FWPermK_to_BtuPerhrftR(double x) override;
    virtual double FkgPerms_to_lbmPerfthr(double x) override;
    virtual double NPerm_to_lbfPerft(double x) override;
    virtual double FNPerm_to_dynPercm(double x) override;
    virtual double mPers_to_ftPers(double x) override;
};

}  // namespace kvo

extern "C" {
/// Global conversion instance used by the plain conversion functions; null
/// until InitialDll2, null again after ReleaseDll2.
extern R717_API kvo::unitInterface* unitRefrigerant;

/// A new conversion object (null when memory runs out).
/// \return the object, to be freed with deleteUnit
R717_API kvo::unitInterface* createUnit();
/// Frees an object from createUnit; null does nothing.
/// \param p the object
R717_API void deleteUnit(kvo::unitInterface* p);
/// Publishes the static conversion instance in unitRefrigerant; an object
/// already stored there is kept. Allocates nothing.
R717_API void InitialDll2();
/// Sets unitRefrigerant to null; frees an object the caller stored there
/// from createUnit, never the static instance.
R717_API void ReleaseDll2();
}
