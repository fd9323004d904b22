"""Times 10^6 (p, h) states through numpy against the C++ loop of single
calls over the same states, in the same run (target: at most 1.5 x).

    PYTHONPATH=build/bindings/python python3 bench/python_batch_timing.py
"""

import time

import numpy as np

import r717

STATES = 10**6
REPEATS = 7
TARGET = 1.5
SEED = 717


def states():
    """Random states over 0.5 to 100 bar, subcooled to superheated."""
    rng = np.random.default_rng(SEED)
    p = np.exp(rng.uniform(np.log(5e4), np.log(1e7), STATES))
    x = rng.uniform(-0.3, 1.5, STATES)
    return p, r717.state("px", p, x)[0]["h"]


def best(call):
    times = []
    for _ in range(REPEATS):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return float(np.median(times))


def main():
    p, h = states()
    numpy_time = best(lambda: r717.state("ph", p, h))
    loop_time = best(lambda: r717._core.single_calls_ph(p, h))
    same = r717.state("ph", p, h)[0].tobytes() == r717._core.single_calls_ph(p, h).tobytes()
    ratio = numpy_time / loop_time
    print(f"{STATES} (p, h) states: numpy {numpy_time * 1e3:.1f} ms, "
          f"C++ loop {loop_time * 1e3:.1f} ms, ratio {ratio:.3f} "
          f"(<= {TARGET}: {'met' if ratio <= TARGET else 'MISSED'}); records equal: {same}")


if __name__ == "__main__":
    main()
