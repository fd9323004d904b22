// Interface operations that are not built yet. Each answers a quiet NaN;
// records are filled with NaN and report 407 (no solution), solvers return a
// NaN state with 407. An operation leaves this list when its implementation
// lands, and the list is empty once the library is complete.
#pragma once

// Pending: values, derivatives and records at (p, x).
#define R717_PENDING_PX(X) \

// Pending: solvers: (p, h), (p, T), (T, x) and quality/pressure searches; first-order changes.
#define R717_PENDING_S1(X) \

// Pending: solvers: Newton, superheat, saturation-temperature, chord and (T, v).
#define R717_PENDING_S2(X) \

#define R717_PENDING_OPERATIONS(X) R717_PENDING_PX(X) R717_PENDING_S1(X) R717_PENDING_S2(X)
