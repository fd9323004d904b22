/// \file
/// Property records: plain structures of doubles owned by the caller, filled
/// by the record operations. The field order is part of the binary contract.
/// In the derivative operations the same records hold, field by field, the
/// partial derivative in x (unit of the field per unit x) or in p (unit of
/// the field per Pa), or the first-order change for a step (unit of the
/// field).
#pragma once

namespace RefrigerantProperties {

/// General properties at a state (p, x).
struct GenRefProperties {
    double T;        ///< temperature, K
    double Ts;       ///< saturation temperature at the pressure, K
    double v;        ///< specific volume, m3/kg
    double h;        ///< specific enthalpy, J/kg
    double s;        ///< specific entropy, J/(kg K)
    double Cp;       ///< isobaric heat capacity, J/(kg K)
    double mu;       ///< dynamic viscosity, Pa s
    double lambda;   ///< thermal conductivity, W/(m K)
    double CpCv;     ///< heat-capacity ratio Cp/Cv, dimensionless
    double n_is;     ///< isentropic exponent rho c^2 / p, dimensionless
    double c;        ///< speed of sound, m/s
    double dTglide;  ///< temperature glide at the pressure, K (0: a pure fluid)
};

/// A solved state and its general properties: the record of the two-input
/// operations.
struct GenRefPropertiesAll {
    double p;        ///< pressure, Pa (or a value of special_values.hpp: no state)
    double x;        ///< generalised quality, dimensionless
    double T;        ///< temperature, K
    double Ts;       ///< saturation temperature at the pressure, K
    double v;        ///< specific volume, m3/kg
    double h;        ///< specific enthalpy, J/kg
    double s;        ///< specific entropy, J/(kg K)
    double Cp;       ///< isobaric heat capacity, J/(kg K)
    double mu;       ///< dynamic viscosity, Pa s
    double lambda;   ///< thermal conductivity, W/(m K)
    double CpCv;     ///< heat-capacity ratio Cp/Cv, dimensionless
    double n_is;     ///< isentropic exponent, dimensionless
    double c;        ///< speed of sound, m/s
    double dTglide;  ///< temperature glide, K
};

/// A state as the solvers return it.
struct pxProperties {
    double p;  ///< pressure, Pa
    double x;  ///< generalised quality, dimensionless
};

/// Saturated liquid (sl) and vapour (sv) at a pressure: specific volumes,
/// not densities.
struct SatRefProperties {
    double vsl;       ///< specific volume of saturated liquid, m3/kg
    double vsv;       ///< specific volume of saturated vapour, m3/kg
    double hsl;       ///< specific enthalpy of saturated liquid, J/kg
    double hsv;       ///< specific enthalpy of saturated vapour, J/kg
    double ssl;       ///< specific entropy of saturated liquid, J/(kg K)
    double ssv;       ///< specific entropy of saturated vapour, J/(kg K)
    double Cpsl;      ///< isobaric heat capacity of saturated liquid, J/(kg K)
    double Cpsv;      ///< isobaric heat capacity of saturated vapour, J/(kg K)
    double musl;      ///< dynamic viscosity of saturated liquid, Pa s
    double musv;      ///< dynamic viscosity of saturated vapour, Pa s
    double lambdasl;  ///< thermal conductivity of saturated liquid, W/(m K)
    double lambdasv;  ///< thermal conductivity of saturated vapour, W/(m K)
    double sigma;     ///< surface tension, N/m
    double csl;       ///< speed of sound in saturated liquid, m/s
    double csv;       ///< speed of sound in saturated vapour, m/s
};

/// The thermal part of the general record.
struct GenThermalPro {
    double h;     ///< specific enthalpy, J/kg
    double s;     ///< specific entropy, J/(kg K)
    double T;     ///< temperature, K
    double Ts;    ///< saturation temperature at the pressure, K
    double rho;   ///< density, kg/m3
    double dTsh;  ///< superheat T - Ts, K (negative for subcooled liquid)
};

/// The transport part of the general record.
struct GenTransportPro {
    double Cp;       ///< isobaric heat capacity, J/(kg K)
    double mu;       ///< dynamic viscosity, Pa s
    double lambda;   ///< thermal conductivity, W/(m K)
    double CpCv;     ///< heat-capacity ratio Cp/Cv, dimensionless
    double n_is;     ///< isentropic exponent, dimensionless
    double c;        ///< speed of sound, m/s
    double dTglide;  ///< temperature glide, K
};

/// The thermal part of the saturation record, with densities.
struct SatThermalPro {
    double rhosl;  ///< density of saturated liquid, kg/m3
    double rhosv;  ///< density of saturated vapour, kg/m3
    double hsl;    ///< specific enthalpy of saturated liquid, J/kg
    double hsv;    ///< specific enthalpy of saturated vapour, J/kg
    double ssl;    ///< specific entropy of saturated liquid, J/(kg K)
    double ssv;    ///< specific entropy of saturated vapour, J/(kg K)
};

/// The transport part of the saturation record.
struct SatTransportPro {
    double Cpsl;      ///< isobaric heat capacity of saturated liquid, J/(kg K)
    double Cpsv;      ///< isobaric heat capacity of saturated vapour, J/(kg K)
    double musl;      ///< dynamic viscosity of saturated liquid, Pa s
    double musv;      ///< dynamic viscosity of saturated vapour, Pa s
    double lambdasl;  ///< thermal conductivity of saturated liquid, W/(m K)
    double lambdasv;  ///< thermal conductivity of saturated vapour, W/(m K)
    double sigma;     ///< surface tension, N/m
    double csl;       ///< speed of sound in saturated liquid, m/s
    double csv;       ///< speed of sound in saturated vapour, m/s
};

/// Pipe record with the density derivatives that a pipe model in (p, h)
/// needs.
struct GenRefPropertiesPipeph {
    double T;       ///< temperature, K
    double Ts;      ///< saturation temperature, K
    double rho;     ///< density, kg/m3
    double Cp;      ///< isobaric heat capacity, J/(kg K)
    double mu;      ///< dynamic viscosity, Pa s
    double lambda;  ///< thermal conductivity, W/(m K)
    double drhodp;  ///< partial derivative of the density in p at constant h, kg/(m3 Pa)
    double drhodh;  ///< partial derivative of the density in h at constant p, kg^2/(m3 J)
};

/// Pipe record with the enthalpy and the tabulated slopes of h and v.
struct GenRefPropertiesPipepx {
    double T;       ///< temperature, K
    double Ts;      ///< saturation temperature, K
    double rho;     ///< density, kg/m3
    double h;       ///< specific enthalpy, J/kg
    double Cp;      ///< isobaric heat capacity, J/(kg K)
    double mu;      ///< dynamic viscosity, Pa s
    double lambda;  ///< thermal conductivity, W/(m K)
    double hp;      ///< slope dh/dp at constant x, (J/kg)/Pa
    double hx;      ///< slope dh/dx at constant p (the latent heat), J/kg
    double vp;      ///< slope dv/dp at constant x, (m3/kg)/Pa
    double vx;      ///< slope dv/dx at constant p, m3/kg
};

/// Pipe record: the properties a pipe model evaluates at every step.
struct GenRefPropertiesPipev2 {
    double T;       ///< temperature, K
    double Ts;      ///< saturation temperature, K
    double rho;     ///< density, kg/m3
    double Cp;      ///< isobaric heat capacity, J/(kg K)
    double mu;      ///< dynamic viscosity, Pa s
    double lambda;  ///< thermal conductivity, W/(m K)
};

/// Saturation pipe record, with densities.
struct SatRefPropertiesPipe {
    double rhosl;     ///< density of saturated liquid, kg/m3
    double rhosv;     ///< density of saturated vapour, kg/m3
    double hsl;       ///< specific enthalpy of saturated liquid, J/kg
    double hsv;       ///< specific enthalpy of saturated vapour, J/kg
    double Cpsl;      ///< isobaric heat capacity of saturated liquid, J/(kg K)
    double Cpsv;      ///< isobaric heat capacity of saturated vapour, J/(kg K)
    double musl;      ///< dynamic viscosity of saturated liquid, Pa s
    double musv;      ///< dynamic viscosity of saturated vapour, Pa s
    double lambdasl;  ///< thermal conductivity of saturated liquid, W/(m K)
    double lambdasv;  ///< thermal conductivity of saturated vapour, W/(m K)
    double sigma;     ///< surface tension, N/m
};

/// Largest number of components a concentration record carries.
constexpr int MAX_COMPONENTS = 20;

/// Concentrations of the components in each phase (1 for ammonia, a pure
/// fluid).
struct Concentration {
    double cliq[MAX_COMPONENTS];  ///< component i in the liquid phase, dimensionless
    double cvap[MAX_COMPONENTS];  ///< component i in the vapour phase, dimensionless
};

/// Length of each string field of versionControl, terminator included.
constexpr int VERSION_FIELD_LENGTH = 200;

/// The version strings, each zero-terminated.
struct versionControl {
    char Refprop_Version[VERSION_FIELD_LENGTH];         ///< reference database of the tables
    char FluidFile_Version[VERSION_FIELD_LENGTH];       ///< version of the fluid data
    char Reserved_1[VERSION_FIELD_LENGTH];              ///< never written
    char Reserved_2[VERSION_FIELD_LENGTH];              ///< never written
    char CompilerTool_Version[VERSION_FIELD_LENGTH];    ///< compiler tool
    char Compiler_Configuration[VERSION_FIELD_LENGTH];  ///< build configuration
    char Unit_Version[VERSION_FIELD_LENGTH];            ///< unit system, "SI"
    char PT_Range[VERSION_FIELD_LENGTH];                ///< range of the tables in kPa and K
    char File_Version[VERSION_FIELD_LENGTH];            ///< version of the library
    char Precision_Version[VERSION_FIELD_LENGTH];       ///< precision of the tables
};

// With 8-byte doubles this is 96 bytes. The size checks catch an added or removed field, but not
// two doubles that trade places.
static_assert(sizeof(GenRefProperties) == 12 * sizeof(double));
static_assert(sizeof(GenRefPropertiesAll) == 14 * sizeof(double));
static_assert(sizeof(pxProperties) == 2 * sizeof(double));
static_assert(sizeof(SatRefProperties) == 15 * sizeof(double));
static_assert(sizeof(GenThermalPro) == 6 * sizeof(double));
static_assert(sizeof(GenTransportPro) == 7 * sizeof(double));
static_assert(sizeof(SatThermalPro) == 6 * sizeof(double));
static_assert(sizeof(SatTransportPro) == 9 * sizeof(double));
static_assert(sizeof(GenRefPropertiesPipeph) == 8 * sizeof(double));
static_assert(sizeof(GenRefPropertiesPipepx) == 11 * sizeof(double));
static_assert(sizeof(GenRefPropertiesPipev2) == 6 * sizeof(double));
static_assert(sizeof(SatRefPropertiesPipe) == 11 * sizeof(double));
static_assert(sizeof(Concentration) == 40 * sizeof(double));
static_assert(sizeof(versionControl) == 10 * VERSION_FIELD_LENGTH);

}  // namespace RefrigerantProperties
