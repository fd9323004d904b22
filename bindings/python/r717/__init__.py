"""Ammonia (R717) properties from the r717 tables, for numpy.

Every function takes numpy arrays or scalars (ints and floats; bools,
strings, dates, None, objects and structured arrays raise TypeError),
broadcasts them against each other, evaluates all states in one call of the
library (without the GIL) and returns numpy arrays of the broadcast shape.

Units are SI throughout: p in Pa, T in K, h in J/kg, s in J/(kg K), v in
m3/kg, rho in kg/m3, Cp in J/(kg K), mu in Pa s, lambda in W/(m K), c in m/s,
sigma in N/m. x is the generalised quality (x < 0 subcooled liquid, 0..1
two-phase, x > 1 superheated vapour); dTsh = T - Ts is the superheat in K.

Codes come back as an int32 array beside the values: 0 in range, 501
two-phase, 401-405 several states fit (one is given), others (range codes
such as 302, -305, and 406, 407 where no state was found) mean the state has
no answer; ``error_message(code)`` says what a code means. The ``errors``
option chooses what such states give:

* ``"nan"`` (default): every value field NaN, the code beside it;
* ``"raise"``: an R717Error with the codes' meanings;
* ``"code"``: the values as the library's plain interface gives them (its
  special results such as 777777777 included), the codes to inspect.

``reference`` chooses the zero of h and s, on input and output: "ASHRAE"
(default: h = 0 and s = 0 for saturated liquid at -40 C), "IIR" (h = 200
kJ/kg and s = 1 kJ/(kg K) for saturated liquid at 0 C) or "NBP" (h = 0 and
s = 0 for saturated liquid at the normal boiling point, 101.325 kPa).

``model`` chooses the table set (MODELS): "tr1993" (default: the tables of
the Tillner-Roth 1993 EOS with the Fenghour 1995 viscosity and Tufeu 1984
conductivity) or "gao2023" (the Gao 2023 EOS with the Monogenidou 2018
viscosity and conductivity). Every function that evaluates a state takes it;
an unknown name raises ValueError. Constants differ per set:
``constants_of(model)``.

>>> import r717
>>> rec, code = r717.state("ph", 1.4e6, [2e5, 1.4e6])
>>> rec["T"]            # K, one per state
"""

from __future__ import annotations

import dataclasses
import datetime
from typing import Any, Optional, Tuple

import numpy as np

from . import _core
from ._core import error_message, units

__all__ = [
    "PAIRS",
    "GEN_FIELDS",
    "SAT_FIELDS",
    "SATURATION_FIELDS",
    "DERIVATIVE_FIELDS",
    "PHASES",
    "REFERENCES",
    "MODELS",
    "constants_of",
    "R717Error",
    "constants",
    "error_message",
    "state",
    "saturation",
    "derivatives",
    "phase",
    "phase_of",
    "pipe",
    "PIPE_RECORDS",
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

#: Codes of states whose values hold: in range, and two-phase.
ACCEPTED_CODES = (0, 501)
#: Codes of states that several states fit: the values of one of them hold.
SEVERAL_SOLUTIONS = (401, 402, 403, 404, 405)
_KEPT_CODES = ACCEPTED_CODES + SEVERAL_SOLUTIONS
#: The plain interface's special results in p and x: no solution, several
#: solutions or an undetermined pressure, superheat and quality of opposite
#: sign. A record holding one has no answer, whatever its code.
MARKERS = (777777777.0, 999999999.0, 88888888.0)
_ERRORS = ("nan", "raise", "code")


class R717Error(ValueError):
    """States without an answer; ``codes`` holds the codes of all states."""

    def __init__(self, codes: np.ndarray, bad: Optional[np.ndarray] = None):
        self.codes = codes
        if bad is None:
            bad = ~np.isin(codes, _KEPT_CODES)
        found = np.unique(codes[bad])
        text = ", ".join(f"{c} {error_message(int(c))}" for c in found)
        super().__init__(f"r717: {np.count_nonzero(bad)} state(s) out of range or unsolved: "
                         f"{text}")


# ---- inputs -------------------------------------------------------------------

_NOT_NUMBERS = (str, bytes, bool, np.bool_, datetime.date, datetime.time, datetime.timedelta,
                np.datetime64, np.timedelta64)


def _numbers(value: Any, name: str) -> np.ndarray:
    """value as a float array; anything but real numbers is a TypeError."""
    if value is None or isinstance(value, _NOT_NUMBERS):
        raise TypeError(f"{name}: a number or an array of numbers, not {type(value).__name__}")
    if isinstance(value, (list, tuple)):
        for item in np.asarray(value, dtype=object).ravel():
            if item is None or isinstance(item, _NOT_NUMBERS):
                raise TypeError(f"{name}: numbers only, not {type(item).__name__}")
    array = np.asarray(value)
    if array.dtype.kind not in "iuf":
        raise TypeError(f"{name}: numbers only, not an array of {array.dtype}")
    return array.astype(float, copy=False)


def _check_option(value, allowed, name):
    if not isinstance(value, str) or value not in allowed:
        raise ValueError(f"{name} must be one of {allowed}, not {value!r}")


#: The table sets by name; "tr1993" is the default.
MODELS = ("tr1993", "gao2023")
_DEFAULT_MODEL = "tr1993"


def _set_of(model: str) -> int:
    """The library's index of a table set; ValueError for a name it lacks."""
    if not isinstance(model, str):
        raise ValueError(f"model must be one of {MODELS}, not {model!r}")
    index = _core.table_set_named(model)
    if index < 0:
        raise ValueError(f"unknown model {model!r} (or not in this build); models: "
                         f"{' '.join(MODELS)}")
    return index


def _pair_index(pair: str) -> int:
    if not isinstance(pair, str):
        raise TypeError(f"pair: a name such as 'ph', not {type(pair).__name__}")
    try:
        return _PAIR_INDEX[pair]
    except KeyError:
        raise ValueError(f"unknown input pair {pair!r}; pairs: {' '.join(PAIRS)}") from None


def _flat_inputs(*values):
    """The inputs broadcast and flattened, and their common shape."""
    arrays = np.broadcast_arrays(*values)
    return [np.ascontiguousarray(a).ravel() for a in arrays], arrays[0].shape


# ---- reference states ------------------------------------------------------------

#: The reference states of h and s.
REFERENCES = ("ASHRAE", "IIR", "NBP")
_IIR_T, _IIR_H, _IIR_S = 273.15, 200.0e3, 1.0e3
_NBP_P = 101325.0
_offsets_cache: dict = {}


def _library_liquid(pair: str, a: float, set_index: int) -> Tuple[float, float]:
    """h and s of saturated liquid (x = 0) as a set's tables give them."""
    records, _ = _core.gen_values(_PAIR_INDEX[pair], np.array([a]), np.array([0.0]), False,
                                  set_index)
    return float(records["h"][0]), float(records["s"][0])


def _offsets(reference: str, set_index: int) -> Tuple[float, float]:
    """(dh, ds) of a reference state: its h = the library's h + dh, and s alike.

    Computed from the set's own saturated-liquid values, so that every table
    set gets its own; the library's tables are ASHRAE's.
    """
    _check_option(reference, REFERENCES, "reference")
    if reference == "ASHRAE":
        return 0.0, 0.0
    key = (reference, set_index)
    if key not in _offsets_cache:
        if reference == "IIR":
            h, s = _library_liquid("Tx", _IIR_T, set_index)
            _offsets_cache[key] = (_IIR_H - h, _IIR_S - s)
        else:
            h, s = _library_liquid("px", _NBP_P, set_index)
            _offsets_cache[key] = (-h, -s)
    return _offsets_cache[key]


# Fields shifted by dh and by ds, per record kind.
_H_FIELDS = ("h", "hsl", "hsv")
_S_FIELDS = ("s", "ssl", "ssv")


def _shift_inputs(pair, values, offsets):
    """The inputs in the library's reference."""
    dh, ds = offsets
    names = ("p", "x") if pair == "px" else _split_pair(pair)
    shift = {"h": dh, "s": ds}
    return [v - shift[n] if n in shift and shift[n] else v for n, v in zip(names, values)]


def _shift_outputs(records, offsets):
    dh, ds = offsets
    if dh == 0.0 and ds == 0.0:
        return records
    for name in records.dtype.names:
        if name in _H_FIELDS:
            records[name] += dh
        elif name in _S_FIELDS:
            records[name] += ds
    return records


# ---- evaluation -----------------------------------------------------------------

def _no_answer(records, codes):
    """States without an answer: codes of no answer, or a special result."""
    bad = ~np.isin(codes, _KEPT_CODES)
    for name in ("p", "x"):
        if records.dtype.names and name in records.dtype.names:
            bad |= np.isin(records[name], MARKERS)
    return bad


def _apply_errors(records, codes, errors):
    if errors == "code":
        return records, codes
    bad = _no_answer(records, codes)
    if bad.any():
        if errors == "raise":
            raise R717Error(codes, bad)
        for name in records.dtype.names:
            records[name][bad] = np.nan
    return records, codes


def _evaluate(kind, pair, a, b, bicubic, errors, reference, model, shift_outputs=True):
    """Records and codes of a pair's states on a model's tables: kind is
    "gen" or "sat"; the inputs in the given reference, the outputs too
    unless shift_outputs is false (then in the library's own)."""
    _check_option(errors, _ERRORS, "errors")
    index = _pair_index(pair)
    set_index = _set_of(model)
    offsets = _offsets(reference, set_index)
    values = _shift_inputs(pair, [_numbers(a, "a"), _numbers(b, "b")], offsets)
    (fa, fb), shape = _flat_inputs(*values)
    batch = _core.gen_values if kind == "gen" else _core.sat_values
    records, codes = batch(index, fa, fb, bool(bicubic), set_index)
    records, codes = _apply_errors(records.reshape(shape), codes.reshape(shape), errors)
    return (_shift_outputs(records, offsets) if shift_outputs else records), codes


def state(pair: str, a, b, *, bicubic: bool = False, errors: str = "nan",
          reference: str = "ASHRAE",
          model: str = _DEFAULT_MODEL) -> Tuple[np.ndarray, np.ndarray]:
    """The state and its properties from two inputs.

    pair: "px" or one of the 26 input pairs ("ph", "pT", "Th", "Ts", "hs",
    "pv", ...; see PAIRS), naming the inputs a and b in order. Inputs: p Pa,
    T and Ts K, h J/kg, s J/(kg K), v m3/kg, x generalised quality, dTsh K.
    bicubic: interpolate bicubically instead of bilinearly (this call only).
    errors: "nan" (default), "raise" or "code" (see the module's help).
    reference: "ASHRAE" (default), "IIR" or "NBP", for h and s in and out.
    model: the table set, "tr1993" (default) or "gao2023" (see MODELS).

    Returns (records, codes): a structured array with the fields GEN_FIELDS
    (p Pa, x, T K, Ts K, v m3/kg, h J/kg, s J/(kg K), Cp J/(kg K), mu Pa s,
    lambda W/(m K), CpCv, n_is isentropic exponent, c m/s, dTglide K) and an
    int32 array of codes, both of the broadcast shape of a and b.
    """
    return _evaluate("gen", pair, a, b, bicubic, errors, reference, model)


# ---- saturation -----------------------------------------------------------------

#: Fields of a saturation record at a temperature or a pressure: the
#: saturation temperature T (K) and pressure p (Pa), then SAT_FIELDS.
SATURATION_FIELDS = ("T", "p") + SAT_FIELDS


def saturation(*, p=None, T=None, bicubic: bool = False, errors: str = "nan",
               reference: str = "ASHRAE",
               model: str = _DEFAULT_MODEL) -> Tuple[np.ndarray, np.ndarray]:
    """Saturated liquid and vapour at a pressure p (Pa) or temperature T (K).

    Returns (records, codes): a structured array with the fields
    SATURATION_FIELDS (T K and p Pa of the saturated state, volumes m3/kg,
    enthalpies J/kg, entropies J/(kg K), Cp J/(kg K), mu Pa s, lambda
    W/(m K), sigma N/m, c m/s) and the codes. The tables' saturation line
    ends at the pseudo-critical pressure (``constants``), short of the
    critical point: above it T gives 304 and p 302, below the lowest row both
    give -302, T below the triple point -305 and an input that is not a
    number 407; such states are NaN in every mode ("code" included: there is
    no value to keep), and raise with errors="raise".
    """
    if (p is None) == (T is None):
        raise ValueError("give exactly one of p and T")
    _check_option(errors, _ERRORS, "errors")
    set_index = _set_of(model)
    offsets = _offsets(reference, set_index)
    values = _numbers(T if p is None else p, "T" if p is None else "p")
    (flat,), shape = _flat_inputs(values)
    found, codes = _core.saturation_at(p is None, flat, bool(bicubic), set_index)
    records = np.empty(flat.shape, dtype=[(name, float) for name in SATURATION_FIELDS])
    records["T"], records["p"] = found["T"], found["p"]
    for name in SAT_FIELDS:
        records[name] = found["sat"][name]
    records, codes = _apply_errors(records.reshape(shape), codes.reshape(shape), errors)
    return _shift_outputs(records, offsets), codes


# ---- derivatives ----------------------------------------------------------------

_DERIVED_QUANTITIES = ("T", "Ts", "v", "h", "s", "Cp", "mu", "lambda", "CpCv", "n_is", "c",
                       "dTglide")
_ALONG_P, _ALONG_X = 1, 2
_SLOPES = {"drhodp_h": "drhodp", "drhodh_p": "drhodh", "dxdp_h": "dxdp", "dxdh_p": "dxdh"}

#: Fields of a derivative record: d<q>dp along p at constant x (per Pa) and
#: d<q>dx along x at constant p (per unit of x) for the general fields and
#: the density rho; then drhodp_h (kg/(m3 Pa), h held), drhodh_p (kg2/(m3 J),
#: p held), dxdp_h (1/Pa) and dxdh_p (kg/J).
DERIVATIVE_FIELDS = tuple(f"d{q}d{a}" for q in _DERIVED_QUANTITIES + ("rho",) for a in "px") + \
    tuple(_SLOPES)


def derivatives(pair: str, a, b, *, bicubic: bool = False, errors: str = "nan",
                reference: str = "ASHRAE",
                model: str = _DEFAULT_MODEL) -> Tuple[np.ndarray, np.ndarray]:
    """Partial derivatives of the properties at the states of two inputs.

    The state is solved as ``state`` does; the derivatives are those of the
    library's records at its (p, x) (computeGenDpValues_px and
    computeGenDxValues_px: dTdp K/Pa, dhdx J/kg, dvdp m3/(kg Pa), ...; the
    density's from the volume's, as the plain interface forms them) and the
    slopes at its (p, h) (drhodp_ph, drhodh_ph, dxdp_ph, dxdh_ph). They do
    not depend on the reference state.

    Returns (records, codes): a structured array with DERIVATIVE_FIELDS and
    the codes of the states (a range code of the derivative records where
    the state's own is 0 or 501).
    """
    rec, codes = _evaluate("gen", pair, a, b, bicubic, "code", reference, model,
                           shift_outputs=False)
    set_index = _set_of(model)
    shape = np.shape(codes)
    p, x, h = rec["p"].ravel(), rec["x"].ravel(), rec["h"].ravel()
    out = np.zeros(p.size, dtype=[(name, float) for name in DERIVATIVE_FIELDS])
    v = _core.px_volumes(p, x, bool(bicubic), set_index)
    codes = codes.ravel().copy()
    for along, suffix in ((_ALONG_P, "p"), (_ALONG_X, "x")):
        d, d_codes = _core.px_records(along, p, x, bool(bicubic), set_index)
        for q in _DERIVED_QUANTITIES:
            out[f"d{q}d{suffix}"] = d[q]
        out[f"drhod{suffix}"] = -d["v"] / (v * v)
        codes = np.where(np.isin(codes, ACCEPTED_CODES) & ~np.isin(d_codes, ACCEPTED_CODES),
                         d_codes, codes)
    slopes = _core.ph_slopes(p, h, bool(bicubic), set_index)
    for name, field in _SLOPES.items():
        out[name] = slopes[field]
    out, codes = out.reshape(shape), codes.reshape(shape).astype(np.int32)
    if errors != "code":
        _check_option(errors, _ERRORS, "errors")
        bad = _no_answer(rec, codes)
        if bad.any() and errors == "raise":
            raise R717Error(codes, bad)
        for name in DERIVATIVE_FIELDS:
            out[name][bad] = np.nan
    return out, codes


# ---- pipe records ---------------------------------------------------------------

#: The pipe records: "general" (T, Ts, rho, Cp, mu, lambda), "saturation"
#: (rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv,
#: sigma), "ph" (the general fields with drhodp at constant h and drhodh at
#: constant p) and "px" (T, Ts, rho, h, Cp, mu, lambda and the slopes hp, hx,
#: vp, vx of h and v).
PIPE_RECORDS = ("general", "saturation", "ph", "px")
_ALONG = {"values": 0, "p": _ALONG_P, "x": _ALONG_X}


def pipe(record: str, p, x, *, along: str = "values", dp=None, dx=None, bicubic: bool = False,
         errors: str = "nan", reference: str = "ASHRAE",
         model: str = _DEFAULT_MODEL) -> Tuple[np.ndarray, np.ndarray]:
    """A pipe record (PIPE_RECORDS) at the states (p Pa, x), as the C
    interface's pipe functions give it (densities in kg/m3).

    along="p" or "x" gives the derivatives of the general or saturation
    record along p (per Pa, x held) or x (p held); dp (Pa) and dx given give
    their first-order changes for that step instead. Those forms make no
    range check of their own: their codes are those of the values at (p, x),
    and where those have no answer the record is NaN as usual.
    """
    _check_option(record, PIPE_RECORDS, "record")
    _check_option(along, tuple(_ALONG), "along")
    _check_option(errors, _ERRORS, "errors")
    set_index = _set_of(model)
    step = dp is not None or dx is not None
    if (step or along != "values") and record not in ("general", "saturation"):
        raise ValueError(f"the {record!r} pipe record has no derivative or change form")
    if step and (dp is None or dx is None or along != "values"):
        raise ValueError("a change needs both dp and dx, and no along")
    arrays = [_numbers(p, "p"), _numbers(x, "x")]
    if step:
        arrays += [_numbers(dp, "dp"), _numbers(dx, "dx")]
    flat, shape = _flat_inputs(*arrays)
    mode = bool(bicubic)
    general = record == "general"
    if record in ("ph", "px"):
        out, codes = getattr(_core, f"pipe_{record}_records")(*flat, mode, set_index)
    else:
        family = _core.pipe_records if general else _core.pipe_sat_records
        out, codes = family(0, flat[0], flat[1], mode, set_index)
        if step:
            changes = _core.pipe_changes if general else _core.pipe_sat_changes
            out, _ = changes(*flat, mode, set_index)
        elif along != "values":
            out, _ = family(_ALONG[along], flat[0], flat[1], mode, set_index)
    out, codes = _apply_errors(out.reshape(shape), codes.reshape(shape), errors)
    if along == "values" and not step:
        out = _shift_outputs(out, _offsets(reference, set_index))
    return out, codes


# ---- phase ---------------------------------------------------------------------

#: Phase names; "" where the state has no answer. Above the pseudo-critical
#: pressure the tables have no dome: there 0 <= x <= 1 is "near-critical".
PHASES = ("liquid", "saturated liquid", "two-phase", "saturated vapour", "vapour",
          "near-critical", "supercritical gas", "")


def phase_of(records: np.ndarray, model: str = _DEFAULT_MODEL) -> np.ndarray:
    """The phase name (PHASES) of each state of a general record array of
    the model's tables."""
    constants = constants_of(model)
    p, x, T = (np.asarray(records[name]) for name in ("p", "x", "T"))
    below = p < constants.pseudo_critical_pressure
    hot = (T >= constants.critical_temperature) | (p >= constants.critical_pressure)
    choices = [
        np.isnan(x) | np.isnan(p) | np.isnan(T),
        hot & (x > 0),
        x < 0,
        below & (x == 0),
        below & (x == 1),
        below & (x > 0) & (x < 1),
        x <= 1,
    ]
    names = ["", "supercritical gas", "liquid", "saturated liquid", "saturated vapour", "two-phase",
             "near-critical"]
    return np.select(choices, names, default="vapour")


def phase(pair: str, a, b, *, bicubic: bool = False,
          reference: str = "ASHRAE",
          model: str = _DEFAULT_MODEL) -> Tuple[np.ndarray, np.ndarray]:
    """The phase name (PHASES) of the states of two inputs, and their codes."""
    rec, codes = state(pair, a, b, bicubic=bicubic, reference=reference, model=model)
    return phase_of(rec, model), codes


# ---- props ----------------------------------------------------------------------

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


def props(name: str, p, x, *, bicubic: bool = False, errors: str = "nan",
          reference: str = "ASHRAE",
          model: str = _DEFAULT_MODEL) -> Tuple[np.ndarray, np.ndarray]:
    """One property at (p, x) by name; returns (values, codes).

    Names (PROPS): the general fields T, Ts, v, h, s, Cp, mu, lambda, CpCv,
    n_is, c, dTglide; rho kg/m3, dTsh K, nu m2/s (kinematic viscosity), Pr,
    u J/kg (internal energy h - p v), Cv J/(kg K); the saturation fields
    (hsl, hsv, vsl, ..., sigma) and rhosl, rhosv kg/m3.
    """
    if name in GEN_FIELDS or name in _DERIVED:
        rec, codes = state("px", p, x, bicubic=bicubic, errors=errors, reference=reference,
                           model=model)
        return (rec[name] if name in GEN_FIELDS else _DERIVED[name](rec)), codes
    if name in SAT_FIELDS or name in _SAT_DERIVED:
        rec, codes = _evaluate("sat", "px", p, x, bicubic, errors, reference, model)
        return (rec[name] if name in SAT_FIELDS else _SAT_DERIVED[name](rec)), codes
    raise ValueError(f"unknown property {name!r}; names: {' '.join(PROPS)}")


# ---- constants ------------------------------------------------------------------

@dataclasses.dataclass(frozen=True)
class Constants:
    """Constants of ammonia and of the tables (SI units; h at ASHRAE's zero)."""

    molar_mass: float  #: kg/mol
    critical_temperature: float  #: K
    critical_pressure: float  #: Pa
    critical_density: float  #: kg/m3
    triple_point_temperature: float  #: K
    T_min: float  #: lowest temperature of the tables, K
    T_max: float  #: highest temperature of the tables, K
    p_min: float  #: lowest pressure of the tables, Pa
    p_max: float  #: highest pressure of the tables, Pa
    x_min: float  #: lowest generalised quality of the normal columns
    x_max: float  #: highest generalised quality of the normal columns
    pseudo_critical_pressure: float  #: top of the saturation tables, Pa
    h_liquid_pseudo: float  #: J/kg, the x = 0 enthalpy at and above it
    h_vapour_pseudo: float  #: J/kg, the x = 1 enthalpy at and above it
    saturation_p_min: float  #: lowest saturation pressure of the tables, Pa
    saturation_p_max: float  #: highest saturation pressure of the tables, Pa
    saturation_T_min: float  #: saturation temperature at saturation_p_min, K
    saturation_T_max: float  #: saturation temperature at saturation_p_max, K


# The critical density of each set's ammonia model, kg/m3 (Gao's from its
# molar density and molar mass).
_CRITICAL_DENSITY = {"tr1993": 225.0, "gao2023": 13696.0 * 0.01703052}
_constants_cache: dict = {}


def _constants(model: str) -> Constants:
    set_index = _set_of(model)
    c = _core.constants(set_index)
    ends, _ = _core.saturation_at(False, np.array([c["pbegin"], c["pcPseudo"]]), False,
                                  set_index)
    return Constants(
        molar_mass=c["MolarMass"], critical_temperature=c["Tc"], critical_pressure=c["pc"],
        critical_density=_CRITICAL_DENSITY[model], triple_point_temperature=c["Ttriple"],
        T_min=c["Tlow"], T_max=c["Thigh"], p_min=c["pbegin"], p_max=c["pend"],
        x_min=c["qbegin"], x_max=c["qend"], pseudo_critical_pressure=c["pcPseudo"],
        h_liquid_pseudo=c["pchlPseudo"], h_vapour_pseudo=c["pchvPseudo"],
        saturation_p_min=c["pbegin"], saturation_p_max=c["pcPseudo"],
        saturation_T_min=float(ends["T"][0]), saturation_T_max=float(ends["T"][1]))


def constants_of(model: str = _DEFAULT_MODEL) -> Constants:
    """The constants of ammonia and of the tables of a model (MODELS)."""
    if model not in _constants_cache:
        _constants_cache[model] = _constants(model)
    return _constants_cache[model]


#: The constants of ammonia and of the default model's tables.
constants = constants_of()


# ---- PropsSI --------------------------------------------------------------------

#: Molar mass of ammonia, kg/mol (of the default model).
MOLAR_MASS = constants.molar_mass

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
    "P": lambda g, s, c: g["p"],
    "T": lambda g, s, c: g["T"],
    "H": lambda g, s, c: g["h"], "HMASS": lambda g, s, c: g["h"],
    "S": lambda g, s, c: g["s"], "SMASS": lambda g, s, c: g["s"],
    "D": lambda g, s, c: 1.0 / g["v"], "DMASS": lambda g, s, c: 1.0 / g["v"],
    "U": lambda g, s, c: g["h"] - g["p"] * g["v"], "UMASS": lambda g, s, c: g["h"] - g["p"] * g["v"],
    "Q": lambda g, s, c: np.where((g["x"] >= 0) & (g["x"] <= 1), g["x"], np.nan),
    "C": lambda g, s, c: g["Cp"], "CPMASS": lambda g, s, c: g["Cp"],
    "O": lambda g, s, c: g["Cp"] / g["CpCv"], "CVMASS": lambda g, s, c: g["Cp"] / g["CpCv"],
    "V": lambda g, s, c: g["mu"], "VISCOSITY": lambda g, s, c: g["mu"],
    "L": lambda g, s, c: g["lambda"], "CONDUCTIVITY": lambda g, s, c: g["lambda"],
    "A": lambda g, s, c: g["c"], "SPEED_OF_SOUND": lambda g, s, c: g["c"],
    "PRANDTL": lambda g, s, c: g["Cp"] * g["mu"] / g["lambda"],
    "ISENTROPIC_EXPONENT": lambda g, s, c: g["n_is"],
    "I": lambda g, s, c: s["sigma"], "SURFACE_TENSION": lambda g, s, c: s["sigma"],
    "TSAT": lambda g, s, c: g["Ts"],
    "M": lambda g, s, c: np.full(np.shape(g), c.molar_mass),
    "MOLARMASS": lambda g, s, c: np.full(np.shape(g), c.molar_mass),
}
_NEEDS_SAT = ("I", "SURFACE_TENSION")

#: Output names PropsSI accepts.
PROPSSI_OUTPUTS = tuple(_OUTPUTS)
#: Input names PropsSI accepts.
PROPSSI_INPUTS = tuple(_INPUTS)


def PropsSI(output: str, name1: str, value1, name2: str, value2, fluid: str = "R717", *,
            bicubic: bool = False, errors: str = "nan", reference: str = "ASHRAE",
            model: str = _DEFAULT_MODEL):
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
    kg/mol. reference: the zero of H, S and U ("ASHRAE", "IIR", "NBP");
    model: the table set ("tr1993", "gao2023").

    Returns the values only: errors is "nan" (default: NaN where the state
    has no answer) or "raise".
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
        value = _numbers(value, str(name))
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
    gen, codes = state(pair, inputs[first], inputs[second], bicubic=bicubic, errors="code",
                       reference=reference, model=model)
    sat = None
    if out in _NEEDS_SAT:
        sat, _ = _evaluate("sat", "px", gen["p"], 0.0, bicubic, "code", reference, model)
    values = np.asarray(_OUTPUTS[out](gen, sat, constants_of(model)), dtype=float)
    bad = _no_answer(gen, codes)
    if bad.any():
        if errors == "raise":
            raise R717Error(codes, bad)
        values = np.where(bad, np.nan, values)
    return values[()] if values.ndim == 0 else values
