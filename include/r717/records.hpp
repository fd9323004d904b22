// Property records: plain structures of doubles owned by the caller.
#pragma once

namespace RefrigerantProperties {

// Result records that an operation fills through a pointer and the caller then reads. None has a
// constructor, so a local declared without an initializer holds indeterminate values until
// something is written to it. Field order is memory layout: moving a field changes what already
// compiled callers read.
struct GenRefProperties {
    double T, Ts, v, h, s, Cp, mu, lambda, CpCv, n_is, c, dTglide;
};

struct GenRefPropertiesAll {
    // The twelve fields after p and x repeat GenRefProperties in the same order, so T sits at
    // index 2 here and at index 0 there.
    double p, x;
    double T, Ts, v, h, s, Cp, mu, lambda, CpCv, n_is, c, dTglide;
};

struct pxProperties {
    double p, x;
};

struct SatRefProperties {
    // Saturated volumes (vsl, vsv) are stored here, while SatThermalPro and SatRefPropertiesPipe
    // store densities.
    double vsl, vsv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl,
        lambdasv, sigma, csl, csv;
};

struct GenThermalPro {
    double h, s, T, Ts, rho, dTsh;
};

struct GenTransportPro {
    double Cp, mu, lambda, CpCv, n_is, c, dTglide;
};

struct SatThermalPro {
    double rhosl, rhosv, hsl, hsv, ssl, ssv;
};

struct SatTransportPro {
    // These nine fields and the six of SatThermalPro cover the fifteen of SatRefProperties, with
    // density in place of volume.
    double Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv;
};

struct GenRefPropertiesPipeph {
    double T, Ts, rho, Cp, mu, lambda, drhodp, drhodh;
};

struct GenRefPropertiesPipepx {
    double T, Ts, rho, h, Cp, mu, lambda, hp, hx, vp, vx;
};

struct GenRefPropertiesPipev2 {
    double T, Ts, rho, Cp, mu, lambda;
};

struct SatRefPropertiesPipe {
    double rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv,
        sigma;
};

// Largest number of components a concentration record carries.
constexpr int MAX_COMPONENTS = 20;

struct Concentration {
    double cliq[MAX_COMPONENTS];
    double cvap[MAX_COMPONENTS];
};

constexpr int VERSION_FIELD_LENGTH = 200;

struct versionControl {
    // A C string in one of these fields has room for 199 characters plus the terminator.
    char Refprop_Version[VERSION_FIELD_LENGTH];
    char FluidFile_Version[VERSION_FIELD_LENGTH];
    char Reserved_1[VERSION_FIELD_LENGTH];
    char Reserved_2[VERSION_FIELD_LENGTH];
    char CompilerTool_Version[VERSION_FIELD_LENGTH];
    char Compiler_Configuration[VERSION_FIELD_LENGTH];
    char Unit_Version[VERSION_FIELD_LENGTH];
    char PT_Range[VERSION_FIELD_LENGTH];
    char File_Version[VERSION_FIELD_LENGTH];
    char Precision_Version[VERSION_FIELD_LENGTH];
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
