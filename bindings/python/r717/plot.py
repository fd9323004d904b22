"""Property diagrams of ammonia with matplotlib: log p-h and T-s.

Both diagrams are drawn from one grid of states over pressure and
generalised quality, evaluated in one batch: the saturation dome is the
x = 0 and x = 1 lines, quality lines are lines of constant x, and the other
lines are contours of a property over that grid. Nothing needs a display:
without ``ax`` a new matplotlib Figure (Agg canvas) is made, which
``ax.figure.savefig(...)`` writes.

A process path (a refrigeration cycle, say) is a structured array of states
as ``r717.state`` returns them, or a list of such arrays, drawn in order.
"""

import numpy as np
from matplotlib.backends.backend_agg import FigureCanvasAgg
from matplotlib.figure import Figure

import r717

#: Pressures the diagrams span, Pa (the tables' range).
P_MIN, P_MAX = 47520.0, 1.1e7
#: Pseudo-critical pressure, Pa: the dome ends there.
P_DOME_END = 10265252.9513394
#: Generalised qualities the diagrams span.
X_MIN, X_MAX = -0.6, 2.0

#: Top of the T-s diagram, K.
T_TOP = 520.0
_MARGIN = 0.08  # left of the dome, as a part of its width
_GRID_PRESSURES = 160
_GRID_QUALITIES = 261
_DEFAULT_QUALITIES = (0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9)
_DEFAULT_ISOCHORES = tuple(10.0 ** np.arange(-2.5, 1.0, 0.5))
_DEFAULT_ISOBARS = (1e5, 2e5, 5e5, 1e6, 2e6, 5e6, 1e7)

_STYLE = {
    "dome": dict(color="black", linewidth=1.6),
    "quality": dict(color="0.55", linewidth=0.6, linestyle="dotted"),
    "T": dict(colors="tab:red", linewidths=0.7),
    "s": dict(colors="tab:green", linewidths=0.7),
    "v": dict(colors="tab:purple", linewidths=0.6, linestyles="dashed"),
    "p": dict(colors="tab:blue", linewidths=0.7),
    "h": dict(colors="tab:orange", linewidths=0.6, linestyles="dashed"),
    "path": dict(color="tab:cyan", linewidth=2.4),
}


def _pressures():
    return np.geomspace(P_MIN, P_MAX, _GRID_PRESSURES)


def _grid(bicubic):
    """States on a grid of log-spaced pressures and qualities; invalid NaN."""
    p = _pressures()
    x = np.linspace(X_MIN, X_MAX, _GRID_QUALITIES)
    rec, _ = r717.state("px", p[:, None], x[None, :], bicubic=bicubic, errors="nan")
    return rec


def _axes(ax, figsize):
    if ax is not None:
        return ax
    figure = Figure(figsize=figsize, layout="constrained")
    FigureCanvasAgg(figure)
    return figure.add_subplot()


def _levels(values, count):
    """Round-numbered levels across the finite range of values."""
    finite = values[np.isfinite(values)]
    if finite.size == 0:
        return []
    lo, hi = np.percentile(finite, [2, 98])
    step = 10.0 ** np.floor(np.log10((hi - lo) / count))
    for factor in (1, 2, 5, 10):
        if (hi - lo) / (step * factor) <= count:
            step *= factor
            break
    return np.arange(np.ceil(lo / step) * step, hi, step)


def _contours(ax, X, Y, Z, levels, style, fmt):
    if levels is None or len(levels) == 0:
        return
    cs = ax.contour(X, Y, np.ma.masked_invalid(Z), levels=levels, **style)
    ax.clabel(cs, fontsize=6, fmt=fmt, inline=True)


def _lines_of_quality(ax, p, qualities, xkey, ykey, scale, bicubic):
    """The dome (x = 0 and x = 1) and the lines of constant quality below the
    pseudo-critical pressure; returns the dome's span across."""
    p = p[p <= P_DOME_END]
    span = []
    for q in (0.0, 1.0):
        line = r717.state("px", p, q, bicubic=bicubic, errors="nan")[0]
        ax.plot(line[xkey] / scale, line[ykey], **_STYLE["dome"])
        span.append(line[xkey] / scale)
    for q in qualities:
        line = r717.state("px", p, q, bicubic=bicubic, errors="nan")[0]
        ax.plot(line[xkey] / scale, line[ykey], **_STYLE["quality"])
    return span


def _path(ax, path, xkey, ykey, scale):
    if path is None:
        return
    for part in path if isinstance(path, (list, tuple)) else [path]:
        part = np.atleast_1d(part)
        ax.plot(part[xkey] / scale, part[ykey], **_STYLE["path"])


def _diagram(ax, rec, xkey, ykey, scale, reach, lines, qualities, path, bicubic):
    """Lines of (property, levels, label format) over the grid rec, the dome,
    the quality lines and the path, with xkey / scale across and ykey up.
    Across, the diagram reaches from a little left of the saturated liquid
    line to `reach` dome widths right of the saturated vapour line."""
    X, Y = rec[xkey] / scale, rec[ykey]
    for key, levels, fmt in lines:
        _contours(ax, X, Y, rec[key], levels, _STYLE[key], fmt)
    liquid, vapour = _lines_of_quality(ax, _pressures(), qualities, xkey, ykey, scale,
                                       bicubic)
    left, right = np.nanmin(liquid), np.nanmax(vapour)
    ax.set_xlim(left - _MARGIN * (right - left), right + reach * (right - left))
    _path(ax, path, xkey, ykey, scale)
    ax.grid(True, which="both", linewidth=0.2)


def _auto(levels, values, count):
    return _levels(values, count) if levels is None else levels


def ph_diagram(ax=None, *, path=None, isotherms=None, isentropes=None, isochores=None,
               qualities=_DEFAULT_QUALITIES, bicubic=False, figsize=(8, 6)):
    """A log p-h diagram: pressure (Pa, log scale) over enthalpy (kJ/kg).

    isotherms (K), isentropes (J/(kg K)), isochores (m3/kg): levels of the
    lines, chosen automatically when None, none when empty. qualities: the
    generalised qualities of the lines inside the dome. path: states to draw
    on top. Returns the matplotlib Axes.
    """
    ax = _axes(ax, figsize)
    rec = _grid(bicubic)
    lines = [("T", _auto(isotherms, rec["T"], 14), "%g K"),
             ("s", _auto(isentropes, rec["s"], 10), "%g"),
             ("v", _DEFAULT_ISOCHORES if isochores is None else isochores, "%.3g m³/kg")]
    _diagram(ax, rec, "h", "p", 1e3, 0.8, lines, qualities, path, bicubic)
    ax.set_yscale("log")
    ax.set_ylim(P_MIN, P_MAX)
    ax.set_xlabel("specific enthalpy h / (kJ/kg)")
    ax.set_ylabel("pressure p / Pa")
    ax.set_title("Ammonia (R717): log p-h")
    return ax


def ts_diagram(ax=None, *, path=None, isobars=None, isenthalps=None, isochores=None,
               qualities=_DEFAULT_QUALITIES, bicubic=False, figsize=(8, 6)):
    """A T-s diagram: temperature (K) over entropy (kJ/(kg K)).

    isobars (Pa), isenthalps (J/kg), isochores (m3/kg): levels of the lines,
    chosen automatically when None, none when empty. Isotherms and
    isentropes are the diagram's own grid lines. qualities and path as for
    ph_diagram. Returns the matplotlib Axes.
    """
    ax = _axes(ax, figsize)
    rec = _grid(bicubic)
    lines = [("p", _DEFAULT_ISOBARS if isobars is None else isobars, "%.3g Pa"),
             ("h", _auto(isenthalps, rec["h"], 10), "%g"),
             ("v", _DEFAULT_ISOCHORES if isochores is None else isochores, "%.3g m³/kg")]
    _diagram(ax, rec, "s", "T", 1e3, 0.6, lines, qualities, path, bicubic)
    ax.set_ylim(np.nanmin(rec["T"]), T_TOP)
    ax.set_xlabel("specific entropy s / (kJ/(kg K))")
    ax.set_ylabel("temperature T / K")
    ax.set_title("Ammonia (R717): T-s")
    return ax
