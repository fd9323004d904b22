// Interface operations that are not built yet. Each answers a quiet NaN;
// records are filled with NaN and report 407 (no solution), solvers return a
// NaN state with 407. An operation leaves this list when its implementation
// lands, and the list is empty once the library is complete.
#pragma once

// Pending: values, derivatives and records at (p, x).
#define R717_PENDING_PX(X) \

// Pending: solvers: (p, h), (p, T), (T, x) and quality/pressure searches; first-order changes.
#define R717_PENDING_S1(X) \
    X(computeGenValues_pT, RECORD, GenRefPropertiesAll) /* 148 */ \
    X(computeSatValues_pT, RECORD, SatRefProperties) /* 149 */ \
    X(computeGenValues_Tx, RECORD, GenRefPropertiesAll) /* 156 */ \
    X(computeSatValues_Tx, RECORD, SatRefProperties) /* 157 */ \
    X(computeGenValues_hx, RECORD, GenRefPropertiesAll) /* 162 */ \
    X(computeSatValues_hx, RECORD, SatRefProperties) /* 163 */ \
    X(computeGenValues_vx, RECORD, GenRefPropertiesAll) /* 165 */ \
    X(computeSatValues_vx, RECORD, SatRefProperties) /* 166 */ \
    X(computeGenValues_dTshx, RECORD, GenRefPropertiesAll) /* 168 */ \
    X(computeSatValues_dTshx, RECORD, SatRefProperties) /* 169 */ \
    X(computeGenValues_sx, RECORD, GenRefPropertiesAll) /* 171 */ \
    X(computeSatValues_sx, RECORD, SatRefProperties) /* 172 */ \

// Pending: solvers: Newton, superheat, saturation-temperature, chord and (T, v).
#define R717_PENDING_S2(X) \
    X(px_Tv, SOLVER_MUTABLE, _) /* 188 */ \

#define R717_PENDING_OPERATIONS(X) R717_PENDING_PX(X) R717_PENDING_S1(X) R717_PENDING_S2(X)
