"""Shared pieces of the r717 package tests: the library's plain C functions
through ctypes (the single calls the batch must equal), the pairs' inputs
and a table of states."""

import ctypes
import os

import numpy as np
import pytest

import r717

D = ctypes.c_double
P = ctypes.POINTER


def _library():
    path = os.environ.get("R717_LIBRARY")
    if not path:
        pytest.skip("R717_LIBRARY (the built libr717) not set")
    lib = ctypes.CDLL(path)
    lib.InitialDll()
    return lib


# The inputs of each pair in order, by the pair's name ("Th": T, h).
inputs_of = r717._split_pair


# Places of the general list of the plain functions, in argument order.
GEN_PLACES = ("p", "x", "T", "Ts", "h", "vol", "s", "Cp", "mu", "lambda", "CpCv", "n_is", "c",
              "dTglide")
SAT_OUT = ("rhosl", "rhosv", "hsl", "hsv", "ssl", "ssv", "Cpsl", "Cpsv", "musl", "musv",
           "lambdasl", "lambdasv", "sigma", "csl", "csv")


class Single:
    """Single calls of the plain C functions, one state at a time."""

    def __init__(self, lib):
        self.lib = lib
        self.switch = ctypes.c_bool.in_dll(lib, "Use_bilinear")

    def gen(self, pair, a, b, bicubic):
        """The general record as a dict (the volume place as the list has it)."""
        self.switch.value = not bicubic
        places = {k: D(0.0) for k in GEN_PLACES}
        err = ctypes.c_int(0)
        if pair == "px":
            places["p"].value, places["x"].value = a, b
            args = [ctypes.byref(places[k]) for k in GEN_PLACES]
            self.lib.computeGenValues_px(*args, ctypes.byref(err))
            volume = "rho"
        else:
            first, second = inputs_of(pair)
            volume = "v" if "v" in (first, second) else "rho"
            dTsh = D(0.0)
            for name, value in ((first, a), (second, b)):
                target = dTsh if name == "dTsh" else places["vol" if name == "v" else name]
                target.value = value
            args = [ctypes.byref(places[k]) for k in GEN_PLACES]
            if "dTsh" in (first, second):
                args.append(ctypes.byref(dTsh))
            getattr(self.lib, "computeGenValues_" + pair)(*args, ctypes.byref(err))
        out = {k: places[k].value for k in GEN_PLACES}
        out[volume] = out.pop("vol")
        return out, err.value

    def sat(self, pair, a, b, bicubic):
        self.switch.value = not bicubic
        places = [D(0.0) for _ in SAT_OUT]
        err = ctypes.c_int(0)
        getattr(self.lib, "computeSatValues_" + pair)(
            ctypes.byref(D(a)), ctypes.byref(D(b)), *[ctypes.byref(x) for x in places],
            ctypes.byref(err))
        return dict(zip(SAT_OUT, (x.value for x in places))), err.value


@pytest.fixture(scope="session")
def single():
    s = Single(_library())
    yield s
    s.switch.value = True


# States of (p, x): subcooled, two-phase, superheated, near the critical
# point and at the range limits.
STATES = [(2.0e5, -0.4), (1.4e6, 0.35), (1.4e6, 1.2), (8.0e6, 1.6), (1.0e7, 0.5),
          (4.8e4, 2.0), (1.1e7, -1.5)]
TYPICAL = (1.4e6, 0.35)
HOSTILE = [np.nan, np.inf, -np.inf, 1e300, -1e300, 0.0, -0.0, 5e-324, -10.0, 1e12]


def quantities(p, x):
    """Every input quantity of the states (p, x), as arrays."""
    rec, _ = r717.state("px", p, x, errors="code")
    return {"p": rec["p"], "x": rec["x"], "T": rec["T"], "Ts": rec["Ts"],
            "dTsh": rec["T"] - rec["Ts"], "h": rec["h"], "s": rec["s"], "v": rec["v"]}


def pair_inputs(pair):
    """Input arrays of a pair: valid states, then hostile values in either
    place and in both."""
    first, second = ("p", "x") if pair == "px" else inputs_of(pair)
    q = quantities(*map(np.array, zip(*STATES)))
    t = quantities(*TYPICAL)
    a, b = list(q[first]), list(q[second])
    for h in HOSTILE:
        a += [h, float(t[first]), h]
        b += [float(t[second]), h, h]
    return np.array(a), np.array(b)
