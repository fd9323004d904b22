"""A simple ammonia refrigeration cycle on a log p-h diagram.

Evaporation at -10 degC with 5 K superheat, condensation at 35 degC to
saturated liquid, compression with an isentropic efficiency of 0.75 and
isenthalpic expansion. Prints the states and the coefficient of performance
and writes the diagram as a PNG:

    PYTHONPATH=build/bindings/python python3 examples/ammonia_cycle.py [out.png] [--ts ts.png]
"""

import argparse

import numpy as np

import r717
import r717.plot

T_EVAPORATION = 263.15  # K
SUPERHEAT = 5.0  # K
T_CONDENSATION = 308.15  # K
ISENTROPIC_EFFICIENCY = 0.75
POINTS_PER_STEP = 30


def one(pair, a, b):
    """The state of one pair of inputs, or an error if there is none."""
    return r717.state(pair, a, b, errors="raise")[0][()]


def cycle():
    """The four corner states and the path through them."""
    suction = one("TsdTsh", T_EVAPORATION, SUPERHEAT)
    p_low = suction["p"]
    p_high = one("Tx", T_CONDENSATION, 0.0)["p"]
    h_isentropic = one("ps", p_high, suction["s"])["h"]
    h_discharge = suction["h"] + (h_isentropic - suction["h"]) / ISENTROPIC_EFFICIENCY
    discharge = one("ph", p_high, h_discharge)
    liquid = one("px", p_high, 0.0)
    inlet = one("ph", p_low, liquid["h"])

    steps = np.linspace(0.0, 1.0, POINTS_PER_STEP)
    # Compression: entropy rises linearly with log p from suction to discharge.
    compression = r717.state("ps", p_low * (p_high / p_low) ** steps,
                             suction["s"] + steps * (discharge["s"] - suction["s"]),
                             errors="raise")[0]
    condensation = r717.state("ph", p_high, discharge["h"] + steps * (liquid["h"] - discharge["h"]),
                              errors="raise")[0]
    expansion = r717.state("ph", p_high * (p_low / p_high) ** steps, liquid["h"],
                           errors="raise")[0]
    evaporation = r717.state("ph", p_low, inlet["h"] + steps * (suction["h"] - inlet["h"]),
                             errors="raise")[0]
    corners = {"1 suction": suction, "2 discharge": discharge, "3 liquid": liquid,
               "4 evaporator inlet": inlet}
    return corners, np.concatenate([compression, condensation, expansion, evaporation])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", nargs="?", default="ammonia_cycle_ph.png")
    parser.add_argument("--ts", help="also write the T-s diagram to this file")
    args = parser.parse_args()

    corners, path = cycle()
    for name, s in corners.items():
        print(f"{name:18} p = {s['p'] / 1e5:7.3f} bar  T = {s['T']:7.2f} K  "
              f"h = {s['h'] / 1e3:8.2f} kJ/kg  s = {s['s'] / 1e3:6.4f} kJ/(kg K)")
    h1, h2 = corners["1 suction"]["h"], corners["2 discharge"]["h"]
    h4 = corners["4 evaporator inlet"]["h"]
    print(f"COP = {(h1 - h4) / (h2 - h1):.3f}")

    ax = r717.plot.ph_diagram(path=path, units="engineering")
    ax.set_title("Ammonia cycle: -10 °C / 35 °C, 5 K superheat, η_is = 0.75")
    ax.figure.savefig(args.output, dpi=110)
    print(f"wrote {args.output}")
    if args.ts:
        ax = r717.plot.ts_diagram(path=path, units="engineering")
        ax.figure.savefig(args.ts, dpi=110)
        print(f"wrote {args.ts}")


if __name__ == "__main__":
    main()
