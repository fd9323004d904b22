"""PropsSI, props by name, saturation and unit conversions against the
records and the plain C functions they stand for."""

import ctypes

import numpy as np
import pytest

import r717

# A superheated and a two-phase state, by (p, x).
P_VAP, X_VAP = 1.0e6, 1.3
P_TWO, X_TWO = 4.0e5, 0.4


def record(p, x):
    return r717.state("px", p, x)[0]


VAP = record(P_VAP, X_VAP)
TWO = record(P_TWO, X_TWO)

# (output, name1, value1, name2, value2, expected): the inputs are the
# state's own values, so every pair must give that state back.
PROPSSI_CASES = [
    ("T", "P", VAP["p"], "H", VAP["h"], VAP["T"]),
    ("H", "P", VAP["p"], "T", VAP["T"], VAP["h"]),
    ("S", "T", VAP["T"], "P", VAP["p"], VAP["s"]),
    ("D", "P", VAP["p"], "S", VAP["s"], 1 / VAP["v"]),
    ("P", "T", VAP["T"], "S", VAP["s"], VAP["p"]),
    ("T", "H", VAP["h"], "S", VAP["s"], VAP["T"]),
    ("P", "D", 1 / VAP["v"], "T", VAP["T"], VAP["p"]),
    ("T", "P", VAP["p"], "D", 1 / VAP["v"], VAP["T"]),
    ("CPMASS", "P", VAP["p"], "H", VAP["h"], VAP["Cp"]),
    ("VISCOSITY", "P", VAP["p"], "H", VAP["h"], VAP["mu"]),
    ("L", "P", VAP["p"], "H", VAP["h"], VAP["lambda"]),
    ("A", "P", VAP["p"], "H", VAP["h"], VAP["c"]),
    ("U", "P", VAP["p"], "H", VAP["h"], VAP["h"] - VAP["p"] * VAP["v"]),
    ("CVMASS", "P", VAP["p"], "H", VAP["h"], VAP["Cp"] / VAP["CpCv"]),
    ("PRANDTL", "P", VAP["p"], "H", VAP["h"], VAP["Cp"] * VAP["mu"] / VAP["lambda"]),
    ("TSAT", "P", VAP["p"], "H", VAP["h"], VAP["Ts"]),
    ("Q", "P", TWO["p"], "H", TWO["h"], X_TWO),
    ("H", "P", TWO["p"], "Q", X_TWO, TWO["h"]),
    ("H", "Q", X_TWO, "P", TWO["p"], TWO["h"]),
    ("P", "T", TWO["T"], "Q", X_TWO, TWO["p"]),
    ("D", "P", TWO["p"], "Q", X_TWO, 1 / TWO["v"]),
    ("M", "P", VAP["p"], "H", VAP["h"], 0.01703026),
]


@pytest.mark.parametrize("case", PROPSSI_CASES, ids=lambda c: f"{c[0]}({c[1]},{c[3]})")
def test_propssi_gives_the_state_back(case):
    output, n1, v1, n2, v2, want = case
    assert r717.PropsSI(output, n1, v1, n2, v2) == pytest.approx(float(want), rel=2e-6)
    assert r717.PropsSI(output, n1, v1, n2, v2, "Ammonia") == r717.PropsSI(output, n1, v1, n2, v2)


def test_propssi_quality_only_inside_the_dome_and_errors():
    assert np.isnan(r717.PropsSI("Q", "P", VAP["p"], "H", VAP["h"]))
    assert np.isnan(r717.PropsSI("T", "P", 1e5, "Q", 1.5))
    values = r717.PropsSI("T", "P", [1e5, 1e9], "Q", 0.5)
    assert np.isfinite(values[0]) and np.isnan(values[1])
    with pytest.raises(r717.R717Error):
        r717.PropsSI("T", "P", [1e5, 1e9], "Q", 0.5, errors="raise")
    for bad in [("X", "P", 1e5, "Q", 0.5), ("T", "P", 1e5, "Z", 0.5), ("T", "P", 1e5, "P", 2e5)]:
        with pytest.raises(ValueError):
            r717.PropsSI(*bad)
    with pytest.raises(ValueError):
        r717.PropsSI("T", "P", 1e5, "Q", 0.5, "Water")


def test_props_by_name_are_the_record_fields(single):
    p = np.array([2e5, 1.4e6, 5e6])
    x = np.array([-0.2, 0.5, 1.4])
    rec, codes = r717.state("px", p, x)
    sat, _ = r717.saturation(p=p)
    for name in r717.GEN_FIELDS:
        assert np.array_equal(r717.props(name, p, x)[0], rec[name], equal_nan=True)
    for name in r717.SAT_FIELDS:
        assert np.array_equal(r717.props(name, p, x)[0], sat[name], equal_nan=True)
    assert np.array_equal(r717.props("rho", p, x)[0], 1 / rec["v"], equal_nan=True)
    assert np.array_equal(r717.props("Pr", p, x)[1], codes)
    # The plain C single-value functions agree to the rounding of the stored
    # floats (Pr_px interpolates the ratio, props forms it from the fields).
    lib = single.lib
    for name, c_name in [("nu", "nu_px"), ("Pr", "Pr_px"), ("dTsh", "dTsh_px")]:
        f = getattr(lib, c_name)
        f.restype = ctypes.c_double
        single.switch.value = True
        want = [f(ctypes.byref(ctypes.c_double(a)), ctypes.byref(ctypes.c_double(b)))
                for a, b in zip(p, x)]
        assert r717.props(name, p, x)[0] == pytest.approx(want, rel=1e-6, abs=1e-12)
    with pytest.raises(ValueError):
        r717.props("enthalpy", p, x)


def test_saturation_at_temperature_and_pressure_agree():
    T = np.array([240.0, 300.0, 380.0])
    at_T, codes = r717.saturation(T=T)
    p = r717.state("Tx", T, 0.0)[0]["p"]
    at_p, _ = r717.saturation(p=p)
    assert codes.tolist() == [0, 0, 0]
    for name in r717.SAT_FIELDS:
        assert at_T[name] == pytest.approx(at_p[name], rel=1e-6)
    with pytest.raises(ValueError):
        r717.saturation()
    with pytest.raises(ValueError):
        r717.saturation(p=1e5, T=300.0)


@pytest.mark.parametrize("name,args", [("K_to_C", (300.0,)), ("psi_to_kPa", (14.7,)),
                                       ("Mol_to_kg", (2.0, 17.03026))])
def test_unit_conversions_equal_the_c_functions(single, name, args):
    lib = single.lib
    lib.InitialDll2()
    f = getattr(lib, name)
    f.restype = ctypes.c_double
    want = f(*[ctypes.byref(ctypes.c_double(a)) for a in args])
    got = getattr(r717.units, name)(*args)
    assert got == want
    arrays = getattr(r717.units, name)(*[np.array([a, a]) for a in args])
    assert arrays.tolist() == [want, want]
