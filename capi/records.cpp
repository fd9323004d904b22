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

using r717_capi::copyRecord;
using r717_capi::put;

// Where a list carries the specific volume v: written as the density 1 / v,
// or v itself (the v-form lists, where v is also an input).
enum class Volume { density, specific };

// The places of the general lists before and after the volume place, and
// of the saturation list after its two densities, by record field.
#define R717_C_GEN_BEFORE_VOLUME(X) X(T) X(Ts) X(h)
// Each name must be at once a field of GenRefProperties and GenRefPropertiesAll, a member of
// GeneralOut and a parameter of the C functions, because the same list is expanded for all of
// them. A field added here therefore needs a parameter of that name in every function that uses
// one of the general output lists below.
#define R717_C_GEN_AFTER_VOLUME(X) X(s) X(Cp) X(mu) X(lambda) X(CpCv) X(n_is) X(c) X(dTglide)
// One list yields the members of SaturationOut, their initialisers and the writes, so the three
// cannot get out of step with each other. The two densities stay outside it because the record has
// no such fields: it holds vsl and vsv, which must be converted first.
#define R717_C_SAT_AFTER_DENSITIES(X)                                                        \
    X(hsl) X(hsv) X(ssl) X(ssv) X(Cpsl) X(Cpsv) X(musl) X(musv) X(lambdasl) X(lambdasv)     \
    X(sigma) X(csl) X(csv)
// Carries its own semicolon, so the lists expand to complete member declarations and are written
// without one after them.
#define R717_C_PLACE(f) double* f;
// Relies on the surrounding function calling its record `r` and its places `out`. Renaming either
// parameter in the scatter functions breaks every expansion there.
#define R717_C_PUT(f) put(out.f, r.f);
// The comma comes after each name, so an expansion always ends in one. The general lists need it
// before the Volume value that follows, and in SaturationOut it closes the brace list, where a
// trailing comma is allowed.
#define R717_C_NAME(f) f,

// Output places of a general record; a null place is not part of the list.
struct GeneralOut {
    // Written by stateRecord alone, with the solved state. The functions at (p, x) take both as
    // const inputs and leave these places null.
    double *p, *x;
    // The order of the members counts: the output lists below fill this struct by position, and
    // since nearly all members are of type double*, an exchange of two places would compile and
    // send values to the wrong variables.
    R717_C_GEN_BEFORE_VOLUME(R717_C_PLACE)
    double* vol;
    // Expanded from the same list as the initialisers in R717_C_OUT_TAIL, so a reordering of that
    // list moves members and initialisers together.
    R717_C_GEN_AFTER_VOLUME(R717_C_PLACE)
    Volume form;
};

// Has no Volume member, unlike the general places: every saturation list of the C interface
// carries densities, and the conversion is done before the values get here.
struct SaturationOut {
    // Filled from values handed in separately, not from record fields of the same name; they must
    // stay first, as R717_C_OUT_S names them first.
    double *rhosl, *rhosv;
    R717_C_SAT_AFTER_DENSITIES(R717_C_PLACE)
};

// The change of density 1 / v that belongs to the change dv of specific
// volume: -dv / v^2, from v itself or from the density 1 / v of the state.
double densityChangeFromVolume(double dv, double v) { return -dv / (v * v); }
// The same change with 1 / v^2 replaced by rho^2, for callers that have the density at hand. For v
// = 0.5 and dv = 0.1 the form above gives -0.1 / 0.25 = -0.4, and here rho = 2 gives -0.1 * 2 * 2
// = -0.4.
double densityChangeFromDensity(double dv, double rho) { return -dv * rho * rho; }

// Writes the twelve properties of a general record of either kind;
// `volume` is the value for the v place.
template <class Record>
void scatterProperties(const Record& r, const GeneralOut& out, double volume) {
    // Works for GenRefProperties and GenRefPropertiesAll alike because it uses the field names
    // they share. The p and x of the larger record are not covered and are left to stateRecord.
    R717_C_GEN_BEFORE_VOLUME(R717_C_PUT)
    put(out.vol, volume);
    // When a caller passes one variable for several places, the last write remains, so the order
    // T, Ts, h, volume and then this list decides which value is kept.
    R717_C_GEN_AFTER_VOLUME(R717_C_PUT)
}

// Takes the densities as arguments because their formula depends on the kind of record: 1 / v for
// values, but -dv * rho^2 for derivatives. The other thirteen fields are copied the same way for
// both kinds, and vsl and vsv themselves are not written anywhere.
void scatterSaturation(const SatRefProperties& r, const SaturationOut& out, double rhosl,
                       double rhosv) {
    // A null place is skipped by put, here and for each field that follows, so a caller can ask
    // for a part of the list by passing null for the rest.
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
    // The inputs are copied before the evaluation starts. That matters here, as in most lists an
    // input pointer is an output place as well: computeGenValues_pT passes p both as in1 and as
    // out.p. A null input ends the call with every place and the caller's error variable
    // untouched.
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double a, double b) {
            // The record starts zeroed, and the operation gets a reference to the caller's own
            // error variable, so the code that stood there before the call is visible to it. With
            // a null err it works on a local 0.
            const auto record = recordOf<GenRefPropertiesAll>(r, op, err, a, b);
            // The solved state goes out even where p or x was an input; the caller's variable then
            // holds the value from the record afterwards.
            put(out.p, record.p);
            put(out.x, record.x);
            // The form decides between v and its reciprocal: a record with v = 0.25 gives 0.25 to
            // a v-form list and 4 to a density list. If v is still at its zeroed start, the
            // density form yields infinity in IEEE arithmetic, while the v form passes on the 0.
            scatterProperties(record, out,
                              out.form == Volume::specific ? record.v : 1.0 / record.v);
        },
        in1, in2);
}

// Saturation record at any input pair, densities from the volumes.
void saturationRecord(SaturationOperation op, const double* in1, const double* in2,
                      const SaturationOut& out, int* err) {
    // Unlike stateRecord this does not hand back the solved (p, x): the S lists have no place for
    // it and take both inputs as const, so the caller's inputs are left as they were.
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double a, double b) {
            const auto record = recordOf<SatRefProperties>(r, op, err, a, b);
            // The record holds specific volumes, the list wants densities: a vsl of 0.0016 becomes
            // 1 / 0.0016 = 625. This holds for value records only; derivative records go through
            // saturationRecordAt.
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
    // Valid because the dynamic type was just found to be exactly Library. A Refrigerant over
    // another traits class is a different type and gets null above, which its callers need: their
    // branch for a library object looks the volume up in the R717 tables, and these must be the
    // tables that the record came from.
    return static_cast<const Library*>(&r);
}

// Takes the same operation twice, as an interface member and as the library member with an
// explicit mode, and uses one of them depending on the object and the kind. Both pointers must
// name the same operation, or the result would depend on which object is installed. For
// Density::value the mode form stays unused, since libraryObject then returns null.
void generalRecordAt(GeneralOperation op, GeneralInMode inMode, Density kind, const double* p,
                     const double* x, const GeneralOut& out, int* err) {
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double pv, double xv) {
            // Not initialised here on purpose of the branches: each of the two assigns the whole
            // record, and also v, before anything is read. A further branch has to do the same.
            GenRefProperties record;
            double v;
            // Null stands for two cases that share the other branch: a value record, whatever the
            // object, and an object that is not the library's own.
            if (const Library* own = libraryObject(r, kind)) {
                // Held in one constant so that the derivative and the volume below come from the
                // same mode. The formula -dv / v^2 joins the two, and a switch flipped between two
                // separate reads would mix a slope of one interpolation with a volume of the
                // other.
                const bool mode = RefrigerantProperties::grid::bilinearSwitch();
                // Calls the member with the explicit mode directly, but with the same start as the
                // interface path: a zeroed record and the caller's error variable, or a local 0
                // when err is null.
                record = r717_capi::recordWith<GenRefProperties>(
                    err, [&](GenRefProperties* rec, int& e) { (own->*inMode)(pv, xv, rec, e, mode); });
                // The second lookup is needed because the v field of a derivative record is taken
                // by dv. It has no error argument, so the code the caller sees is that of the
                // record alone.
                v = RefrigerantProperties::grid::genValue<RefrigerantProperties::R717>(
                    RefrigerantProperties::genIndex::v, pv, xv, mode);
            } else {
                // The interface operation takes no mode argument, so on this path the choice of
                // interpolation is left to the object.
                record = recordOf<GenRefProperties>(r, op, err, pv, xv);
                // The extra call to v_px is made for derivatives only. For a value record the
                // volume is already in the record, and a second lookup would be wasted work.
                v = kind == Density::value ? record.v : r.v_px(pv, xv);
            }
            // In a value record the v field is the volume, in a derivative record its change. With
            // record.v = 0.02 and v = 0.1 the derivative case gives -0.02 / (0.1 * 0.1) = -2, the
            // slope of the density, whereas 1 / record.v would give a meaningless 50.
            const double rho = kind == Density::value ? 1.0 / record.v
                                                      : densityChangeFromVolume(record.v, v);
            // The Volume form of the places is not consulted here: the volume place receives a
            // density or its derivative in every case. Only lists in density form, such as
            // R717_C_OUT_B, may therefore be passed to this function.
            scatterProperties(record, out, rho);
        },
        p, x);
}

// The saturation counterpart of generalRecordAt, with the same choice between the two forms of one
// operation. It differs in that two volumes, liquid and vapour, have to be converted, and that the
// derivative is formed from the saturated densities and not from the volumes.
void saturationRecordAt(SaturationOperation op, SaturationInMode inMode, Density kind,
                        const double* p, const double* x, const SaturationOut& out, int* err) {
    using RefrigerantProperties::satIndex::vsl;
    using RefrigerantProperties::satIndex::vsv;
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double pv, double xv) {
            SatRefProperties record;
            double rhosl, rhosv;  // used by the derivative records only
            // As in the general record, the library's own object takes this branch for derivatives
            // only, so the densities computed in it are always needed.
            if (const Library* own = libraryObject(r, kind)) {
                // One read serves three lookups: the record and both saturated volumes. Each
                // density derivative multiplies a result of the first by the square of one of the
                // others, so they have to agree in the mode.
                const bool mode = RefrigerantProperties::grid::bilinearSwitch();
                record = r717_capi::recordWith<SatRefProperties>(
                    err, [&](SatRefProperties* rec, int& e) { (own->*inMode)(pv, xv, rec, e, mode); });
                // Inverted at once, because densityChangeFromDensity expects the density of the
                // state. Passing it the volume would compile just as well and give a wrong slope.
                rhosl = 1.0 / RefrigerantProperties::grid::satValue<RefrigerantProperties::R717>(
                                  vsl, pv, xv, mode);
                rhosv = 1.0 / RefrigerantProperties::grid::satValue<RefrigerantProperties::R717>(
                                  vsv, pv, xv, mode);
            } else {
                // Fills the record for both kinds on this path; only the densities below depend on
                // the kind.
                record = recordOf<SatRefProperties>(r, op, err, pv, xv);
                // The zero is a mere filler that the value case does not read, as it takes its
                // densities from the record. It spares two needless calls and keeps the variables
                // initialised.
                rhosl = kind == Density::value ? 0.0 : r.rhosl_px(pv, xv);
                rhosv = kind == Density::value ? 0.0 : r.rhosv_px(pv, xv);
            }
            // Value records leave here, since their vsl and vsv are volumes and a plain reciprocal
            // is right. Past this point the same two fields are changes of volume.
            if (kind == Density::value) {
                scatterSaturation(record, out, 1.0 / record.vsl, 1.0 / record.vsv);
                // Leaves the lambda, after which onInstance returns to the C function as usual.
                return;
            }
            // With record.vsl = 0.000001 and rhosl = 600 the liquid place receives -0.000001 * 600
            // * 600 = -0.36. The sign turns because a growing volume means a falling density.
            scatterSaturation(record, out, densityChangeFromDensity(record.vsl, rhosl),
                              densityChangeFromDensity(record.vsv, rhosv));
        },
        p, x);
}

// The fields of the thermal and transport records in list order.
constexpr std::array kGenThermalFields = {&GenThermalPro::T, &GenThermalPro::Ts,
                                          &GenThermalPro::h, &GenThermalPro::rho,
                                          &GenThermalPro::s, &GenThermalPro::dTsh};
// The order must match the brace list in computeGenTransportValues_px, entry by entry. All places
// have the same pointer type, so an exchange in one of the two lists goes unnoticed by the
// compiler and swaps the caller's results.
constexpr std::array kGenTransportFields = {
    &GenTransportPro::Cp,   &GenTransportPro::mu, &GenTransportPro::lambda, &GenTransportPro::CpCv,
    &GenTransportPro::n_is, &GenTransportPro::c,  &GenTransportPro::dTglide};
// The densities are fields of this record, unlike in SatRefProperties, so copyRecord can pass them
// on with no reciprocal.
constexpr std::array kSatThermalFields = {&SatThermalPro::rhosl, &SatThermalPro::rhosv,
                                          &SatThermalPro::hsl,   &SatThermalPro::hsv,
                                          &SatThermalPro::ssl,   &SatThermalPro::ssv};
// The length of this array sets the number of places that copyRecord takes. A brace list with too
// many places does not compile, but one that is too short does: the missing places become null and
// are skipped without notice.
constexpr std::array kSatTransportFields = {
    &SatTransportPro::Cpsl,  &SatTransportPro::Cpsv,     &SatTransportPro::musl,
    &SatTransportPro::musv,  &SatTransportPro::lambdasl, &SatTransportPro::lambdasv,
    &SatTransportPro::sigma, &SatTransportPro::csl,      &SatTransportPro::csv};

}  // namespace

// Output places of each list, in list order (see the declarations in r717.h).
#define R717_C_OUT_TAIL R717_C_GEN_AFTER_VOLUME(R717_C_NAME)
// For the functions at (p, x). These macros pick up the parameters of the function they are used
// in by name, so each such function must call its parameters exactly T, Ts, h, rho and so on. The
// two leading nulls stand for p and x, which are const there and could not be output places.
#define R717_C_OUT_B \
    GeneralOut { nullptr, nullptr, T, Ts, h, rho, R717_C_OUT_TAIL Volume::density }
// For two-input states: p and x are places for the solved state, even in functions where one of
// them is an input too.
#define R717_C_OUT_A \
    GeneralOut { p, x, T, Ts, h, rho, R717_C_OUT_TAIL Volume::density }
// Names the parameter v for the volume place and asks for the specific form. The two belong
// together: v with Volume::density would hand back 1 / v under the name v.
#define R717_C_OUT_AV \
    GeneralOut { p, x, T, Ts, h, v, R717_C_OUT_TAIL Volume::specific }
// The lists with a superheat input have the same output places as those without. The dTsh pointer
// is const and read as an input, so it does not appear among them.
#define R717_C_OUT_AD R717_C_OUT_A
#define R717_C_OUT_ADV R717_C_OUT_AV
// Ts is null since the functions using this list have no such parameter. The record still contains
// the saturation temperature, and put drops it.
#define R717_C_OUT_D2 GeneralOut{p, x, T, nullptr, h, rho, R717_C_OUT_TAIL Volume::density}
// The mirror case: here T has no place, while Ts is both the input and an output.
#define R717_C_OUT_D2S GeneralOut{p, x, nullptr, Ts, h, rho, R717_C_OUT_TAIL Volume::density}
// Combines the missing Ts of D2 with the specific volume of AV.
#define R717_C_OUT_D2V GeneralOut{p, x, T, nullptr, h, v, R717_C_OUT_TAIL Volume::specific}
// Lists the densities first, as SaturationOut declares them; the remaining names come from the
// list that also declares the members.
#define R717_C_OUT_S SaturationOut{rhosl, rhosv, R717_C_SAT_AFTER_DENSITIES(R717_C_NAME)}

extern "C" {

// BEGIN generated [pair_records] by tools/surface/generate.py from tools/surface/manifest.py
// The general records of the two-input states.
void computeGenValues_pT(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    // p and T are inputs and places at once. A null in either makes the whole call do nothing,
    // while a null x, or any other pure output, merely skips that one value.
    stateRecord(&RefrigerantInterface::computeGenValues_pT, p, T, R717_C_OUT_A, err);
}
void computeGenValues_ph(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    // On return h holds the enthalpy of the record found, which replaces the value the caller
    // passed in.
    stateRecord(&RefrigerantInterface::computeGenValues_ph, p, h, R717_C_OUT_A, err);
}
void computeGenValues_pv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    // The AV list is essential here: v is the input, and a density list would leave 1 / v in the
    // caller's variable, so that a second call with the same variables would start from a
    // different state.
    stateRecord(&RefrigerantInterface::computeGenValues_pv, p, v, R717_C_OUT_AV, err);
}
void computeGenValues_pdTsh(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                            double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                            double* n_is, double* c, double* dTglide, const double* dTsh,
                            int* err) {
    // The superheat stands near the end of the C parameter list but is the second input of the
    // operation. The order of the two arguments follows the name of the pair and not the position
    // in the list.
    stateRecord(&RefrigerantInterface::computeGenValues_pdTsh, p, dTsh, R717_C_OUT_AD, err);
}
void computeGenValues_ps(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_ps, p, s, R717_C_OUT_A, err);
}
void computeGenValues_Tx(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    // T goes first although x precedes it in the parameter list. Both are double pointers, so
    // exchanging them would compile and solve for a different state.
    stateRecord(&RefrigerantInterface::computeGenValues_Tx, T, x, R717_C_OUT_A, err);
}
void computeGenValues_Tsx(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                          double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                          double* n_is, double* c, double* dTglide, int* err) {
    // Reads as the pair Ts and x: the given temperature is the saturation temperature, and T is an
    // output.
    stateRecord(&RefrigerantInterface::computeGenValues_Tsx, Ts, x, R717_C_OUT_A, err);
}
void computeGenValues_hx(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_hx, h, x, R717_C_OUT_A, err);
}
void computeGenValues_vx(double* p, double* x, double* T, double* Ts, double* h, double* v,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    // As v is an input, the volume place keeps the specific volume, as in computeGenValues_pv.
    stateRecord(&RefrigerantInterface::computeGenValues_vx, v, x, R717_C_OUT_AV, err);
}
void computeGenValues_dTshx(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                            double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                            double* n_is, double* c, double* dTglide, const double* dTsh,
                            int* err) {
    // Here the superheat is the first input and x the second, again in the order of the name. The
    // caller's dTsh is not written, but x is.
    stateRecord(&RefrigerantInterface::computeGenValues_dTshx, dTsh, x, R717_C_OUT_AD, err);
}
void computeGenValues_sx(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_sx, s, x, R717_C_OUT_A, err);
}
void computeGenValues_TTs(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                          double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                          double* n_is, double* c, double* dTglide, int* err) {
    // Takes the temperature and the saturation temperature as two separate inputs, and both
    // variables are overwritten from the record.
    stateRecord(&RefrigerantInterface::computeGenValues_TTs, T, Ts, R717_C_OUT_A, err);
}
void computeGenValues_Th(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_Th, T, h, R717_C_OUT_A, err);
}
void computeGenValues_TdTsh(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                            double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                            double* n_is, double* c, double* dTglide, const double* dTsh,
                            int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_TdTsh, T, dTsh, R717_C_OUT_AD, err);
}
void computeGenValues_Ts(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    // The name means the pair T and s, not the saturation temperature. Ts is a pure output here
    // and may be null, whereas a null s stops the call.
    stateRecord(&RefrigerantInterface::computeGenValues_Ts, T, s, R717_C_OUT_A, err);
}
void computeGenValues_Tsh(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                          double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                          double* n_is, double* c, double* dTglide, int* err) {
    // The pair is Ts and h. It is easily confused with the superheat pairs, whose names contain
    // dTsh.
    stateRecord(&RefrigerantInterface::computeGenValues_Tsh, Ts, h, R717_C_OUT_A, err);
}
void computeGenValues_Tsv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                          double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                          double* n_is, double* c, double* dTglide, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_Tsv, Ts, v, R717_C_OUT_AV, err);
}
void computeGenValues_Tv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_Tv, T, v, R717_C_OUT_AV, err);
}
void computeGenValues_TsdTsh(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                             double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                             double* n_is, double* c, double* dTglide, const double* dTsh,
                             int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_TsdTsh, Ts, dTsh, R717_C_OUT_AD, err);
}
void computeGenValues_Tss(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                          double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                          double* n_is, double* c, double* dTglide, int* err) {
    // The first s belongs to Ts, the second is the entropy; T is an output.
    stateRecord(&RefrigerantInterface::computeGenValues_Tss, Ts, s, R717_C_OUT_A, err);
}
void computeGenValues_hv(double* p, double* x, double* T, double* Ts, double* h, double* v,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_hv, h, v, R717_C_OUT_AV, err);
}
void computeGenValues_hdTsh(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                            double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                            double* n_is, double* c, double* dTglide, const double* dTsh,
                            int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_hdTsh, h, dTsh, R717_C_OUT_AD, err);
}
void computeGenValues_hs(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    // Neither p nor x is given, so both are results, and the two inputs are replaced by the h and
    // s of the record.
    stateRecord(&RefrigerantInterface::computeGenValues_hs, h, s, R717_C_OUT_A, err);
}
void computeGenValues_vdTsh(double* p, double* x, double* T, double* Ts, double* h, double* v,
                            double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                            double* n_is, double* c, double* dTglide, const double* dTsh,
                            int* err) {
    // Has both peculiarities: v is input and output in its specific form, and the superheat is a
    // const input near the end of the list.
    stateRecord(&RefrigerantInterface::computeGenValues_vdTsh, v, dTsh, R717_C_OUT_ADV, err);
}
void computeGenValues_vs(double* p, double* x, double* T, double* Ts, double* h, double* v,
                         double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                         double* n_is, double* c, double* dTglide, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_vs, v, s, R717_C_OUT_AV, err);
}
void computeGenValues_sdTsh(double* p, double* x, double* T, double* Ts, double* h, double* rho,
                            double* s, double* Cp, double* mu, double* lambda, double* CpCv,
                            double* n_is, double* c, double* dTglide, const double* dTsh,
                            int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_sdTsh, s, dTsh, R717_C_OUT_AD, err);
}

// The same without the saturation temperature in the list.
void computeGenValues_pdTsh2(double* p, double* x, double* T, double* h, double* rho, double* s,
                             double* Cp, double* mu, double* lambda, double* CpCv, double* n_is,
                             double* c, double* dTglide, const double* dTsh, int* err) {
    // Runs the same operation as computeGenValues_pdTsh, so the state and all the shared outputs
    // are found in the same way; the difference lies in the output list alone.
    stateRecord(&RefrigerantInterface::computeGenValues_pdTsh, p, dTsh, R717_C_OUT_D2, err);
}
void computeGenValues_dTshx2(double* p, double* x, double* T, double* h, double* rho, double* s,
                             double* Cp, double* mu, double* lambda, double* CpCv, double* n_is,
                             double* c, double* dTglide, const double* dTsh, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_dTshx, dTsh, x, R717_C_OUT_D2, err);
}
void computeGenValues_TdTsh2(double* p, double* x, double* T, double* h, double* rho, double* s,
                             double* Cp, double* mu, double* lambda, double* CpCv, double* n_is,
                             double* c, double* dTglide, const double* dTsh, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_TdTsh, T, dTsh, R717_C_OUT_D2, err);
}
void computeGenValues_TsdTsh2(double* p, double* x, double* Ts, double* h, double* rho, double* s,
                              double* Cp, double* mu, double* lambda, double* CpCv, double* n_is,
                              double* c, double* dTglide, const double* dTsh, int* err) {
    // The one function of this group that leaves out T and keeps Ts, because Ts is its input. A
    // caller who needs T has to use computeGenValues_TsdTsh.
    stateRecord(&RefrigerantInterface::computeGenValues_TsdTsh, Ts, dTsh, R717_C_OUT_D2S, err);
}
void computeGenValues_hdTsh2(double* p, double* x, double* T, double* h, double* rho, double* s,
                             double* Cp, double* mu, double* lambda, double* CpCv, double* n_is,
                             double* c, double* dTglide, const double* dTsh, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_hdTsh, h, dTsh, R717_C_OUT_D2, err);
}
void computeGenValues_vdTsh2(double* p, double* x, double* T, double* h, double* v, double* s,
                             double* Cp, double* mu, double* lambda, double* CpCv, double* n_is,
                             double* c, double* dTglide, const double* dTsh, int* err) {
    // The volume place is v, in specific form, for the same reason as in the longer list: the
    // caller's input must not come back as a density.
    stateRecord(&RefrigerantInterface::computeGenValues_vdTsh, v, dTsh, R717_C_OUT_D2V, err);
}
void computeGenValues_sdTsh2(double* p, double* x, double* T, double* h, double* rho, double* s,
                             double* Cp, double* mu, double* lambda, double* CpCv, double* n_is,
                             double* c, double* dTglide, const double* dTsh, int* err) {
    stateRecord(&RefrigerantInterface::computeGenValues_sdTsh, s, dTsh, R717_C_OUT_D2, err);
}

// The saturation records at the two-input states.
void computeSatValues_pT(const double* p, const double* T, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    // All functions of this group go through saturationRecord, which solves for the state but
    // returns saturation properties only. The inputs are const, so in contrast to the general
    // lists they can be reused unchanged after the call.
    saturationRecord(&RefrigerantInterface::computeSatValues_pT, p, T, R717_C_OUT_S, err);
}
void computeSatValues_ph(const double* p, const double* h, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_ph, p, h, R717_C_OUT_S, err);
}
void computeSatValues_pv(const double* p, const double* v, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    // The input is a specific volume, yet the outputs rhosl and rhosv are densities. The S list
    // has no v form.
    saturationRecord(&RefrigerantInterface::computeSatValues_pv, p, v, R717_C_OUT_S, err);
}
void computeSatValues_pdTsh(const double* p, const double* dTsh, double* rhosl, double* rhosv,
                            double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                            double* Cpsv, double* musl, double* musv, double* lambdasl,
                            double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_pdTsh, p, dTsh, R717_C_OUT_S, err);
}
void computeSatValues_ps(const double* p, const double* s, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_ps, p, s, R717_C_OUT_S, err);
}
void computeSatValues_Tx(const double* T, const double* x, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_Tx, T, x, R717_C_OUT_S, err);
}
void computeSatValues_Tsx(const double* Ts, const double* x, double* rhosl, double* rhosv,
                          double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                          double* Cpsv, double* musl, double* musv, double* lambdasl,
                          double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_Tsx, Ts, x, R717_C_OUT_S, err);
}
void computeSatValues_hx(const double* h, const double* x, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_hx, h, x, R717_C_OUT_S, err);
}
void computeSatValues_vx(const double* v, const double* x, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_vx, v, x, R717_C_OUT_S, err);
}
void computeSatValues_dTshx(const double* dTsh, const double* x, double* rhosl, double* rhosv,
                            double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                            double* Cpsv, double* musl, double* musv, double* lambdasl,
                            double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    // In this group the inputs stand at the head of the parameter list in the order of the name,
    // the superheat included, so the list and the operation agree in their order.
    saturationRecord(&RefrigerantInterface::computeSatValues_dTshx, dTsh, x, R717_C_OUT_S, err);
}
void computeSatValues_sx(const double* s, const double* x, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_sx, s, x, R717_C_OUT_S, err);
}
void computeSatValues_TTs(const double* T, const double* Ts, double* rhosl, double* rhosv,
                          double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                          double* Cpsv, double* musl, double* musv, double* lambdasl,
                          double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_TTs, T, Ts, R717_C_OUT_S, err);
}
void computeSatValues_Th(const double* T, const double* h, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_Th, T, h, R717_C_OUT_S, err);
}
void computeSatValues_TdTsh(const double* T, const double* dTsh, double* rhosl, double* rhosv,
                            double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                            double* Cpsv, double* musl, double* musv, double* lambdasl,
                            double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_TdTsh, T, dTsh, R717_C_OUT_S, err);
}
void computeSatValues_Ts(const double* T, const double* s, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    // As in the general record of this name, the inputs are T and the entropy s, not a saturation
    // temperature.
    saturationRecord(&RefrigerantInterface::computeSatValues_Ts, T, s, R717_C_OUT_S, err);
}
void computeSatValues_Tsh(const double* Ts, const double* h, double* rhosl, double* rhosv,
                          double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                          double* Cpsv, double* musl, double* musv, double* lambdasl,
                          double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_Tsh, Ts, h, R717_C_OUT_S, err);
}
void computeSatValues_Tsv(const double* Ts, const double* v, double* rhosl, double* rhosv,
                          double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                          double* Cpsv, double* musl, double* musv, double* lambdasl,
                          double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_Tsv, Ts, v, R717_C_OUT_S, err);
}
void computeSatValues_Tv(const double* T, const double* v, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_Tv, T, v, R717_C_OUT_S, err);
}
void computeSatValues_TsdTsh(const double* Ts, const double* dTsh, double* rhosl, double* rhosv,
                             double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                             double* Cpsv, double* musl, double* musv, double* lambdasl,
                             double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    // Takes the saturation temperature first and the superheat second, both as const inputs.
    saturationRecord(&RefrigerantInterface::computeSatValues_TsdTsh, Ts, dTsh, R717_C_OUT_S, err);
}
void computeSatValues_Tss(const double* Ts, const double* s, double* rhosl, double* rhosv,
                          double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                          double* Cpsv, double* musl, double* musv, double* lambdasl,
                          double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_Tss, Ts, s, R717_C_OUT_S, err);
}
void computeSatValues_hv(const double* h, const double* v, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_hv, h, v, R717_C_OUT_S, err);
}
void computeSatValues_hdTsh(const double* h, const double* dTsh, double* rhosl, double* rhosv,
                            double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                            double* Cpsv, double* musl, double* musv, double* lambdasl,
                            double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_hdTsh, h, dTsh, R717_C_OUT_S, err);
}
void computeSatValues_hs(const double* h, const double* s, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_hs, h, s, R717_C_OUT_S, err);
}
void computeSatValues_vdTsh(const double* v, const double* dTsh, double* rhosl, double* rhosv,
                            double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                            double* Cpsv, double* musl, double* musv, double* lambdasl,
                            double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_vdTsh, v, dTsh, R717_C_OUT_S, err);
}
void computeSatValues_vs(const double* v, const double* s, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    // The volume given is that of the state itself. The saturated densities returned are those of
    // the saturated liquid and vapour, so neither is simply 1 / v of the input.
    saturationRecord(&RefrigerantInterface::computeSatValues_vs, v, s, R717_C_OUT_S, err);
}
void computeSatValues_sdTsh(const double* s, const double* dTsh, double* rhosl, double* rhosv,
                            double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                            double* Cpsv, double* musl, double* musv, double* lambdasl,
                            double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecord(&RefrigerantInterface::computeSatValues_sdTsh, s, dTsh, R717_C_OUT_S, err);
}
// END generated [pair_records]

// The records at (p, x) with density places: values or derivatives.
void computeGenValues_px(const double* p, const double* x, double* T, double* Ts, double* h,
                         double* rho, double* s, double* Cp, double* mu, double* lambda,
                         double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    // The parameter types of generalRecordAt select the right overload for each of the two
    // pointers: four arguments for the interface member, and a fifth for the mode in the library's
    // const member.
    generalRecordAt(&RefrigerantInterface::computeGenValues_px, &Library::computeGenValues_px,
                    Density::value, p, x, R717_C_OUT_B, err);
}
void computeGenDxValues_px(const double* p, const double* x, double* T, double* Ts, double* h,
                           double* rho, double* s, double* Cp, double* mu, double* lambda,
                           double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    // The kind must fit the operation. This record holds derivatives in x, so the rho place gets
    // -dv / v^2; with Density::value the reciprocal of dv would be written in its stead.
    generalRecordAt(&RefrigerantInterface::computeGenDxValues_px, &Library::computeGenDxValues_px,
                    Density::derivative, p, x, R717_C_OUT_B, err);
}
void computeGenDpValues_px(const double* p, const double* x, double* T, double* Ts, double* h,
                           double* rho, double* s, double* Cp, double* mu, double* lambda,
                           double* CpCv, double* n_is, double* c, double* dTglide, int* err) {
    // The derivative in p instead of x. The conversion of the volume is the same, as it holds for
    // a change of v along either variable.
    generalRecordAt(&RefrigerantInterface::computeGenDpValues_px, &Library::computeGenDpValues_px,
                    Density::derivative, p, x, R717_C_OUT_B, err);
}
void computeSatValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                         double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                         double* Cpsv, double* musl, double* musv, double* lambdasl,
                         double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    // A value record takes the interface path for every object, the library's own included, and
    // its densities are plain reciprocals of the record's volumes.
    saturationRecordAt(&RefrigerantInterface::computeSatValues_px, &Library::computeSatValues_px,
                       Density::value, p, x, R717_C_OUT_S, err);
}
void computeSatDxValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                           double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                           double* Cpsv, double* musl, double* musv, double* lambdasl,
                           double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    // The rhosl and rhosv places receive the derivatives of the densities, formed from dvsl and
    // dvsv together with the saturated densities at the same p and x.
    saturationRecordAt(&RefrigerantInterface::computeSatDxValues_px,
                       &Library::computeSatDxValues_px, Density::derivative, p, x, R717_C_OUT_S,
                       err);
}
void computeSatDpValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                           double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl,
                           double* Cpsv, double* musl, double* musv, double* lambdasl,
                           double* lambdasv, double* sigma, double* csl, double* csv, int* err) {
    saturationRecordAt(&RefrigerantInterface::computeSatDpValues_px,
                       &Library::computeSatDpValues_px, Density::derivative, p, x, R717_C_OUT_S,
                       err);
}

// A short list with two peculiarities against computeGenValues_px: it hands out the specific
// volume instead of the density, and the superheat, which is worked out here. It does not use
// GeneralOut, whose places do not include dTsh.
void computeGenValues2_px(const double* p, const double* x, double* T, double* Ts, double* h,
                          double* v, double* dTsh, double* s) {
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double pv, double xv) {
            // The operation needs a variable for its code, and this one is discarded. A caller of
            // this function gets no sign of a failed evaluation and sees only the values.
            int dropped = 0;  // this list has no error place
            const auto record = recordOf<GenRefProperties>(
                r, &RefrigerantInterface::computeGenValues2_px, &dropped, pv, xv);
            put(T, record.T);
            put(Ts, record.Ts);
            put(h, record.h);
            // Passed on without the reciprocal that the density lists apply.
            put(v, record.v);
            // Not a field of this record, so it is formed from the two temperatures: T = 300 and
            // Ts = 280 give 20. A state below its saturation temperature gives a negative value,
            // for example 275 - 280 = -5.
            put(dTsh, record.T - record.Ts);
            put(s, record.s);
        },
        p, x);
}

// The thermal and transport records copy their fields as they are (the
// thermal ones hold densities already). The transport part of the
// saturation list keeps the six places from rhosl to ssv, untouched.
void computeGenThermalValues_px(const double* p, const double* x, double* T, double* Ts, double* h,
                                double* rho, double* s, double* dTsh, int* err) {
    // The braces build the array of places that copyRecord pairs with kGenThermalFields by index,
    // so dTsh has to stay last here as it is there. In this record the superheat is a field and
    // needs no subtraction.
    copyRecord<&RefrigerantInterface::computeGenThermalValues_px, kGenThermalFields>(
        {T, Ts, h, rho, s, dTsh}, err, p, x);
}

void computeGenTransportValues_px(const double* p, const double* x, double* Cp, double* mu,
                                  double* lambda, double* CpCv, double* n_is, double* c,
                                  double* dTglide, int* err) {
    // The seven places follow kGenTransportFields. As in all these functions, a missing instance
    // or a null p or x leaves the places and the error variable as they were.
    copyRecord<&RefrigerantInterface::computeGenTransportValues_px, kGenTransportFields>(
        {Cp, mu, lambda, CpCv, n_is, c, dTglide}, err, p, x);
}

void computeSatThermalValues_px(const double* p, const double* x, double* rhosl, double* rhosv,
                                double* hsl, double* hsv, double* ssl, double* ssv, int* err) {
    // Six places for the six entries of kSatThermalFields, liquid before vapour in each pair.
    copyRecord<&RefrigerantInterface::computeSatThermalValues_px, kSatThermalFields>(
        {rhosl, rhosv, hsl, hsv, ssl, ssv}, err, p, x);
}

// The six unnamed pointers hold the positions of the thermal values, so the parameter list stays
// in line with that of computeSatValues_px. Removing them would shift every later argument of
// existing callers.
void computeSatTransportValues_px(const double* p, const double* x, double*, double*, double*,
                                  double*, double*, double*, double* Cpsl, double* Cpsv,
                                  double* musl, double* musv, double* lambdasl, double* lambdasv,
                                  double* sigma, double* csl, double* csv, int* err) {
    // Begins with Cpsl, the first place after the unnamed ones, and follows the nine entries of
    // kSatTransportFields.
    copyRecord<&RefrigerantInterface::computeSatTransportValues_px, kSatTransportFields>(
        {Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma, csl, csv}, err, p, x);
}

// Hands back the concentration of the (single) component in each phase.
void computeConcentration_px(const double* p, const double* x, double* cliq, double* cvap) {
    // Calls onInstance directly, since the record holds arrays and copyRecord can handle plain
    // double fields only.
    onInstance<pgRefrigerant>(
        [&](RefrigerantInterface& r, double pv, double xv) {
            // Zeroed beforehand, so a field that the operation does not set reaches the caller as
            // 0 and not as an undefined value. There is no error code in this operation.
            Concentration record{};
            r.computeConcentration_px(pv, xv, &record);
            // The fields are arrays by component. With a single component, the entry at index 0 is
            // the one to hand out.
            put(cliq, record.cliq[0]);
            put(cvap, record.cvap[0]);
        },
        p, x);
}

}  // extern "C"
