// Plain C functions for single values at (p, x), the constants and the
// identification strings.
#include <algorithm>
#include <cstring>

#include "capi/forward.hpp"

using RefrigerantProperties::MAX_COMPONENTS;
using RefrigerantProperties::R717;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::VERSION_FIELD_LENGTH;
using RefrigerantProperties::versionControl;
using r717_capi::forward;

namespace {

// Each component name has its own slot of this many bytes in the buffer of
// getRefComposition.
constexpr int kComponentSlot = 100;
// Fields of a version record handed out by getVersion.
constexpr int kVersionFieldsOut = 7;

// getRefComposition hands the instance a local list of MAX_COMPONENTS pointers to fill. A fluid
// with more components would not fit, so the build stops here instead.
static_assert(R717::NC <= MAX_COMPONENTS, "component list too long for the local list");

// Copies a string of at most `limit` - 1 characters with its terminator; a
// missing string or a null buffer writes nothing.
void copyString(char* to, const char* from, int limit) {
    // On this early return the target keeps whatever it held before; it is not set to an empty
    // string. A caller who needs a defined result has to clear the buffer first.
    if (from == nullptr || to == nullptr) return;
    // strnlen stops after limit - 1 characters, so a source without a terminator in that range is
    // not read any further. With limit 100, a string of 120 characters gives n = 99 and is cut
    // there. The limit must be at least 1, because limit - 1 is converted to an unsigned size.
    const std::size_t n = strnlen(from, static_cast<std::size_t>(limit - 1));
    // Source and target must not overlap, as memcpy requires.
    std::memcpy(to, from, n);
    // n is at most limit - 1, so the terminator falls inside a buffer of limit bytes: with limit
    // 100 the last possible index is 99. Bytes after it are left alone.
    to[n] = '\0';
}

using StringOperation = const char* (RefrigerantInterface::*)() const;

// The operation is a pointer to a const member function without parameters, so one helper serves
// the four identification strings. The text buffer needs room for VERSION_FIELD_LENGTH bytes,
// including the terminator.
void copyIdentification(StringOperation op, char* text) {
    // The lambda captures op and text by reference, so it has to run before this function returns.
    r717_capi::onInstance<pgRefrigerant>([&](RefrigerantInterface& r) {
        // The string is copied while the instance is at hand, so the C caller gets its own
        // characters and not a pointer into the library.
        copyString(text, (r.*op)(), VERSION_FIELD_LENGTH);
    });
}

}  // namespace

extern "C" {

// Values at (p, x).
double T_px(const double* p, const double* x) {
    // The wrappers in this block have the same shape, so one that names the wrong member still
    // compiles. When adding one, check the name on the left against the member on the right.
    return forward<pgRefrigerant>(&RefrigerantInterface::T_px, p, x);
}
double Ts_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::Ts_px, p, x);
}
// Two inputs and no step: in spite of the leading d this is a value at (p, x), not a change over
// dp and dx.
double dTsh_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dTsh_px, p, x);
}
// For a state known by its enthalpy, the _ph functions of capi/values_other.cpp take h in place of
// x; h_px is the way from (p, x) to that h.
double h_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::h_px, p, x);
}
double rho_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::rho_px, p, x);
}
double s_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::s_px, p, x);
}
double Cp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::Cp_px, p, x);
}
double lambda_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::lambda_px, p, x);
}
double mu_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::mu_px, p, x);
}
double nu_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::nu_px, p, x);
}
double Pr_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::Pr_px, p, x);
}
double CpCv_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::CpCv_px, p, x);
}
double n_is_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::n_is_px, p, x);
}
double c_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::c_px, p, x);
}
double v_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::v_px, p, x);
}
// hp_px and hx_px have partial derivatives of their own below, such as dhpdp_px. They are separate
// members from dhdp_px and dhdx_px.
double hp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::hp_px, p, x);
}
double hx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::hx_px, p, x);
}
double vp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::vp_px, p, x);
}
double vx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::vx_px, p, x);
}
double drhodp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhodp_px, p, x);
}
// The state is still given by (p, x), although h is the variable of the derivative. drhodh_ph
// takes the state as (p, h).
double drhodh_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhodh_px, p, x);
}
double cliq_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::cliq_px, p, x);
}

// Partial derivatives at (p, x).
double dTdp_px(const double* p, const double* x) {
    // Names of this form put the variable of the derivative before the underscore and the state
    // after it: dTdp_px is taken by p at (p, x). The change over a step has no such variable in
    // its name, as in dT_px.
    return forward<pgRefrigerant>(&RefrigerantInterface::dTdp_px, p, x);
}
double dTdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dTdx_px, p, x);
}
// In this pair the derivative by x comes before the one by p, the reverse of the pair above. Both
// have the same signature, so copying by position can swap them without a compiler error.
double dTsdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dTsdx_px, p, x);
}
double dTsdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dTsdp_px, p, x);
}
// Here too the x derivative stands first; go by the name and not by the position.
double dhdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhdx_px, p, x);
}
double dhdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhdp_px, p, x);
}
double dsdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dsdp_px, p, x);
}
double dsdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dsdx_px, p, x);
}
double dCpdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpdp_px, p, x);
}
double dCpdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpdx_px, p, x);
}
// The quantity is CpCv, so the name reads as CpCv by x, not as a derivative of Cp.
double dCpCvdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpCvdx_px, p, x);
}
double dCpCvdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpCvdp_px, p, x);
}
double dmudp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dmudp_px, p, x);
}
double dmudx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dmudx_px, p, x);
}
double dlambdadp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dlambdadp_px, p, x);
}
double dlambdadx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dlambdadx_px, p, x);
}
double dcdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dcdp_px, p, x);
}
double dcdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dcdx_px, p, x);
}
// This differentiates hp_px by p once more, and dhpdx_px does so by x. The step version without a
// derivative variable is dhp_px in the other file.
double dhpdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhpdp_px, p, x);
}
double dhpdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhpdx_px, p, x);
}
double dhxdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhxdp_px, p, x);
}
double dhxdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhxdx_px, p, x);
}
// The same pattern as for hp and hx, applied to vp_px and vx_px.
double dvpdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dvpdp_px, p, x);
}
double dvpdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dvpdx_px, p, x);
}
double dvxdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dvxdp_px, p, x);
}
double dvxdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dvxdx_px, p, x);
}

// Saturated liquid and vapour at the pressure, and their derivatives.
double hsl_px(const double* p, const double* x) {
    // sl stands for the saturated liquid and sv for the saturated vapour throughout this block. x
    // is handed on along with p, so the caller supplies it here as well, unlike in dTglide_p.
    return forward<pgRefrigerant>(&RefrigerantInterface::hsl_px, p, x);
}
double hsv_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::hsv_px, p, x);
}
double rhosl_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::rhosl_px, p, x);
}
double rhosv_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::rhosv_px, p, x);
}
// The double s is intended: the first is the entropy, as in s_px, and the rest is the sl suffix.
double ssl_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::ssl_px, p, x);
}
double ssv_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::ssv_px, p, x);
}
double Cpsl_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::Cpsl_px, p, x);
}
double Cpsv_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::Cpsv_px, p, x);
}
double musl_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::musl_px, p, x);
}
double musv_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::musv_px, p, x);
}
// csl_px belongs to c_px and Cpsl_px to Cp_px; the two differ by one letter and have the same
// signature.
double csl_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::csl_px, p, x);
}
double csv_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::csv_px, p, x);
}
double lambdasl_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::lambdasl_px, p, x);
}
double lambdasv_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::lambdasv_px, p, x);
}
// One value for the pressure, with no separate liquid and vapour variants.
double sigma_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::sigma_px, p, x);
}
// The derivatives follow the order of liquid by p, liquid by x, vapour by p, vapour by x for each
// quantity. The matching step functions are dhsl_px and dhsv_px.
double dhsldp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhsldp_px, p, x);
}
double dhsldx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhsldx_px, p, x);
}
double dhsvdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhsvdp_px, p, x);
}
double dhsvdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dhsvdx_px, p, x);
}
double dssldp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dssldp_px, p, x);
}
double dssldx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dssldx_px, p, x);
}
double dssvdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dssvdp_px, p, x);
}
double dssvdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dssvdx_px, p, x);
}
double dCpsldp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpsldp_px, p, x);
}
double dCpsldx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpsldx_px, p, x);
}
double dCpsvdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpsvdp_px, p, x);
}
double dCpsvdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dCpsvdx_px, p, x);
}
double dmusldp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dmusldp_px, p, x);
}
double dmusldx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dmusldx_px, p, x);
}
double dmusvdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dmusvdp_px, p, x);
}
double dmusvdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dmusvdx_px, p, x);
}
// Read the name in pieces: lambda, sl, then the variable p. The three neighbours differ from it
// only in sv for sl or x for p.
double dlambdasldp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dlambdasldp_px, p, x);
}
double dlambdasldx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dlambdasldx_px, p, x);
}
double dlambdasvdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dlambdasvdp_px, p, x);
}
double dlambdasvdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dlambdasvdx_px, p, x);
}
double dcsldp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dcsldp_px, p, x);
}
double dcsldx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dcsldx_px, p, x);
}
double dcsvdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dcsvdp_px, p, x);
}
double dcsvdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dcsvdx_px, p, x);
}
double dsigmadp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dsigmadp_px, p, x);
}
double dsigmadx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::dsigmadx_px, p, x);
}
// The densities come last here, although rhosl_px stands near the top of the block. drhosl_px in
// the other file is the change over a step.
double drhosldp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhosldp_px, p, x);
}
double drhosldx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhosldx_px, p, x);
}
double drhosvdp_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhosvdp_px, p, x);
}
double drhosvdx_px(const double* p, const double* x) {
    return forward<pgRefrigerant>(&RefrigerantInterface::drhosvdx_px, p, x);
}

// Fluid and grid constants.
double pc(void) { return forward<pgRefrigerant>(&RefrigerantInterface::pc); }
// Functions without inputs pass only the member pointer to forward. Their short names have C
// linkage, so a second C function called pc or Tc in the same program would collide with these at
// link time.
double pcPseudo(void) { return forward<pgRefrigerant>(&RefrigerantInterface::pcPseudo); }
double pchlPseudo(void) { return forward<pgRefrigerant>(&RefrigerantInterface::pchlPseudo); }
double pchvPseudo(void) { return forward<pgRefrigerant>(&RefrigerantInterface::pchvPseudo); }
double Tc(void) { return forward<pgRefrigerant>(&RefrigerantInterface::Tc); }
double xilMax(void) { return forward<pgRefrigerant>(&RefrigerantInterface::xilMax); }
double MolarMass(void) { return forward<pgRefrigerant>(&RefrigerantInterface::MolarMass); }
// qbegin, qend and qinc belong together, as do Tbeg, Tend and Tinc further down; a caller who
// walks the grid should take the values of one group.
double qbegin(void) { return forward<pgRefrigerant>(&RefrigerantInterface::qbegin); }
double qend(void) { return forward<pgRefrigerant>(&RefrigerantInterface::qend); }
double pbegin(void) { return forward<pgRefrigerant>(&RefrigerantInterface::pbegin); }
double pend(void) { return forward<pgRefrigerant>(&RefrigerantInterface::pend); }
double qinc(void) { return forward<pgRefrigerant>(&RefrigerantInterface::qinc); }
double deltap(void) { return forward<pgRefrigerant>(&RefrigerantInterface::deltap); }
double Tlow(void) { return forward<pgRefrigerant>(&RefrigerantInterface::Tlow); }
double Thigh(void) { return forward<pgRefrigerant>(&RefrigerantInterface::Thigh); }
double Tbeg(void) { return forward<pgRefrigerant>(&RefrigerantInterface::Tbeg); }
double Tend(void) { return forward<pgRefrigerant>(&RefrigerantInterface::Tend); }
double Tinc(void) { return forward<pgRefrigerant>(&RefrigerantInterface::Tinc); }
double dpc(void) { return forward<pgRefrigerant>(&RefrigerantInterface::dpc); }
double FPercentPseudo(void) {
    return forward<pgRefrigerant>(&RefrigerantInterface::FPercentPseudo);
}

// The glide depends on the pressure only; x is never read.
double dTglide_p(const double* p, const double*) {
    // The second parameter stays in the signature so that the function can be called like the
    // others at (p, x). It has no name and is not handed on, so a null pointer is fine there.
    return forward<pgRefrigerant>(&RefrigerantInterface::dTglide_p, p);
}

// Callers need this count before getRefComposition, to size the names buffer at 100 bytes for each
// component.
int getRefComNum() {
    return forward<pgRefrigerant>(&RefrigerantInterface::getRefComNum);
}

// Each of these four buffers needs VERSION_FIELD_LENGTH bytes; a longer string is cut to fit. A
// null buffer is skipped by copyString.
void getName(char* name) { copyIdentification(&RefrigerantInterface::getName, name); }
void getVersionInfo(char* text) { copyIdentification(&RefrigerantInterface::getVersionInfo, text); }
void getUnitInfo(char* text) { copyIdentification(&RefrigerantInterface::getUnitInfo, text); }
void getFldFileInfo(char* text) { copyIdentification(&RefrigerantInterface::getFldFileInfo, text); }

// The seven buffers are independent of each other: a null one is passed over and the rest are
// still filled. Each needs VERSION_FIELD_LENGTH bytes. Range, file version and precision are in
// the record too but are not handed out here.
void getVersion(char* a, char* b, char* c, char* d, char* e, char* f, char* g) {
    r717_capi::onInstance<pgRefrigerant>([&](RefrigerantInterface& r) {
        versionControl record{};  // every field empty; the reserved ones stay so
        r.getVersion(&record);
        // The order of this list is the contract with the caller, since fields[i] goes to out[i]:
        // index 0 fills a and index 6 fills g. Reordering one list without the other would mix up
        // the texts.
        const char* fields[kVersionFieldsOut] = {
            record.Refprop_Version, record.FluidFile_Version,    record.Reserved_1,
            record.Reserved_2,      record.CompilerTool_Version, record.Compiler_Configuration,
            record.Unit_Version};
        char* out[kVersionFieldsOut] = {a, b, c, d, e, f, g};
        // The copies are made inside the lambda because record is local to it.
        for (int i = 0; i < kVersionFieldsOut; ++i)
            copyString(out[i], fields[i], VERSION_FIELD_LENGTH);
    });
}

// names is one flat block, not an array of pointers. Component i starts at byte 100 * i, so three
// components sit at offsets 0, 100 and 200 and need 300 bytes. Each name is cut to 99 characters
// plus the terminator.
void getRefComposition(char* names) {
    if (names == nullptr) return;
    r717_capi::onInstance<pgRefrigerant>([&](RefrigerantInterface& r) {
        // Entries start as null, so a component the instance does not fill in makes copyString
        // leave its slot untouched.
        const char* list[MAX_COMPONENTS] = {};
        r.getRefComposition(list);
        // The count is asked before each copy; the local list bounds it.
        for (int i = 0; i < std::min(r.getRefComNum(), MAX_COMPONENTS); ++i)
            copyString(names + kComponentSlot * i, list[i], kComponentSlot);
    });
}

}  // extern "C"
