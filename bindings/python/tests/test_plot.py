"""The diagrams: drawn without a display, the dome closed at the critical
point, labels upright and clear of the lines, units on every line family in
either unit system, and the example script."""

import os
import re
import subprocess
import sys

import matplotlib
import numpy as np
import pytest

import r717
import r717.plot

matplotlib.use("Agg")

DIAGRAMS = {"ph": r717.plot.ph_diagram, "ts": r717.plot.ts_diagram}
# Quantity across and up, by diagram.
AXES = {"ph": ("h", "p"), "ts": ("s", "T")}
# Each line family's label: a number and its unit, by unit system.
FAMILY_UNITS = {
    "si": {"T": "K", "s": "J/(kg K)", "v": "m³/kg", "p": "Pa", "h": "J/kg"},
    "engineering": {"T": "°C", "s": "kJ/(kg K)", "v": "m³/kg", "p": "bar", "h": "kJ/kg"},
}
FAMILIES = {"ph": ("T", "s", "v"), "ts": ("p", "h", "v")}
# SI to the engineering units, written out here.
TO_ENGINEERING = {"p": lambda v: v / 1e5, "T": lambda v: v - 273.15, "h": lambda v: v / 1e3,
                  "s": lambda v: v / 1e3}
CYCLE = r717.state("ph", [3e5, 1.3e6, 1.3e6, 3e5], [1.45e6, 1.75e6, 3.5e5, 3.5e5])[0]


def draw(name, units, **levels):
    if name == "ts" and "isenthalps" not in levels:
        # The default isenthalps include h = 0, which runs along the liquid
        # line itself; these keep off it.
        scale = 1.0 if units == "si" else 1e-3
        levels["isenthalps"] = [5e5 * scale, 1e6 * scale, 1.5e6 * scale]
    ax = DIAGRAMS[name](path=CYCLE, units=units, **levels)
    ax.figure.canvas.draw()
    return ax


@pytest.fixture(scope="module")
def diagrams():
    return {(name, units): draw(name, units) for name in DIAGRAMS for units in FAMILY_UNITS}


def dome(ax):
    """The two branches of the dome: the black bold lines (not the marker of
    the critical point)."""
    return [line.get_xydata() for line in ax.lines
            if line.get_color() == "black" and line.get_linewidth() > 1
            and len(line.get_xydata()) > 1]


def label_frames(ax):
    """Each label's centre, direction and half sizes in display pixels."""
    renderer = ax.figure.canvas.get_renderer()
    frames = []
    for t in ax.texts:
        w, h, _ = renderer.get_text_width_height_descent(t.get_text(), t.get_fontproperties(),
                                                         ismath=False)
        angle = np.radians(t.get_rotation())
        frames.append((t.get_text(), ax.transData.transform(t.get_position()),
                       np.array([np.cos(angle), np.sin(angle)]), w / 2, h / 2))
    return frames


def covered(frame, points):
    _, at, u, half_width, half_height = frame
    rel = points - at
    return (np.abs(rel @ u) < half_width) & (np.abs(rel @ np.array([-u[1], u[0]])) < half_height)


def dense(points, spacing=1.0):
    points = points[np.all(np.isfinite(points), axis=1)]
    return r717.plot._resampled(points, spacing)


@pytest.mark.parametrize("name", DIAGRAMS)
def test_diagrams_draw_lines_on_a_new_figure(diagrams, name):
    ax = diagrams[(name, "si")]
    pixels = np.asarray(ax.figure.canvas.buffer_rgba())
    assert len(ax.lines) + len(ax.collections) > 10
    assert np.unique(pixels.reshape(-1, 4), axis=0).shape[0] > 20
    assert any(line.get_linewidth() > 2 for line in ax.lines)  # the path


@pytest.mark.parametrize("units", FAMILY_UNITS)
@pytest.mark.parametrize("name", DIAGRAMS)
def test_the_dome_closes_at_the_critical_point(diagrams, name, units):
    ax = diagrams[(name, units)]
    across, up = AXES[name]
    system = r717.plot.UNITS[units]
    critical = [r717.plot._to(system, k, r717.plot.CRITICAL[k]) for k in (across, up)]
    branches = dome(ax)
    assert len(branches) == 2
    for branch in branches:
        np.testing.assert_allclose(branch[-1], critical, rtol=1e-12)
        assert np.nanmax(branch[:, 1]) == pytest.approx(critical[1], rel=1e-12)
    # Up to the tables' end the branches are the saturated states themselves.
    end = r717.state("px", r717.plot.P_DOME_END, [0.0, 1.0])[0]
    for branch, state in zip(sorted(branches, key=lambda b: b[0, 0]), end):
        expected = [r717.plot._to(system, k, state[k]) for k in (across, up)]
        relative = (branch - expected) / np.abs(expected)
        assert np.min(np.hypot(*relative.T)) < 1e-9
    # The critical point lies above the tables' end, between the branches.
    assert critical[1] > r717.plot._to(system, up, end[up]).max()
    assert r717.plot._to(system, across, end[across][0]) < critical[0] < \
        r717.plot._to(system, across, end[across][1])


@pytest.mark.parametrize("units", FAMILY_UNITS)
@pytest.mark.parametrize("name", DIAGRAMS)
def test_labels_are_upright_and_clear_of_lines_and_labels(diagrams, name, units):
    ax = diagrams[(name, units)]
    frames = label_frames(ax)
    assert len(frames) > 20
    for text, _, u, _, _ in frames:
        # Never upside down: the text runs rightwards, or straight up.
        assert u[0] > -0.2, f"{text} at {np.degrees(np.arctan2(u[1], u[0])):.0f} degrees"
    bold = np.concatenate([dense(ax.transData.transform(line.get_xydata()))
                           for line in ax.lines if line.get_linewidth() > 1])
    for frame in frames:
        assert not covered(frame, bold).any(), f"{frame[0]} covers the dome or the path"
    for i, (text, at, u, hw, hh) in enumerate(frames):
        n = np.array([-u[1], u[0]])
        inside = np.array([at + a * hw * u + b * hh * n
                           for a in np.linspace(-1, 1, 11) for b in np.linspace(-1, 1, 5)])
        for j, other in enumerate(frames):
            assert j == i or not covered(other, inside).any(), f"{text} and {other[0]} overlap"


@pytest.mark.parametrize("units", FAMILY_UNITS)
@pytest.mark.parametrize("name", DIAGRAMS)
def test_every_line_family_carries_its_unit(diagrams, name, units):
    ax = diagrams[(name, units)]
    texts = [t.get_text() for t in ax.texts]
    number = r"-?[0-9.]+(×10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)?|10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+"
    kinds = {}
    for text in texts:
        if re.fullmatch(r"x = [0-9.]+", text):
            kinds.setdefault("x", []).append(text)
            continue
        match = re.fullmatch(rf"({number}) (.+)", text)
        assert match, f"label {text!r} has no unit"
        unit = match.group(match.lastindex)
        family = [k for k in FAMILIES[name] if FAMILY_UNITS[units][k] == unit]
        assert family, f"label {text!r}: unit {unit!r} of no family here"
        kinds.setdefault(family[0], []).append(text)
    assert set(kinds) == set(FAMILIES[name]) | {"x"}, kinds
    legend = [t.get_text() for t in ax.get_legend().get_texts()]
    for key in FAMILIES[name]:
        assert any(text.endswith(f"{key} in {FAMILY_UNITS[units][key]}") for text in legend)
    across, up = AXES[name]
    for label, key in ((ax.get_xlabel(), across), (ax.get_ylabel(), up)):
        assert r717.plot.UNITS[units][key][0] in label


@pytest.mark.parametrize("name", DIAGRAMS)
def test_engineering_units_are_si_converted(diagrams, name):
    across, up = AXES[name]
    si, eng = dome(diagrams[(name, "si")]), dome(diagrams[(name, "engineering")])
    for a, b in zip(si, eng):
        np.testing.assert_allclose(b[:, 0], TO_ENGINEERING[across](a[:, 0]), rtol=1e-14)
        np.testing.assert_allclose(b[:, 1], TO_ENGINEERING[up](a[:, 1]), rtol=1e-14, atol=1e-12)
    si_path = diagrams[(name, "si")].lines[-1].get_xydata()
    eng_path = diagrams[(name, "engineering")].lines[-1].get_xydata()
    np.testing.assert_allclose(eng_path[:, 0], TO_ENGINEERING[across](si_path[:, 0]), rtol=1e-14)
    np.testing.assert_allclose(eng_path[:, 1], TO_ENGINEERING[up](si_path[:, 1]), atol=1e-9)


# Levels are given in the diagram's units: the 0 °C isotherm of an
# engineering diagram lies where T = 273.15 K.
@pytest.mark.parametrize("units, levels, kelvin", [("engineering", [0.0, 50.0], [273.15, 323.15]),
                                                   ("si", [250.0, 300.0], [250.0, 300.0])])
def test_levels_are_in_the_chosen_units(units, levels, kelvin):
    ax = r717.plot.ph_diagram(units=units, isotherms=levels, isentropes=[], isochores=[],
                              qualities=[])
    unit = FAMILY_UNITS[units]["T"]
    assert sorted(t.get_text() for t in ax.texts) == sorted(f"{v:g} {unit}" for v in levels)
    to_si = {"si": (1.0, 1.0), "engineering": (1e5, 1e3)}[units]
    for text in ax.texts:
        h, p = text.get_position()
        T = r717.state("ph", p * to_si[0], h * to_si[1])[0]["T"]
        assert T == pytest.approx(kelvin[levels.index(float(text.get_text().split()[0]))], abs=1.0)


def test_unknown_units_are_refused():
    with pytest.raises(ValueError, match="units"):
        r717.plot.ph_diagram(units="imperial")


def test_diagrams_draw_into_given_axes_with_chosen_levels():
    from matplotlib.backends.backend_agg import FigureCanvasAgg
    from matplotlib.figure import Figure

    fig = Figure()
    FigureCanvasAgg(fig)
    ax = fig.add_subplot()
    assert r717.plot.ph_diagram(ax, isotherms=[250, 300], isentropes=[], isochores=[],
                                qualities=[0.5]) is ax
    assert ax.get_yscale() == "log"
    assert len(ax.lines) + len(ax.collections) >= 3  # the dome, one quality line, the isotherms


def test_example_script_writes_its_picture(tmp_path):
    source = os.environ.get("R717_SOURCE_DIR")
    if not source:
        pytest.skip("R717_SOURCE_DIR not set")
    out = tmp_path / "cycle.png"
    run = subprocess.run([sys.executable, os.path.join(source, "examples", "ammonia_cycle.py"),
                          str(out)], capture_output=True, text=True, timeout=300)
    assert run.returncode == 0, run.stderr
    assert "COP = " in run.stdout
    assert out.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
    assert out.stat().st_size > 10000
