// Plain C functions for the unit conversions of the global conversion
// instance; 0 while there is none.
#include "capi/forward.hpp"

using r717_capi::forward;

extern "C" {

// No arithmetic happens in these wrappers: the member pointer selects the conversion and x is
// passed on as a pointer, not read here. A result of 0 is ambiguous, since it can be a converted
// value or mean that there is no instance.
double F_to_K(const double* x) { return forward<unitRefrigerant>(&kvo::unitInterface::F_to_K, x); }
double K_to_F(const double* x) { return forward<unitRefrigerant>(&kvo::unitInterface::K_to_F, x); }
double F_to_C(const double* x) { return forward<unitRefrigerant>(&kvo::unitInterface::F_to_C, x); }
double C_to_F(const double* x) { return forward<unitRefrigerant>(&kvo::unitInterface::C_to_F, x); }
double K_to_C(const double* x) { return forward<unitRefrigerant>(&kvo::unitInterface::K_to_C, x); }
double C_to_K(const double* x) { return forward<unitRefrigerant>(&kvo::unitInterface::C_to_K, x); }
// With C linkage the exported symbol carries no parameter types, so renaming a function breaks
// callers at link time, while changing its parameters can go unnoticed there.
double FK_to_R(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::FK_to_R, x);
}
double FkPa_to_Pa(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::FkPa_to_Pa, x);
}
double FPa_to_kPa(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::FPa_to_kPa, x);
}
// Takes a second pointer, M, handed on after x. Both are const double*, so a caller who swaps them
// gets no compiler error.
double Mol_to_kg(const double* x, const double* M) {
    return forward<unitRefrigerant>(&kvo::unitInterface::Mol_to_kg, x, M);
}
double Rho_Mol_to_kg(const double* x, const double* M) {
    return forward<unitRefrigerant>(&kvo::unitInterface::Rho_Mol_to_kg, x, M);
}
double FuPas_to_Pas(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::FuPas_to_Pas, x);
}
double kPa_to_psi(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::kPa_to_psi, x);
}
double psi_to_kPa(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::psi_to_kPa, x);
}
// M is needed here too, as in the other conversions whose names contain Mol; the order stays x,
// then M.
double JPerMol_to_BtuPerlbm(const double* x, const double* M) {
    return forward<unitRefrigerant>(&kvo::unitInterface::JPerMol_to_BtuPerlbm, x, M);
}
double Rho_Mol_to_Btu(const double* x, const double* M) {
    return forward<unitRefrigerant>(&kvo::unitInterface::Rho_Mol_to_Btu, x, M);
}
double JPerMolK_to_BtuPerlbmK(const double* x, const double* M) {
    return forward<unitRefrigerant>(&kvo::unitInterface::JPerMolK_to_BtuPerlbmK, x, M);
}
// From here to the end only x is passed, so a caller's declaration must not carry over the M
// parameter of the functions above.
double FWPermK_to_BtuPerhrftR(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::FWPermK_to_BtuPerhrftR, x);
}
double FkgPerms_to_lbmPerfthr(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::FkgPerms_to_lbmPerfthr, x);
}
double NPerm_to_lbfPerft(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::NPerm_to_lbfPerft, x);
}
double FNPerm_to_dynPercm(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::FNPerm_to_dynPercm, x);
}
double mPers_to_ftPers(const double* x) {
    return forward<unitRefrigerant>(&kvo::unitInterface::mPers_to_ftPers, x);
}

}  // extern "C"
