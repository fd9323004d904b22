// The 33 conversions of kvo::unitInterface as one X-macro list, for code
// that makes one entry per conversion (the CLI's table, the Python module,
// the allocation test). X(name, ARITY): ARITY 1 for f(x) and 2 for f(x, M)
// with M a molar mass in g/mol. The order is the declaration order of
// <r717/units.hpp>, which the compiler checks through every use.
#pragma once

#define R717_UNIT_OPERATIONS(X) \
    X(F_to_K, 1) X(K_to_F, 1) X(F_to_C, 1) X(C_to_F, 1) X(K_to_C, 1)       \
    X(C_to_K, 1) X(FK_to_R, 1) X(FR_to_K, 1) X(FkPa_to_Pa, 1)              \
    X(FPa_to_kPa, 1) X(Mol_to_kg, 2) X(Rho_Mol_to_kg, 2)                   \
    X(kgPerm3_to_lbmPerft3, 1) X(lbmPerft3_to_kgPerm3, 1)                  \
    X(m3Perkg_to_ft3Perlbm, 1) X(ft3Perlbm_to_m3Perkg, 1)                  \
    X(FuPas_to_Pas, 1) X(kPa_to_psi, 1) X(psi_to_kPa, 1) X(psi_to_Pa, 1)   \
    X(Pa_to_psi, 1) X(JPerMol_to_BtuPerlbm, 2) X(JPerkg_to_BtuPerlbm, 1)   \
    X(BtuPerlbm_to_JPerkg, 1) X(Rho_Mol_to_Btu, 2)                         \
    X(JPerMolK_to_BtuPerlbmK, 2) X(JPerkgK_to_BtuPerlbmK, 1)               \
    X(BtuPerlbmK_to_JPerkgK, 1) X(FWPermK_to_BtuPerhrftR, 1)               \
    X(FkgPerms_to_lbmPerfthr, 1) X(NPerm_to_lbfPerft, 1)                   \
    X(FNPerm_to_dynPercm, 1) X(mPers_to_ftPers, 1)
