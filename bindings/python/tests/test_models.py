"""The model= choice of table set: every surface on the chosen set's tables,
bit for bit as the library's C batches of that set give them; unknown names
refused."""

import ctypes

import numpy as np
import pytest

import r717

P = ctypes.POINTER
GEN_RECORD = np.dtype([(name, float) for name in r717.GEN_FIELDS])
SATURATION_RECORD = np.dtype([(name, float) for name in r717.SATURATION_FIELDS])
MODES = (False, True)

# States of a few pairs over the regions (liquid, two-phase, vapour, above
# PSEUDO, out of range).
STATES = {
    "px": ([2e5, 1.4e6, 6e6, 1.1e7, 1e9], [-0.5, 0.3, 1.4, 0.5, 1.0]),
    "ph": ([2e5, 1.4e6, 6e6, 1.1e7, 5e4], [1.0e5, 8e5, 1.7e6, 1.2e6, 1.5e6]),
    "pT": ([2e5, 1.4e6, 6e6, 1.1e7, 5e4], [240.0, 300.0, 450.0, 410.0, 250.0]),
    "Ts": ([250.0, 300.0, 380.0, 420.0, 600.0], [1000.0, 5000.0, 6000.0, 5500.0, 9000.0]),
}


@pytest.fixture(scope="module")
def lib(request):
    import os
    path = os.environ.get("R717_LIBRARY")
    if not path:
        pytest.skip("R717_LIBRARY (the built libr717) not set")
    return ctypes.CDLL(path)


def c_gen_values_in(lib, model, pair, a, b, bicubic):
    a, b = np.ascontiguousarray(a, float), np.ascontiguousarray(b, float)
    records = np.zeros(a.size, dtype=GEN_RECORD)
    codes = np.zeros(a.size, dtype=np.int32)
    fn = lib.r717_gen_values_in
    fn.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_size_t, P(ctypes.c_double),
                   P(ctypes.c_double), ctypes.c_void_p, P(ctypes.c_int), ctypes.c_int]
    assert fn(lib.r717_table_set_named(model.encode()), r717.PAIRS.index(pair), a.size,
              a.ctypes.data_as(P(ctypes.c_double)), b.ctypes.data_as(P(ctypes.c_double)),
              records.ctypes.data, codes.ctypes.data_as(P(ctypes.c_int)), int(bicubic)) == 0
    return records, codes


def c_saturation_at_T_in(lib, model, T, bicubic):
    T = np.ascontiguousarray(T, float)
    records = np.zeros(T.size, dtype=SATURATION_RECORD)
    codes = np.zeros(T.size, dtype=np.int32)
    fn = lib.r717_saturation_at_T_in
    fn.argtypes = [ctypes.c_int, ctypes.c_size_t, P(ctypes.c_double), ctypes.c_void_p,
                   P(ctypes.c_int), ctypes.c_int]
    assert fn(lib.r717_table_set_named(model.encode()), T.size,
              T.ctypes.data_as(P(ctypes.c_double)), records.ctypes.data,
              codes.ctypes.data_as(P(ctypes.c_int)), int(bicubic)) == 0
    return records, codes


@pytest.mark.parametrize("model", r717.MODELS)
@pytest.mark.parametrize("bicubic", MODES)
@pytest.mark.parametrize("pair", sorted(STATES))
def test_state_is_the_sets_c_batch_bit_for_bit(lib, model, bicubic, pair):
    a, b = STATES[pair]
    rec, codes = r717.state(pair, a, b, bicubic=bicubic, errors="code", model=model)
    c_rec, c_codes = c_gen_values_in(lib, model, pair, a, b, bicubic)
    assert rec.tobytes() == c_rec.tobytes()
    assert codes.tolist() == c_codes.tolist()
    # props and PropsSI read the same records.
    if pair == "px":
        T, _ = r717.props("T", a, b, bicubic=bicubic, errors="code", model=model)
        assert T.tobytes() == c_rec["T"].tobytes()
    if pair == "ph":
        T = r717.PropsSI("T", "P", a, "H", b, bicubic=bicubic, model=model)
        kept = np.isin(c_codes, (0, 501)) & ~np.isin(c_rec["p"], r717.MARKERS)
        assert T[kept].tobytes() == c_rec["T"][kept].tobytes()


@pytest.mark.parametrize("model", r717.MODELS)
@pytest.mark.parametrize("bicubic", MODES)
def test_saturation_is_the_sets_c_batch(lib, model, bicubic):
    T = [150.0, 230.0, 300.0, 395.0, 410.0]
    rec, codes = r717.saturation(T=T, bicubic=bicubic, errors="code", model=model)
    c_rec, c_codes = c_saturation_at_T_in(lib, model, T, bicubic)
    assert rec.tobytes() == c_rec.tobytes()
    assert codes.tolist() == c_codes.tolist() == [-305, 0, 0, 0, 304]


def test_the_sets_differ_and_the_default_is_tr1993():
    a, b = STATES["ph"]
    default, _ = r717.state("ph", a, b)
    tr, _ = r717.state("ph", a, b, model="tr1993")
    gao, _ = r717.state("ph", a, b, model="gao2023")
    assert default.tobytes() == tr.tobytes()
    assert not np.array_equal(tr["T"][:4], gao["T"][:4])
    assert r717.constants is r717.constants_of("tr1993")
    tr_c, gao_c = r717.constants_of("tr1993"), r717.constants_of("gao2023")
    assert tr_c.critical_density == 225.0
    assert gao_c.critical_density == pytest.approx(233.25, abs=0.01)
    assert tr_c.critical_temperature != gao_c.critical_temperature
    # One grid, each set's own saturation temperatures on it.
    assert gao_c.pseudo_critical_pressure == tr_c.pseudo_critical_pressure
    assert gao_c.saturation_T_max != tr_c.saturation_T_max
    # The saturation line of each set ends at its own PSEUDO.
    top, codes = r717.saturation(p=gao_c.pseudo_critical_pressure, model="gao2023")
    assert codes[()] == 0 and top["T"][()] == pytest.approx(gao_c.saturation_T_max)


@pytest.mark.parametrize("model", r717.MODELS)
@pytest.mark.parametrize("reference,given,h,s", [
    ("IIR", ("Tx", 273.15), 200.0e3, 1.0e3),
    ("NBP", ("px", 101325.0), 0.0, 0.0),
])
def test_reference_states_hold_on_each_set(model, reference, given, h, s):
    rec, _ = r717.state(given[0], given[1], 0.0, reference=reference, model=model)
    assert rec["h"][()] == pytest.approx(h, abs=1e-6)
    assert rec["s"][()] == pytest.approx(s, abs=1e-9)
    # A shifted input gives the state of the default reference.
    back, _ = r717.state("ph", 1.4e6, rec["h"][()] + 1e5, reference=reference, model=model)
    plain, _ = r717.state("ph", 1.4e6, r717.state(given[0], given[1], 0.0, model=model)[0]["h"]
                          + 1e5, model=model)
    assert back["T"][()] == pytest.approx(plain["T"][()], abs=1e-9)


@pytest.mark.parametrize("model", r717.MODELS)
def test_derivatives_pipe_and_phase_follow_the_set(lib, model):
    p, x = np.array([1.4e6, 1.4e6]), np.array([0.3, 1.1])
    d, codes = r717.derivatives("px", p, x, errors="code", model=model)
    dp, _ = r717._core.px_records(1, p, x, False, r717._set_of(model))
    assert d["dTdp"].tobytes() == dp["T"].tobytes()
    pipe, _ = r717.pipe("ph", p, x, model=model)
    ref, _ = r717._core.pipe_ph_records(p, x, False, r717._set_of(model))
    assert pipe.tobytes() == ref.tobytes()
    assert r717.phase("px", p, x, model=model)[0].tolist() == ["two-phase", "vapour"]


BAD_MODELS = ["TR1993", "gao", "", None, 1, "tillner-roth"]
CALLS = [
    lambda m: r717.state("px", 1e6, 0.5, model=m),
    lambda m: r717.saturation(T=300.0, model=m),
    lambda m: r717.props("T", 1e6, 0.5, model=m),
    lambda m: r717.PropsSI("T", "P", 1e6, "Q", 0.5, model=m),
    lambda m: r717.derivatives("px", 1e6, 0.5, model=m),
    lambda m: r717.phase("px", 1e6, 0.5, model=m),
    lambda m: r717.pipe("general", 1e6, 0.5, model=m),
    lambda m: r717.constants_of(m),
]


@pytest.mark.parametrize("model", BAD_MODELS)
@pytest.mark.parametrize("call", range(len(CALLS)))
def test_unknown_models_raise(model, call):
    with pytest.raises(ValueError, match="model"):
        CALLS[call](model)
