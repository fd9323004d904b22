"""Ammonia (R717) properties from the r717 tables, for numpy.

Every function takes numpy arrays or scalars, broadcasts them against each
other, evaluates all states in one call of the library (without the GIL) and
returns numpy arrays of the broadcast shape.

Units are SI throughout: p in Pa, T in K, h in J/kg, s in J/(kg K), v in
m3/kg, rho in kg/m3, Cp in J/(kg K), mu in Pa s, lambda in W/(m K), c in m/s,
sigma in N/m. x is the generalised quality (x < 0 subcooled liquid, 0..1
two-phase, x > 1 superheated vapour); dTsh = T - Ts is the superheat in K.

Error codes come back as an int32 array beside the values (0 in range, 501
two-phase, others: ``error_message(code)``). The ``errors`` option chooses
what happens to states with a code other than 0 and 501:

* ``"code"`` (default): values as the library gives them, codes to inspect;
* ``"nan"``: their values become NaN;
* ``"raise"``: an R717Error is raised.

>>> import r717
>>> rec, code = r717.state("ph", 1.4e6, [2e5, 1.4e6])
>>> rec["T"]            # K, one per state
"""

import numpy as np

from . import _core
from ._core import error_message, units

__all__ = [
    "PAIRS",
    "GEN_FIELDS",
    "SAT_FIELDS",
    "R717Error",
    "error_message",
    "state",
    "saturation",
    "props",
    "PropsSI",
    "units",
]

#: The input pairs: (p, x) and the 26 pairs of the record functions, each
#: named by its two inputs in order.
PAIRS = tuple(_core.PAIRS)
_PAIR_INDEX = {name: i for i, name in enumerate(PAIRS)}

#: Fields of a general record (the structured array ``state`` returns).
GEN_FIELDS = ("p", "x", "T", "Ts", "v", "h", "s", "Cp", "mu", "lambda", "CpCv", "n_is", "c",
              "dTglide")
#: Fields of a saturation record (sl: saturated liquid, sv: saturated vapour).
SAT_FIELDS = ("vsl", "vsv", "hsl", "hsv", "ssl", "ssv", "Cpsl", "Cpsv", "musl", "musv",
              "lambdasl", "lambdasv", "sigma", "csl", "csv")

#: Codes that still describe a valid state: in range, and two-phase.
ACCEPTED_CODES = (0, 501)
_ERRORS = ("code", "nan", "raise")


class R717Error(ValueError):
    """States with codes other than 0 and 501; ``codes`` holds all codes."""

    def __init__(self, codes):
        self.codes = codes
        bad = np.unique(codes[~np.isin(codes, ACCEPTED_CODES)])
        text = ", ".join(f"{c} {error_message(int(c))}" for c in bad)
        super().__init__(f"r717: {np.count_nonzero(~np.isin(codes, ACCEPTED_CODES))} "
                         f"state(s) out of range or unsolved: {text}")


def _check_errors(errors):
    if errors not in _ERRORS:
        raise ValueError(f"errors must be one of {_ERRORS}, not {errors!r}")


def _apply_errors(records, codes, errors):
    bad = ~np.isin(codes, ACCEPTED_CODES)
    if errors == "raise" and bad.any():
        raise R717Error(codes)
    if errors == "nan" and bad.any():
        for name in records.dtype.names:
            records[name][bad] = np.nan
    return records, codes


def _batch(evaluate, pair, a, b, bicubic, errors):
    _check_errors(errors)
    try:
        index = _PAIR_INDEX[pair]
    except KeyError:
        raise ValueError(f"unknown input pair {pair!r}; pairs: {' '.join(PAIRS)}") from None
    a, b = np.broadcast_arrays(np.asarray(a, dtype=float), np.asarray(b, dtype=float))
    shape = a.shape
    records, codes = evaluate(index, np.ascontiguousarray(a).ravel(),
                              np.ascontiguousarray(b).ravel(), bool(bicubic))
    return _apply_errors(records.reshape(shape), codes.reshape(shape), errors)


def state(pair, a, b, *, bicubic=False, errors="code"):
    """The state and its properties from two inputs.

    pair: "px" or one of the 26 input pairs ("ph", "pT", "Th", "Ts", "hs",
    "pv", ...; see PAIRS), naming the inputs a and b in order. Inputs: p Pa,
    T and Ts K, h J/kg, s J/(kg K), v m3/kg, x generalised quality, dTsh K.
    bicubic: interpolate bicubically instead of bilinearly (this call only).

    Returns (records, codes): a structured array with the fields GEN_FIELDS
    (p Pa, x, T K, Ts K, v m3/kg, h J/kg, s J/(kg K), Cp J/(kg K), mu Pa s,
    lambda W/(m K), CpCv, n_is isentropic exponent, c m/s, dTglide K) and an
    int32 array of codes, both of the broadcast shape of a and b.
    """
    return _batch(_core.gen_values, pair, a, b, bicubic, errors)


def saturation(*, p=None, T=None, bicubic=False, errors="code"):
    """Saturated liquid and vapour at a pressure p (Pa) or temperature T (K).

    Returns (records, codes): a structured array with the fields SAT_FIELDS
    (volumes m3/kg, enthalpies J/kg, entropies J/(kg K), Cp J/(kg K), mu Pa s,
    lambda W/(m K), sigma N/m, c m/s) and the codes. The saturation
    temperature at p is ``props("Ts", p, 0)``, the pressure at T is
    ``state("Tx", T, 0)[0]["p"]``.
    """
    if (p is None) == (T is None):
        raise ValueError("give exactly one of p and T")
    if p is not None:
        return _batch(_core.sat_values, "px", p, 0.0, bicubic, errors)
    return _batch(_core.sat_values, "Tx", T, 0.0, bicubic, errors)


# Properties at (p, x) by name: a field of the general record, one formed
# from it, or a field of the saturation record.
_DERIVED = {
    "rho": lambda g: 1.0 / g["v"],
    "dTsh": lambda g: g["T"] - g["Ts"],
    "nu": lambda g: g["mu"] * g["v"],
    "Pr": lambda g: g["Cp"] * g["mu"] / g["lambda"],
    "u": lambda g: g["h"] - g["p"] * g["v"],
    "Cv": lambda g: g["Cp"] / g["CpCv"],
}
_SAT_DERIVED = {
    "rhosl": lambda s: 1.0 / s["vsl"],
    "rhosv": lambda s: 1.0 / s["vsv"],
}

#: Names ``props`` accepts.
PROPS = GEN_FIELDS + tuple(_DERIVED) + SAT_FIELDS + tuple(_SAT_DERIVED)


def props(name, p, x, *, bicubic=False, errors="code"):
    """One property at (p, x) by name; returns (values, codes).

    Names (PROPS): the general fields T, Ts, v, h, s, Cp, mu, lambda, CpCv,
    n_is, c, dTglide; rho kg/m3, dTsh K, nu m2/s (kinematic viscosity), Pr,
    u J/kg (internal energy h - p v), Cv J/(kg K); the saturation fields
    (hsl, hsv, vsl, ..., sigma) and rhosl, rhosv kg/m3.
    """
    if name in GEN_FIELDS or name in _DERIVED:
        rec, codes = state("px", p, x, bicubic=bicubic, errors=errors)
        return (rec[name] if name in GEN_FIELDS else _DERIVED[name](rec)), codes
    if name in SAT_FIELDS or name in _SAT_DERIVED:
        rec, codes = _batch(_core.sat_values, "px", p, x, bicubic, errors)
        return (rec[name] if name in SAT_FIELDS else _SAT_DERIVED[name](rec)), codes
    raise ValueError(f"unknown property {name!r}; names: {' '.join(PROPS)}")


# ---- PropsSI ----------------------------------------------------------------

#: Molar mass of ammonia, kg/mol.
MOLAR_MASS = 0.01703026

# Input names (upper case) to the library's quantities; D is a density and
# enters as v = 1 / D, Q is the two-phase quality 0..1 and enters as x.
_INPUTS = {
    "P": "p", "T": "T", "H": "h", "HMASS": "h", "S": "s", "SMASS": "s",
    "D": "v", "DMASS": "v", "Q": "x",
}
_QUANTITIES = ("dTsh", "Ts", "T", "p", "h", "v", "s", "x")


def _split_pair(name):
    """The two inputs of a pair's name, in order."""
    for first in _QUANTITIES:
        if name.startswith(first) and name[len(first):] in _QUANTITIES:
            return first, name[len(first):]
    raise ValueError(name)


# Pairs by their set of inputs, with the first input of the library's order.
_PAIR_OF = {frozenset(_split_pair(name)): (name, _split_pair(name)[0]) for name in PAIRS}

_OUTPUTS = {
    "P": lambda g, s: g["p"],
    "T": lambda g, s: g["T"],
    "H": lambda g, s: g["h"], "HMASS": lambda g, s: g["h"],
    "S": lambda g, s: g["s"], "SMASS": lambda g, s: g["s"],
    "D": lambda g, s: 1.0 / g["v"], "DMASS": lambda g, s: 1.0 / g["v"],
    "U": lambda g, s: g["h"] - g["p"] * g["v"], "UMASS": lambda g, s: g["h"] - g["p"] * g["v"],
    "Q": lambda g, s: np.where((g["x"] >= 0) & (g["x"] <= 1), g["x"], np.nan),
    "C": lambda g, s: g["Cp"], "CPMASS": lambda g, s: g["Cp"],
    "O": lambda g, s: g["Cp"] / g["CpCv"], "CVMASS": lambda g, s: g["Cp"] / g["CpCv"],
    "V": lambda g, s: g["mu"], "VISCOSITY": lambda g, s: g["mu"],
    "L": lambda g, s: g["lambda"], "CONDUCTIVITY": lambda g, s: g["lambda"],
    "A": lambda g, s: g["c"], "SPEED_OF_SOUND": lambda g, s: g["c"],
    "PRANDTL": lambda g, s: g["Cp"] * g["mu"] / g["lambda"],
    "ISENTROPIC_EXPONENT": lambda g, s: g["n_is"],
    "I": lambda g, s: s["sigma"], "SURFACE_TENSION": lambda g, s: s["sigma"],
    "TSAT": lambda g, s: g["Ts"],
    "M": lambda g, s: np.full(np.shape(g), MOLAR_MASS),
    "MOLARMASS": lambda g, s: np.full(np.shape(g), MOLAR_MASS),
}
_NEEDS_SAT = ("I", "SURFACE_TENSION")

#: Output names PropsSI accepts.
PROPSSI_OUTPUTS = tuple(_OUTPUTS)
#: Input names PropsSI accepts.
PROPSSI_INPUTS = tuple(_INPUTS)


def PropsSI(output, name1, value1, name2, value2, fluid="R717", *, bicubic=False,
            errors="nan"):
    """A property of ammonia from two inputs, in SI units, by familiar names.

    ``r717.PropsSI("T", "P", 1.4e6, "H", 1.6e6)`` gives T in K. The fluid
    argument may be left out; if given it must name ammonia ("R717",
    "Ammonia", "NH3").

    Inputs (PROPSSI_INPUTS): P Pa, T K, H/HMASS J/kg, S/SMASS J/(kg K),
    D/DMASS kg/m3, Q two-phase quality 0..1 (outside it the state is
    an error). Any two different ones that form an input pair (P-Q,
    T-Q, P-H, P-T, P-S, P-D, T-H, T-S, T-D, H-S, H-D, D-S, D-Q, H-Q, S-Q).

    Outputs (PROPSSI_OUTPUTS): P, T, H, S, D, U (h - p v) J/kg, Q (NaN in
    single phase), C/CPMASS and O/CVMASS J/(kg K), V/VISCOSITY Pa s,
    L/CONDUCTIVITY W/(m K), A/SPEED_OF_SOUND m/s, PRANDTL,
    ISENTROPIC_EXPONENT, I/SURFACE_TENSION N/m (at the pressure of the
    state), TSAT K (saturation temperature at the pressure), M/MOLARMASS
    kg/mol.

    Returns the values only: errors is "nan" (default: NaN where the state
    is out of range or unsolved) or "raise".
    """
    if errors not in ("nan", "raise"):
        raise ValueError("PropsSI: errors must be 'nan' or 'raise'")
    if fluid is not None and str(fluid).upper().split("::")[-1] not in ("R717", "AMMONIA", "NH3"):
        raise ValueError(f"r717 knows ammonia only, not {fluid!r}")
    out = str(output).upper()
    if out not in _OUTPUTS:
        raise ValueError(f"unknown output {output!r}; outputs: {' '.join(PROPSSI_OUTPUTS)}")
    inputs = {}
    for name, value in ((name1, value1), (name2, value2)):
        key = _INPUTS.get(str(name).upper())
        if key is None:
            raise ValueError(f"unknown input {name!r}; inputs: {' '.join(PROPSSI_INPUTS)}")
        value = np.asarray(value, dtype=float)
        if key == "v":
            value = 1.0 / value
        if key == "x":
            # Beyond the two-phase band a quality is no input: NaN gives 303.
            value = np.where((value >= 0) & (value <= 1), value, np.nan)
        inputs[key] = value
    found = _PAIR_OF.get(frozenset(inputs)) if len(inputs) == 2 else None
    if found is None:
        raise ValueError(f"no input pair of {name1!r} and {name2!r}")
    pair, first = found
    second = next(k for k in inputs if k != first)
    gen, codes = state(pair, inputs[first], inputs[second], bicubic=bicubic, errors="code")
    sat = None
    if out in _NEEDS_SAT:
        sat, _ = _batch(_core.sat_values, "px", gen["p"], 0.0, bicubic, "code")
    values = np.asarray(_OUTPUTS[out](gen, sat), dtype=float)
    bad = ~np.isin(codes, ACCEPTED_CODES)
    if bad.any():
        if errors == "raise":
            raise R717Error(codes)
        values = np.where(bad, np.nan, values)
    return values[()] if values.ndim == 0 else values
