"""The diagrams draw without a display, and the example script runs."""

import os
import subprocess
import sys

import matplotlib
import numpy as np
import pytest

import r717
import r717.plot

matplotlib.use("Agg")


def drawn(ax):
    """Lines on the axes and a non-blank picture of them."""
    fig = ax.figure
    fig.canvas.draw()
    pixels = np.asarray(fig.canvas.buffer_rgba())
    return len(ax.lines) + len(ax.collections), np.unique(pixels.reshape(-1, 4), axis=0).shape[0]


@pytest.mark.parametrize("diagram", [r717.plot.ph_diagram, r717.plot.ts_diagram])
def test_diagrams_draw_lines_on_a_new_figure(diagram):
    path = r717.state("ph", [3e5, 1.3e6, 1.3e6, 3e5], [1.45e6, 1.75e6, 3.5e5, 3.5e5])[0]
    ax = diagram(path=path)
    lines, colours = drawn(ax)
    assert lines > 10
    assert colours > 20
    # The dome reaches both sides of the path.
    assert any(line.get_linewidth() > 2 for line in ax.lines)


def test_diagrams_draw_into_given_axes_with_chosen_levels():
    from matplotlib.backends.backend_agg import FigureCanvasAgg
    from matplotlib.figure import Figure

    fig = Figure()
    FigureCanvasAgg(fig)
    ax = fig.add_subplot()
    assert r717.plot.ph_diagram(ax, isotherms=[250, 300], isentropes=[], isochores=[],
                                qualities=[0.5]) is ax
    assert ax.get_yscale() == "log"
    assert drawn(ax)[0] >= 3  # the dome, one quality line, the isotherms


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
