// Plain C functions for the property records: each reads its inputs, fills
// a record on its own stack from the global instance and writes the record's
// fields through the caller's pointers, in the order of its argument list.
#include <typeinfo>

#include "capi/forward.hpp"
#include "properties/px_common.hpp"

using RefrigerantProperties::Concentration;
using RefrigerantProperties::GenRefProperties;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::GenThermalPro;
using RefrigerantProperties::GenTransportPro;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;
using RefrigerantProperties::SatThermalPro;
using RefrigerantProperties::SatTransportPro;
using Library = RefrigerantProperties::Refrigerant<RefrigerantProperties::R717>;

namespace {

using r717_capi::put;

// Where a list carries the specific volume v: written as the density 1 / v,
// or v itself (the v-form lists, where v is also an input).
enum class Volume { density, specific };

// The places of the general lists before and after the volume place, and
// of the saturation list after its two densities, by record field.
#define R717_C_GEN_BEFORE_VOLUME(X) X(T) X(Ts) X(h)
#define R717_C_GEN_AFTER_VOLUME(X) X(s) X(Cp) X(mu) X(lambda) X(CpCv) X(n_is) X(c) X(dTglide)
#define R717_C_SAT_AFTER_DENSITIES(X)                                                        \
    X(hsl) X(hsv) X(ssl) X(ssv) X(Cpsl) X(Cpsv) X(musl) X(musv) X(lambdasl) X(lambdasv)     \
    X(sigma) X(csl) X(csv)
#define R717_C_PLACE(f) double* f;
#define R717_C_PUT(f) put(out.f, r.f);
#define R717_C_NAME(f) f,

// Output places of a general record; a null place is not part of the list.
struct GeneralOut {
    double *p, *x;
    R717_C_GEN_BEFORE_VOLUME(R717_C_PLACE)
    double* vol;
    R717_C_GEN_AFTER_VOLUME(R717_C_PLACE)
    Volume form;
};

struct SaturationOut {
    double *rhosl, *rhosv;
    R717_C_SAT_AFTER_DENSITIES(R717_C_PLACE)
};

// The change of density 1 / v that belongs to the change dv of specific
// volume: -dv / v^2, from v itself or from the density 1 / v of the state.
double densityChangeFromVolume(double dv, double v) { return -dv / (v * v); }
double densityChangeFromDensity(double dv, double rho) { return -dv * rho * rho; }

// Writes the twelve properties of a general record of either kind;
// `volume` is the value for the v place.
template <class Record>
void scatterProperties(const Record& r, const GeneralOut& out, double volume) {
    R717_C_GEN_BEFORE_VOLUME(R717_C_PUT)
    put(out.vol, volume);
    R717_C_GEN_AFTER_VOLUME(R717_C_PUT)
}

void scatterSaturation(const SatRefProperties& r, const SaturationOut& out, double rhosl,
                       double rhosv) {
    put(out.rhosl, rhosl);
    put(out.rhosv, rhosv);
    R717_C_SAT_AFTER_DENSITIES(R717_C_PUT)
}

using GeneralStateOperation = void (RefrigerantInterface::*)(double, double,
                                                             GenRefPropertiesAll*, int&);
using GeneralOperation = void (RefrigerantInterface::*)(double, double, GenRefProperties*, int&);
using SaturationOperation = void (RefrigerantInterface::*)(double, double, SatRefProperties*,
                                                           int&);

using r717_capi::onInstance;
using r717_capi::recordOf;

// A two-input state: the solved (p, x) and its general record.
void stateRecord(GeneralStateOperation op, const double* in1, const double* in2,
                 const GeneralOut& out, int* err) {
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double a, double b) {
            const auto record = recordOf<GenRefPropertiesAll>(r, op, err, a, b);
            put(out.p, record.p);
            put(out.x, record.x);
            scatterProperties(record, out,
                              out.form == Volume::specific ? record.v : 1.0 / record.v);
        },
        in1, in2);
}

// Saturation record at any input pair, densities from the volumes.
void saturationRecord(SaturationOperation op, const double* in1, const double* in2,
                      const SaturationOut& out, int* err) {
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double a, double b) {
            const auto record = recordOf<SatRefProperties>(r, op, err, a, b);
            scatterSaturation(record, out, 1.0 / record.vsl, 1.0 / record.vsv);
        },
        in1, in2);
}

// What the density place of a record at (p, x) receives.
enum class Density { value, derivative };

using GeneralInMode = void (Library::*)(double, double, GenRefProperties*, int&, bool) const;
using SaturationInMode = void (Library::*)(double, double, SatRefProperties*, int&, bool) const;

// A derivative record holds dv (dvsl, dvsv); its density derivative needs v
// (the saturated densities) as well, from the same interpolation mode. The
// library's own objects are given the mode, read once; another object (a
// stand-in) answers through its interface operations, as do the value
// records, which read the switch once themselves.
const Library* libraryObject(const RefrigerantInterface& r, Density kind) {
    // The class is final: comparing the dynamic type suffices.
    if (kind == Density::value || typeid(r) != typeid(Library)) return nullptr;
    return static_cast<const Library*>(&r);
}

void generalRecordAt(GeneralOperation op, GeneralInMode inMode, Density kind, const double* p,
                     const double* x, const GeneralOut& out, int* err) {
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double pv, double xv) {
            GenRefProperties record;
            double v;
            if (const Library* own = libraryObject(r, kind)) {
                const bool mode = RefrigerantProperties::gridcore::bilinearSwitch();
                record = r717_capi::recordWith<GenRefProperties>(
                    err, [&](GenRefProperties* rec, int& e) { (own->*inMode)(pv, xv, rec, e, mode); });
                v = Library::FGenPro_PX(RefrigerantProperties::genIndex::v, pv, xv, mode);
            } else {
                record = recordOf<GenRefProperties>(r, op, err, pv, xv);
                v = kind == Density::value ? record.v : r.v_px(pv, xv);
            }
            const double rho = kind == Density::value ? 1.0 / record.v
                                                      : densityChangeFromVolume(record.v, v);
            scatterProperties(record, out, rho);
        },
        p, x);
}

void saturationRecordAt(SaturationOperation op, SaturationInMode inMode, Density kind,
                        const double* p, const double* x, const SaturationOut& out, int* err) {
    using RefrigerantProperties::satIndex::vsl;
    using RefrigerantProperties::satIndex::vsv;
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double pv, double xv) {
            SatRefProperties record;
            double rhosl, rhosv;  // used by the derivative records only
            if (const Library* own = libraryObject(r, kind)) {
                const bool mode = RefrigerantProperties::gridcore::bilinearSwitch();
                record = r717_capi::recordWith<SatRefProperties>(
                    err, [&](SatRefProperties* rec, int& e) { (own->*inMode)(pv, xv, rec, e, mode); });
                rhosl = 1.0 / Library::FSatPro_PX(vsl, pv, xv, mode);
                rhosv = 1.0 / Library::FSatPro_PX(vsv, pv, xv, mode);
            } else {
                record = recordOf<SatRefProperties>(r, op, err, pv, xv);
                rhosl = kind == Density::value ? 0.0 : r.rhosl_px(pv, xv);
                rhosv = kind == Density::value ? 0.0 : r.rhosv_px(pv, xv);
            }
            if (kind == Density::value) {
                scatterSaturation(record, out, 1.0 / record.vsl, 1.0 / record.vsv);
                return;
            }
            scatterSaturation(record, out, densityChangeFromDensity(record.vsl, rhosl),
                              densityChangeFromDensity(record.vsv, rhosv));
        },
        p, x);
}

}  // namespace

// Output places of each list, in list order (see the lists in r717.h).
#define R717_C_OUT_TAIL R717_C_GEN_AFTER_VOLUME(R717_C_NAME)
#define R717_C_OUT_B GeneralOut{nullptr, nullptr, T, Ts, h, rho, R717_C_OUT_TAIL Volume::density}
#define R717_C_OUT_A GeneralOut{p, x, T, Ts, h, rho, R717_C_OUT_TAIL Volume::density}
#define R717_C_OUT_AV GeneralOut{p, x, T, Ts, h, v, R717_C_OUT_TAIL Volume::specific}
#define R717_C_OUT_AD R717_C_OUT_A
#define R717_C_OUT_ADV R717_C_OUT_AV
#define R717_C_OUT_D2 GeneralOut{p, x, T, nullptr, h, rho, R717_C_OUT_TAIL Volume::density}
#define R717_C_OUT_D2S GeneralOut{p, x, nullptr, Ts, h, rho, R717_C_OUT_TAIL Volume::density}
#define R717_C_OUT_D2V GeneralOut{p, x, T, nullptr, h, v, R717_C_OUT_TAIL Volume::specific}
#define R717_C_OUT_S SaturationOut{rhosl, rhosv, R717_C_SAT_AFTER_DENSITIES(R717_C_NAME)}

#define R717_C_DEFINE_PAIR(pair, LIST, IN1, IN2)                                            \
    void computeGenValues_##pair(R717_C_PARAMS_##LIST) {                                    \
        stateRecord(&RefrigerantInterface::computeGenValues_##pair, IN1, IN2, R717_C_OUT_##LIST, \
                    err);                                                                   \
    }                                                                                       \
    void computeSatValues_##pair(R717_C_PARAMS_S(IN1, IN2)) {                               \
        saturationRecord(&RefrigerantInterface::computeSatValues_##pair, IN1, IN2, R717_C_OUT_S, \
                         err);                                                              \
    }
#define R717_C_DEFINE_PAIR2(pair, LIST, IN1, IN2)                                           \
    void computeGenValues_##pair##2(R717_C_PARAMS_##LIST) {                                 \
        stateRecord(&RefrigerantInterface::computeGenValues_##pair, IN1, IN2, R717_C_OUT_##LIST, \
                    err);                                                                   \
    }

extern "C" {

R717_C_INPUT_PAIRS(R717_C_DEFINE_PAIR)
R717_C_INPUT_PAIRS2(R717_C_DEFINE_PAIR2)

// The records at (p, x) with density places, by what those places receive.
#define R717_C_GENERAL_AT(X)                                                                \
    X(computeGenValues_px, value) X(computeGenDxValues_px, derivative)                      \
    X(computeGenDpValues_px, derivative)
#define R717_C_SATURATION_AT(X)                                                             \
    X(computeSatValues_px, value) X(computeSatDxValues_px, derivative)                      \
    X(computeSatDpValues_px, derivative)
#define R717_C_DEFINE_GENERAL_AT(name, KIND)                                               \
    void name(R717_C_PARAMS_B) {                                                           \
        generalRecordAt(&RefrigerantInterface::name, &Library::name, Density::KIND, p, x,  \
                        R717_C_OUT_B, err);                                                \
    }
#define R717_C_DEFINE_SATURATION_AT(name, KIND)                                            \
    void name(R717_C_PARAMS_S(p, x)) {                                                     \
        saturationRecordAt(&RefrigerantInterface::name, &Library::name, Density::KIND, p, x, \
                           R717_C_OUT_S, err);                                               \
    }

R717_C_GENERAL_AT(R717_C_DEFINE_GENERAL_AT)
R717_C_SATURATION_AT(R717_C_DEFINE_SATURATION_AT)

void computeGenValues2_px(const double* p, const double* x, double* T, double* Ts, double* h,
                          double* v, double* dTsh, double* s) {
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double pv, double xv) {
            int dropped = 0;  // this list has no error place
            const auto record = recordOf<GenRefProperties>(
                r, &RefrigerantInterface::computeGenValues2_px, &dropped, pv, xv);
            put(T, record.T);
            put(Ts, record.Ts);
            put(h, record.h);
            put(v, record.v);
            put(dTsh, record.T - record.Ts);
            put(s, record.s);
        },
        p, x);
}

// The thermal and transport records copy their fields as they are (the
// thermal ones hold densities already). The transport part of the
// saturation list keeps the six places from rhosl to ssv, untouched.
#define R717_C_GEN_THERMAL_FIELDS(X) X(T) X(Ts) X(h) X(rho) X(s) X(dTsh)
#define R717_C_GEN_TRANSPORT_FIELDS(X) X(Cp) X(mu) X(lambda) X(CpCv) X(n_is) X(c) X(dTglide)
#define R717_C_SAT_THERMAL_FIELDS(X) X(rhosl) X(rhosv) X(hsl) X(hsv) X(ssl) X(ssv)
#define R717_C_SAT_TRANSPORT_FIELDS(X) \
    X(Cpsl) X(Cpsv) X(musl) X(musv) X(lambdasl) X(lambdasv) X(sigma) X(csl) X(csv)
#define R717_C_PARTIAL_RECORDS(X)                                                           \
    X(computeGenThermalValues_px, GenThermalPro, AT, R717_C_NO_PLACES,                      \
      R717_C_GEN_THERMAL_FIELDS)                                                            \
    X(computeGenTransportValues_px, GenTransportPro, AT, R717_C_NO_PLACES,                  \
      R717_C_GEN_TRANSPORT_FIELDS)                                                          \
    X(computeSatThermalValues_px, SatThermalPro, AT, R717_C_NO_PLACES,                      \
      R717_C_SAT_THERMAL_FIELDS)                                                            \
    X(computeSatTransportValues_px, SatTransportPro, AT, R717_C_SAT_THERMAL_FIELDS,         \
      R717_C_SAT_TRANSPORT_FIELDS)

R717_C_PARTIAL_RECORDS(R717_C_DEFINE_RECORD_COPY)

// Hands back the concentration of the (single) component in each phase.
void computeConcentration_px(const double* p, const double* x, double* cliq, double* cvap) {
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double pv, double xv) {
            Concentration record{};
            r.computeConcentration_px(pv, xv, &record);
            put(cliq, record.cliq[0]);
            put(cvap, record.cvap[0]);
        },
        p, x);
}

}  // extern "C"
