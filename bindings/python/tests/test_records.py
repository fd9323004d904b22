"""The package against the library's single calls: every pair, both modes,
bit for bit; broadcasting; the errors option; threads."""

import threading

import numpy as np
import pytest

import r717
from conftest import SAT_OUT, pair_inputs

MODES = [False, True]  # bicubic


def same_bits(x, y):
    return np.asarray(x, dtype=float).tobytes() == np.asarray(y, dtype=float).tobytes()


@pytest.mark.parametrize("bicubic", MODES, ids=["bilinear", "bicubic"])
@pytest.mark.parametrize("pair", r717.PAIRS)
def test_general_records_equal_the_single_calls(single, pair, bicubic):
    a, b = pair_inputs(pair)
    rec, codes = r717.state(pair, a, b, bicubic=bicubic, errors="code")
    for i in range(a.size):
        want, code = single.gen(pair, a[i], b[i], bicubic)
        assert codes[i] == code, (pair, a[i], b[i])
        for name, value in want.items():
            got = 1.0 / rec["v"][i] if name == "rho" else rec[name][i]
            assert same_bits(got, value), (pair, a[i], b[i], name, got, value)


@pytest.mark.parametrize("bicubic", MODES, ids=["bilinear", "bicubic"])
@pytest.mark.parametrize("pair", r717.PAIRS)
def test_saturation_records_equal_the_single_calls(single, pair, bicubic):
    a, b = pair_inputs(pair)
    rec, codes = r717._evaluate("sat", pair, a, b, bicubic, "code", "ASHRAE", "tr1993")
    for i in range(a.size):
        want, code = single.sat(pair, a[i], b[i], bicubic)
        assert codes[i] == code, (pair, a[i], b[i])
        for name in SAT_OUT:
            got = 1.0 / rec["v" + name[3:]][i] if name.startswith("rho") else rec[name][i]
            assert same_bits(got, want[name]), (pair, a[i], b[i], name)


def test_inputs_broadcast_and_scalars_give_zero_dimensional_results():
    p = np.array([2e5, 1.4e6, 5e6])
    x = np.array([[-0.2], [0.5], [1.3], [2.0]])
    rec, codes = r717.state("px", p, x)
    assert rec.shape == codes.shape == (4, 3)
    assert codes.dtype == np.int32
    for i in range(4):
        for j in range(3):
            one, code = r717.state("px", p[j], x[i, 0])
            assert one.shape == () and code.shape == ()
            assert same_bits(rec["T"][i, j], one["T"]) and codes[i, j] == code
    # Lists, integers and non-contiguous views are inputs like any other.
    rec_list, _ = r717.state("px", [2e5, 1400000], 0.5)
    assert same_bits(rec_list["T"], rec["T"][1, :2])
    rec_view, _ = r717.state("px", p[::2], x[1, 0])
    assert same_bits(rec_view["h"], rec["h"][1, ::2])


def test_hostile_inputs_give_the_single_call_codes(single):
    values = [np.nan, np.inf, -np.inf, 1e300, -1.0, 0.0]
    for pair in ("px", "ph", "Th", "hs", "Tv"):
        a, b = np.meshgrid(values, values)
        _, codes = r717.state(pair, a, b)
        for i, j in np.ndindex(a.shape):
            assert codes[i, j] == single.gen(pair, a[i, j], b[i, j], False)[1], pair


ERROR_CASES = [
    # (pair, a, b, code wanted)
    ("px", 1.4e6, 0.5, 501),
    ("px", 1.4e6, 1.2, 0),
    ("px", 1e9, 1.2, 302),
    ("px", np.nan, 0.5, None),  # some range code
]


def test_errors_option():
    a = np.array([c[1] for c in ERROR_CASES])
    b = np.array([c[2] for c in ERROR_CASES])
    rec, codes = r717.state("px", a, b, errors="code")
    for (pair, _, _, want), code in zip(ERROR_CASES, codes):
        if want is not None:
            assert code == want
    bad = ~np.isin(codes, r717.ACCEPTED_CODES)
    assert bad.tolist() == [False, False, True, True]
    # NaN is the default.
    assert r717.state("px", a, b)[0].tobytes() == r717.state("px", a, b, errors="nan")[0].tobytes()
    nan_rec, nan_codes = r717.state("px", a, b, errors="nan")
    assert np.array_equal(nan_codes, codes)
    for name in r717.GEN_FIELDS:
        assert np.isnan(nan_rec[name][bad]).all()
        assert same_bits(nan_rec[name][~bad], rec[name][~bad])
    with pytest.raises(r717.R717Error) as raised:
        r717.state("px", a, b, errors="raise")
    assert np.array_equal(raised.value.codes, codes)
    assert "302 pressure out of range" in str(raised.value)
    r717.state("px", a[:2], b[:2], errors="raise")  # 0 and 501 never raise
    with pytest.raises(ValueError):
        r717.state("px", a, b, errors="ignore")
    with pytest.raises(ValueError):
        r717.state("xp", a, b)


def test_threads_in_different_modes_get_the_single_threaded_results(single):
    inputs = {pair: pair_inputs(pair) for pair in r717.PAIRS}
    expected = {(pair, m): r717.state(pair, *inputs[pair], bicubic=m)
                for pair in r717.PAIRS for m in MODES}
    failures = []

    def work(bicubic):
        for _ in range(3):
            for pair in r717.PAIRS:
                rec, codes = r717.state(pair, *inputs[pair], bicubic=bicubic)
                want_rec, want_codes = expected[(pair, bicubic)]
                if rec.tobytes() != want_rec.tobytes() or not np.array_equal(codes, want_codes):
                    failures.append((pair, bicubic))

    # Meanwhile the switch flips, which no batch call reads.
    done = threading.Event()

    def flip():
        while not done.is_set():
            single.switch.value = not single.switch.value
        single.switch.value = True

    flipper = threading.Thread(target=flip)
    threads = [threading.Thread(target=work, args=(i % 2 == 1,)) for i in range(8)]
    flipper.start()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    done.set()
    flipper.join()
    assert failures == []
