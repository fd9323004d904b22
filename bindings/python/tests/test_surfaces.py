"""What the package gives where the library has no answer, for inputs of a
wrong kind, at the ends of the saturation tables; reference states,
derivatives against the plain C functions, constants and phases."""

import ctypes
import datetime

import numpy as np
import pytest

import r717
from conftest import D

# (pair, a, b, code, values kept): states without an answer (range codes,
# 406 and 407, with and without a special result in p), and states whose
# values hold (0, 501 and several states fitting, 401-405).
CASES = [
    ("Th", 300.0, 1.6e6, 407, False),
    ("px", 1e9, 1.2, 302, False),
    ("px", 5e4, -1.0, 303, False),
    ("hx", 6033.9265993114395, 0.07692307692307687, 302, False),
    ("dTshx", 187.4, 0.46153846153846156, 406, False),
    ("Tx", 651.6, 0.38461538461538464, 406, False),
    ("TTs", 507.1, 212.02237243917133, 407, False),
    ("dTshx", 0.0, 0.07692307692307687, 405, False),  # p = 999999999: undetermined
    ("px", 1.4e6, 1.2, 0, True),
    ("px", 1.4e6, 0.5, 501, True),
    ("vx", 0.0013972248679637196, 0.0, 401, True),
    ("TTs", 226.63284800756358, 226.63284800756358, 402, True),
    ("sx", -7079.9, -0.8461538461538461, 405, True),
]
IDS = [f"{c[0]}-{c[3]}" for c in CASES]


@pytest.mark.parametrize("pair,a,b,code,kept", CASES, ids=IDS)
def test_states_without_an_answer_are_nan_by_default(pair, a, b, code, kept):
    rec, codes = r717.state(pair, a, b)
    raw, raw_codes = r717.state(pair, a, b, errors="code")
    assert codes == raw_codes == code
    values = np.array(rec.tolist())
    if kept:
        assert np.isfinite(values).all()
        assert rec.tobytes() == raw.tobytes()
        r717.state(pair, a, b, errors="raise")
    else:
        assert np.isnan(values).all()
        with pytest.raises(r717.R717Error, match=f"{code} {r717.error_message(code)}"):
            r717.state(pair, a, b, errors="raise")
    assert not np.isin(values, r717.MARKERS).any()
    # The derivatives and the phase follow the state.
    d, d_codes = r717.derivatives(pair, a, b)
    assert np.isnan(np.array(d.tolist())).all() != kept
    assert (r717.phase(pair, a, b)[0] == "") != kept


def test_the_code_mode_keeps_the_plain_interface_values():
    # The state from the README, no solution: the plain interface's marker.
    rec, codes = r717.state("Th", 300.0, [1.4e6, 1.6e6], errors="code")
    assert codes.tolist() == [501, 407]
    assert rec["p"][1] == 777777777.0
    assert np.isnan(r717.state("Th", 300.0, [1.4e6, 1.6e6])[0]["T"][1])
    # One bad state among many: only it is NaN, and PropsSI agrees.
    T = r717.PropsSI("T", "P", [1.4e6, 1e9], "H", 1.6e6)
    assert np.isfinite(T[0]) and np.isnan(T[1])


WRONG_KINDS = [
    True, np.bool_(False), np.array([True, False]), None, "1.4e6", b"1", 1 + 2j,
    datetime.datetime(2027, 1, 3), datetime.date(2027, 1, 3), datetime.timedelta(seconds=3),
    np.datetime64("2027-01-03"), np.array([1, 2], dtype="timedelta64[s]"),
    np.array([1.0, 2.0], dtype=object), np.zeros(2, dtype=[("p", float), ("x", float)]),
    [1.4e6, None], [True, 2.0], ["1e5"], np.array(["1e5"]),
]

CALLS = [
    ("state a", lambda v: r717.state("ph", v, 1.6e6)),
    ("state b", lambda v: r717.state("ph", 1.4e6, v)),
    ("saturation", lambda v: r717.saturation(T=v)),
    ("props", lambda v: r717.props("T", 1.4e6, v)),
    ("derivatives", lambda v: r717.derivatives("px", v, 0.5)),
    ("PropsSI", lambda v: r717.PropsSI("T", "P", v, "Q", 0.5)),
]


@pytest.mark.parametrize("call", CALLS, ids=[c[0] for c in CALLS])
def test_inputs_of_a_wrong_kind_raise_type_error(call):
    name, evaluate = call
    for value in WRONG_KINDS:
        if name == "saturation" and value is None:
            continue  # T=None is no temperature given: a ValueError
        with pytest.raises(TypeError):
            evaluate(value)
    # Numbers of any width and lists of them are inputs.
    for value in (1, np.float32(0.5), np.int64(1), [0, 1], np.array([0.25], dtype=np.float16)):
        evaluate(value)


def test_options_of_a_wrong_value_raise_value_error():
    for kwargs in ({"errors": "ignore"}, {"reference": "iir"}, {"reference": None}):
        with pytest.raises(ValueError):
            r717.state("px", 1e6, 0.5, **kwargs)
    with pytest.raises(TypeError):
        r717.state(7, 1e6, 0.5)


SAT_CASES = [
    # (given, value, code)
    ("p", 3e4, -302),
    ("p", 47520.0, 0),
    ("p", 1.4e6, 0),
    ("p", r717.constants.pseudo_critical_pressure, 0),
    ("p", 1.0266e7, 302),
    ("p", 1.09e7, 302),
    ("p", 1e9, 302),
    ("T", 100.0, -305),
    ("T", 195.0, -305),
    ("T", 210.0, -302),
    ("T", 225.0, -302),
    ("T", 226.0, 0),
    ("T", 300.0, 0),
    ("T", 399.78, 0),
    ("T", 400.5, 304),
    ("T", 401.0, 304),
    ("T", 405.0, 304),
    ("T", 500.0, 304),
    ("T", np.nan, 407),
    ("p", np.nan, 407),
]


@pytest.mark.parametrize("given,value,code", SAT_CASES, ids=[f"{c[0]}={c[1]}" for c in SAT_CASES])
def test_saturation_range_codes(given, value, code):
    rec, codes = r717.saturation(**{given: value})
    assert codes == code
    values = np.array(rec.tolist())
    if code == 0:
        assert np.isfinite(values).all() and (values[[0, 1]] > 0).all()
        return
    assert np.isnan(values).all()
    with pytest.raises(r717.R717Error, match=str(code)):
        r717.saturation(**{given: value}, errors="raise")
    assert r717.saturation(**{given: value}, errors="code")[1] == code


def test_saturation_codes_of_an_array_keep_their_order():
    T = np.array([[100.0, 300.0], [450.0, 240.0]])
    rec, codes = r717.saturation(T=T)
    assert codes.tolist() == [[-305, 0], [304, 0]]
    assert np.isnan(rec["hsl"][codes != 0]).all() and np.isfinite(rec["hsl"][codes == 0]).all()


# ---- reference states ---------------------------------------------------------

def test_reference_states_put_their_zero_where_they_say():
    iir, codes = r717.state("Tx", 273.15, 0, reference="IIR")
    assert codes == 0
    assert iir["h"] == pytest.approx(200e3, abs=1e-9)
    assert iir["s"] == pytest.approx(1e3, abs=1e-11)
    nbp, _ = r717.state("px", 101325.0, 0, reference="NBP")
    assert nbp["h"] == pytest.approx(0.0, abs=1e-9) and nbp["s"] == pytest.approx(0.0, abs=1e-12)
    assert nbp["T"] == pytest.approx(239.82, abs=0.02)  # the normal boiling point
    # ASHRAE, the tables' own: saturated liquid at -40 C.
    ashrae, _ = r717.state("Tx", 233.15, 0)
    assert abs(ashrae["h"]) < 50.0 and abs(ashrae["s"]) < 0.2
    sat, _ = r717.saturation(T=273.15, reference="IIR")
    assert sat["hsl"] == pytest.approx(200e3, abs=0.5) and sat["ssl"] == pytest.approx(1e3, abs=2e-3)
    assert r717.PropsSI("H", "T", 273.15, "Q", 0, reference="IIR") == pytest.approx(200e3, abs=1e-9)


# States of each phase, by (p, x).
STATE_P = np.array([2e5, 1.4e6, 1.4e6, 8e6, 4e5])
STATE_X = np.array([-0.2, 0.35, 1.2, 1.6, 0.9])


@pytest.mark.parametrize("reference", ["IIR", "NBP"])
@pytest.mark.parametrize("pair", [p for p in r717.PAIRS if p != "px" and
                                  {"h", "s"} & set(r717._split_pair(p))])
def test_round_trips_with_shifted_inputs_equal_the_default_ones(pair, reference):
    base, _ = r717.state("px", STATE_P, STATE_X)
    shifted, _ = r717.state("px", STATE_P, STATE_X, reference=reference)
    dh, ds = shifted["h"][0] - base["h"][0], shifted["s"][0] - base["s"][0]
    assert np.allclose(shifted["h"] - base["h"], dh, rtol=0, atol=1e-6)
    assert shifted["T"].tobytes() == base["T"].tobytes()
    first, second = r717._split_pair(pair)
    default, default_codes = r717.state(pair, base[first] if first != "dTsh" else
                                        base["T"] - base["Ts"], base[second] if second != "dTsh"
                                        else base["T"] - base["Ts"])
    inputs = [shifted[n] if n != "dTsh" else base["T"] - base["Ts"] for n in (first, second)]
    got, codes = r717.state(pair, *inputs, reference=reference)
    assert codes.tolist() == default_codes.tolist()
    for name in ("p", "x", "T", "v", "Cp"):
        assert got[name] == pytest.approx(default[name], rel=1e-7, nan_ok=True), name
    assert got["h"] - dh == pytest.approx(default["h"], rel=1e-7, abs=1e-3, nan_ok=True)
    assert got["s"] - ds == pytest.approx(default["s"], rel=1e-7, abs=1e-6, nan_ok=True)


# ---- derivatives against the plain C functions -------------------------------

C_GEN = ("T", "Ts", "h", "rho", "s", "Cp", "mu", "lambda", "CpCv", "n_is", "c", "dTglide")


def c_derivative_record(lib, function, p, x):
    places = [D(0.0) for _ in C_GEN]
    err = ctypes.c_int(0)
    getattr(lib, function)(ctypes.byref(D(p)), ctypes.byref(D(x)),
                           *[ctypes.byref(v) for v in places], ctypes.byref(err))
    return dict(zip(C_GEN, (v.value for v in places)))


def c_value(lib, function, a, b):
    f = getattr(lib, function)
    f.restype = ctypes.c_double
    return f(ctypes.byref(D(a)), ctypes.byref(D(b)))


def same_bits(x, y):
    return np.float64(x).tobytes() == np.float64(y).tobytes() or np.isnan(x) and np.isnan(y)


@pytest.mark.parametrize("bicubic", [False, True], ids=["bilinear", "bicubic"])
@pytest.mark.parametrize("pair", ["px", "ph", "Ts"])
def test_derivatives_equal_the_c_single_calls(single, pair, bicubic):
    base, _ = r717.state("px", STATE_P, STATE_X)
    first, second = ("p", "x") if pair == "px" else r717._split_pair(pair)
    d, codes = r717.derivatives(pair, base[first], base[second], bicubic=bicubic)
    rec, _ = r717.state(pair, base[first], base[second], bicubic=bicubic)
    single.switch.value = not bicubic
    try:
        for i in np.nonzero(np.isin(codes, r717.ACCEPTED_CODES))[0]:
            p, x, h = rec["p"][i], rec["x"][i], rec["h"][i]
            for along, function in (("p", "computeGenDpValues_px"), ("x", "computeGenDxValues_px")):
                want = c_derivative_record(single.lib, function, p, x)
                for q in C_GEN:
                    assert same_bits(d[f"d{q}d{along}"][i], want[q]), (i, along, q)
            for field, function in (("drhodp_h", "drhodp_ph"), ("drhodh_p", "drhodh_ph"),
                                    ("dxdp_h", "dxdp_ph"), ("dxdh_p", "dxdh_ph")):
                assert same_bits(d[field][i], c_value(single.lib, function, p, h)), (i, field)
    finally:
        single.switch.value = True
    assert np.isin(codes, r717.ACCEPTED_CODES).sum() >= 4


def test_derivatives_do_not_depend_on_the_reference():
    h = np.array([4e5, 1.6e6])
    d, _ = r717.derivatives("ph", 1.4e6, h)
    shift = r717.state("px", 1e6, 0.5, reference="IIR")[0]["h"] - r717.state("px", 1e6, 0.5)[0]["h"]
    d_iir, _ = r717.derivatives("ph", 1.4e6, h + shift, reference="IIR")
    for name in r717.DERIVATIVE_FIELDS:
        assert d_iir[name] == pytest.approx(d[name], rel=1e-6), name
    # And they are slopes: dh/dx at constant p is the latent heat in the dome.
    sat, _ = r717.saturation(p=1.4e6)
    assert d["dhdx"][0] == pytest.approx(sat["hsv"] - sat["hsl"], rel=1e-3)


# ---- constants and phases ----------------------------------------------------

@pytest.mark.parametrize("field,function", [
    ("critical_pressure", "pc"), ("critical_temperature", "Tc"), ("molar_mass", "MolarMass"),
    ("p_min", "pbegin"), ("p_max", "pend"), ("x_min", "qbegin"), ("x_max", "qend"),
    ("T_min", "Tlow"), ("T_max", "Thigh"), ("pseudo_critical_pressure", "pcPseudo"),
    ("h_liquid_pseudo", "pchlPseudo"), ("h_vapour_pseudo", "pchvPseudo"),
])
def test_constants_are_the_c_interface_constants(single, field, function):
    f = getattr(single.lib, function)
    f.restype = ctypes.c_double
    assert getattr(r717.constants, field) == f()


def test_constants_of_the_saturation_range_and_the_fluid():
    c = r717.constants
    assert c.triple_point_temperature < c.saturation_T_min < c.saturation_T_max < \
        c.critical_temperature
    assert r717.props("Ts", c.saturation_p_max, 0)[0] == c.saturation_T_max
    assert r717.props("Ts", c.saturation_p_min, 0)[0] == c.saturation_T_min
    with pytest.raises(Exception):
        c.molar_mass = 1.0  # frozen


PHASE_CASES = [
    # (p, x, phase)
    (1.4e6, -0.2, "liquid"),
    (1.4e6, 0.0, "saturated liquid"),
    (1.4e6, 0.5, "two-phase"),
    (1.4e6, 1.0, "saturated vapour"),
    (1.4e6, 1.2, "vapour"),
    (1.05e7, 0.5, "near-critical"),
    (1.05e7, -0.5, "liquid"),
    (1.05e7, 2.0, "supercritical gas"),
    (1e9, 0.5, ""),
]


def test_phase_names():
    p, x, want = zip(*PHASE_CASES)
    names, codes = r717.phase("px", list(p), list(x))
    assert names.tolist() == list(want)
    assert set(want) <= set(r717.PHASES)
    rec, _ = r717.state("px", list(p), list(x))
    assert r717.phase_of(rec).tolist() == list(want)


# ---- pipe records against the plain C functions ------------------------------

PIPE_GEN = ("T", "Ts", "rho", "Cp", "mu", "lambda")
PIPE_SAT = ("rhosl", "rhosv", "hsl", "hsv", "Cpsl", "Cpsv", "musl", "musv", "lambdasl",
            "lambdasv", "sigma")
# (record, python options, C function, fields, C takes a step)
PIPE_CASES = [
    ("general", {}, "computeGenValuesPipev2_px", PIPE_GEN, False),
    ("general", {"along": "p"}, "computeDpGenValuesPipev2_px", PIPE_GEN, False),
    ("general", {"along": "x"}, "computeDxGenValuesPipev2_px", PIPE_GEN, False),
    ("general", {"dp": 2e4, "dx": -0.01}, "ComputeDFGenValuesPipev2_px", PIPE_GEN, True),
    ("saturation", {}, "computeSatValuesPipe_px", PIPE_SAT, False),
    ("saturation", {"along": "x"}, "computeDxSatValuesPipe_px", PIPE_SAT, False),
    ("saturation", {"dp": 2e4, "dx": -0.01}, "ComputeDFSatValuesPipe_px", PIPE_SAT, True),
]


@pytest.mark.parametrize("record,options,function,fields,step", PIPE_CASES,
                         ids=[c[2] for c in PIPE_CASES])
def test_pipe_records_equal_the_c_single_calls(single, record, options, function, fields, step):
    p = np.append(STATE_P, 1e9)
    x = np.append(STATE_X, 0.5)
    got, codes = r717.pipe(record, p, x, **options)
    assert codes[-1] == 302 and np.isnan(np.array(got[-1].tolist())).all()
    for i in range(STATE_P.size):
        places = [D(0.0) for _ in fields]
        args = [ctypes.byref(D(p[i])), ctypes.byref(D(x[i]))]
        if step:
            args += [ctypes.byref(D(options["dp"])), ctypes.byref(D(options["dx"]))]
        getattr(single.lib, function)(*args, *[ctypes.byref(v) for v in places],
                                      ctypes.byref(ctypes.c_int(0)))
        for name, value in zip(fields, places):
            assert same_bits(got[name][i], value.value), (i, name)
    with pytest.raises(ValueError):
        r717.pipe("ph", p, x, along="p")
