"""Property diagrams of ammonia with matplotlib: log p-h and T-s.

Both diagrams are drawn from one grid of states over pressure and
generalised quality, evaluated in one batch: the saturation dome is the
x = 0 and x = 1 lines, quality lines are lines of constant x, and the other
lines are contours of a property over that grid. Nothing needs a display:
without ``ax`` a new matplotlib Figure (Agg canvas) is made, which
``ax.figure.savefig(...)`` writes.

The tables' saturation line ends at the pseudo-critical pressure
(P_DOME_END, 10.27 MPa, 399.78 K), short of the critical point (11.333 MPa,
405.4 K). The dome is closed with the critical constants (CRITICAL): on each
side a cubic runs from the tables' last saturated state, with the line's
slope there, to the critical point, where it is level.

Units: ``units="si"`` (Pa, K, J/kg, J/(kg K), m³/kg) or ``"engineering"``
(bar, °C, kJ/kg, kJ/(kg K), m³/kg), as in the r717 tool. The axes, the labels
of every line family and the levels given to a diagram are in those units.
Each line carries its value and unit in a label, upright and placed where it
keeps clear of the other lines and labels; a legend beside the axes (right
of them: save with ``bbox_inches="tight"`` into axes of your own) names the
families.

A process path (a refrigeration cycle, say) is a structured array of states
as ``r717.state`` returns them (SI), or a list of such arrays, drawn in
order.
"""

import numpy as np
from matplotlib.backends.backend_agg import FigureCanvasAgg
from matplotlib.figure import Figure
from matplotlib.lines import Line2D

import r717

#: Pressures the diagrams span, Pa (the tables' range).
P_MIN, P_MAX = 47520.0, 1.1e7
#: Pseudo-critical pressure, Pa: the tables' saturation line ends there.
P_DOME_END = 10265252.9513394
#: Generalised qualities the diagrams span.
X_MIN, X_MAX = -0.6, 2.0
#: The critical point: Tc (K) and pc (Pa) of the tables' equation of state,
#: and h (J/kg) and s (J/(kg K)) of that equation at Tc and the critical
#: density 225 kg/m3, in the tables' reference state (h = s = 0 for
#: saturated liquid at 233.15 K).
CRITICAL = {"T": 405.4, "p": 11.333e6, "h": 1100050.6, "s": 3267.43}

#: Units of the diagrams by system and quantity: (name, SI per unit, offset),
#: a value in the unit being SI / (SI per unit) - offset.
UNITS = {
    "si": {"p": ("Pa", 1.0, 0.0), "T": ("K", 1.0, 0.0), "h": ("J/kg", 1.0, 0.0),
           "s": ("J/(kg K)", 1.0, 0.0), "v": ("m³/kg", 1.0, 0.0)},
    "engineering": {"p": ("bar", 1e5, 0.0), "T": ("°C", 1.0, 273.15), "h": ("kJ/kg", 1e3, 0.0),
                    "s": ("kJ/(kg K)", 1e3, 0.0), "v": ("m³/kg", 1.0, 0.0)},
}

#: Top of the T-s diagram, K.
T_TOP = 520.0
_MARGIN = 0.08  # left of the dome, as a part of its width
_GRID_PRESSURES = 160
_GRID_QUALITIES = 261
_DOME_POINTS = 400
_ARC_POINTS = 40
_DEFAULT_QUALITIES = (0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9)
_DEFAULT_ISOCHORES = tuple(10.0 ** np.arange(-2.5, 1.0, 0.5))  # m3/kg
_DEFAULT_ISOBARS = (1e5, 2e5, 5e5, 1e6, 2e6, 5e6, 1e7)  # Pa
_ACCEPTED_CODES = (0, 501)

_STYLE = {
    "dome": dict(color="black", linewidth=1.6),
    "quality": dict(color="0.45", linewidth=0.6, linestyle="dotted"),
    "T": dict(colors="tab:red", linewidths=0.7, linestyles="solid"),
    "s": dict(colors="tab:green", linewidths=0.7, linestyles="solid"),
    "v": dict(colors="tab:purple", linewidths=0.6, linestyles="dashed"),
    "p": dict(colors="tab:blue", linewidths=0.7, linestyles="solid"),
    "h": dict(colors="tab:orange", linewidths=0.6, linestyles="dashed"),
    "path": dict(color="tab:cyan", linewidth=2.4),
}
_FAMILY = {"T": "isotherms", "s": "isentropes", "v": "isochores", "p": "isobars",
           "h": "isenthalps"}
_LABEL_SIZE = 6.0  # points
_UPRIGHT_TOP = 100.0  # degrees: the steepest label rotation, reading upwards
# Label placement, in display pixels: points tried along a line, points of
# the lines to keep clear of, and the clearance beyond which any place will do.
_CANDIDATE_SPACING = 10.0
_OBSTACLE_SPACING = 4.0
_CLEARANCE_CAP = 25.0
# What covering a point costs a label: of a line, of a bold line (the dome,
# a path), of a label.
_LINE_WEIGHT, _BOLD_WEIGHT, _LABEL_WEIGHT = 1.0, 5.0, 20.0


# ---- Units -------------------------------------------------------------------

def _check_units(units):
    if units not in UNITS:
        raise ValueError(f"units must be one of {tuple(UNITS)}, not {units!r}")
    return UNITS[units]


def _to(system, key, si):
    """SI values of quantity key in the system's unit."""
    _, scale, offset = system[key]
    return np.asarray(si, dtype=float) / scale - offset


def _axis_label(name, system, key):
    unit = system[key][0]
    return f"{name} {key} / ({unit})" if any(c in unit for c in "/ ") else f"{name} {key} / {unit}"


_SUPERSCRIPTS = str.maketrans("-0123456789", "⁻⁰¹²³⁴⁵⁶⁷⁸⁹")


def _number(v):
    """A level as a label writes it: 0.316, 250, 2×10⁶."""
    v = float(v) + 0.0  # no "-0"
    if v == 0 or 1e-3 <= abs(v) < 1e5:
        return np.format_float_positional(v, precision=3, unique=False, fractional=False,
                                          trim="-")
    mantissa, exponent = f"{v:.2e}".split("e")
    mantissa = mantissa.rstrip("0").rstrip(".")
    power = "10" + str(int(exponent)).translate(_SUPERSCRIPTS)
    return power if mantissa == "1" else f"{mantissa}×{power}"


def _with_unit(system, key):
    """A label format for levels of key: the number and the unit."""
    unit = system[key][0]
    return lambda level: f"{_number(level)} {unit}"


# ---- States --------------------------------------------------------------------

def _states(pair, a, b, bicubic):
    """States with NaN where the library gives no valid one."""
    rec, codes = r717.state(pair, a, b, bicubic=bicubic, errors="code")
    rec = rec.copy()
    bad = ~np.isin(codes, _ACCEPTED_CODES)
    for name in rec.dtype.names:
        rec[name][bad] = np.nan
    return rec


def _pressures():
    return np.geomspace(P_MIN, P_MAX, _GRID_PRESSURES)


def _grid(bicubic):
    """States on a grid of log-spaced pressures and qualities; invalid NaN."""
    x = np.linspace(X_MIN, X_MAX, _GRID_QUALITIES)
    return _states("px", _pressures()[:, None], x[None, :], bicubic)


def _saturation_lines(bicubic):
    """Saturated liquid and vapour (x = 0, 1) from the lowest row to the end
    of the tables' saturation line."""
    p = np.geomspace(P_MIN, P_DOME_END, _DOME_POINTS)
    p[-1] = P_DOME_END
    return _states("px", p, 0.0, bicubic), _states("px", p, 1.0, bicubic)


def _closing_arc(x, y, xc, yc):
    """From the end of a dome branch (its last two points x, y) to the
    critical point (xc, yc), as near the critical point itself: x - xc goes
    as a power beta of yc - y, so the dome is level at the top. beta makes
    the arc start with the branch's own slope (kept within [0.2, 1]; the
    critical exponent of the densities is about 1/3)."""
    chord = (yc - y[-1]) / (xc - x[-1])
    slope = (y[-1] - y[-2]) / (x[-1] - x[-2])
    beta = np.clip(chord / slope, 0.2, 1.0) if slope * chord > 0 else 1.0
    t = np.linspace(0.0, 1.0, _ARC_POINTS)
    return x[-1] + t * (xc - x[-1]), yc - (yc - y[-1]) * (1.0 - t) ** (1.0 / beta)


def _dome(bicubic, xkey, ykey, logy):
    """The two branches of the dome, each closed to the critical point, in
    SI as (x, y) arrays."""
    branches = []
    for line in _saturation_lines(bicubic):
        ok = np.isfinite(line[xkey]) & np.isfinite(line[ykey])
        x, y = line[xkey][ok], line[ykey][ok]
        # The arc is drawn in the diagram's own coordinates: ln p or T up.
        up = np.log if logy else (lambda v: v)
        arc_x, arc_y = _closing_arc(x, up(y), CRITICAL[xkey], up(CRITICAL[ykey]))
        branches.append((np.concatenate([x, arc_x[1:]]),
                         np.concatenate([y, np.exp(arc_y[1:]) if logy else arc_y[1:]])))
    return branches


# ---- Drawing --------------------------------------------------------------------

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
    # Whole multiples of the step, so that zero is exactly 0.
    return np.arange(np.ceil(lo / step), np.ceil(hi / step)) * step


def _auto(levels, values, count):
    return _levels(values, count) if levels is None else levels


class _Labels:
    """Lines to label, each a list of (x, y) polylines in data coordinates
    with its text and colour; placed once the axes have their final layout."""

    def __init__(self):
        self.lines = []
        self.artists = []  # the drawn lines among them

    def add(self, polylines, text, color, artist=None):
        polylines = [np.column_stack(p) for p in polylines]
        polylines = [p[np.all(np.isfinite(p), axis=1)] for p in polylines]
        polylines = [p for p in polylines if len(p) >= 2]
        if polylines:
            self.lines.append((polylines, text, color))
        if artist is not None:
            self.artists.append(artist)


def _resampled(points, spacing):
    """A polyline (display coordinates) with points at most `spacing` apart."""
    steps = np.hypot(*np.diff(points, axis=0).T)
    out = [points[:1]]
    for (a, b), n in zip(zip(points[:-1], points[1:]), np.ceil(steps / spacing).astype(int)):
        if n > 0:
            out.append(a + (b - a) * (np.arange(1, n + 1) / n)[:, None])
    return np.concatenate(out)


class _Obstacles:
    """Points of everything drawn, in display coordinates, each with the line
    it belongs to and the weight of covering it."""

    def __init__(self):
        self.points, self.owners, self.weights = np.zeros((0, 2)), np.zeros(0, int), np.zeros(0)

    def add(self, points, owner, weight):
        self.points = np.concatenate([self.points, points])
        self.owners = np.concatenate([self.owners, np.full(len(points), owner)])
        self.weights = np.concatenate([self.weights, np.full(len(points), weight)])


def _obstacles(ax, labels):
    """The lines to label (owners 0, 1, ...), then the other lines drawn."""
    to_display = ax.transData.transform
    found = _Obstacles()
    drawn = [(polylines, _LINE_WEIGHT) for polylines, _, _ in labels.lines]
    drawn += [([line.get_xydata()], _BOLD_WEIGHT if line.get_linewidth() > 1 else _LINE_WEIGHT)
              for line in ax.lines if not any(line is a for a in labels.artists)]
    for owner, (polylines, weight) in enumerate(drawn):
        for data in polylines:
            data = data[np.all(np.isfinite(data), axis=1)]
            if len(data) >= 2:
                found.add(_resampled(to_display(data), _OBSTACLE_SPACING), owner, weight)
    return found


def _scores(centres, directions, others, weights, half_length, half_height):
    """For a label box at each centre, turned along its direction: its
    clearance from the other points (up to _CLEARANCE_CAP), or, where it
    covers some, minus the weight it covers."""
    if len(others) == 0:
        return np.full(len(centres), _CLEARANCE_CAP)
    rel = others[None, :, :] - centres[:, None, :]
    along = np.abs(np.einsum("cok,ck->co", rel, directions)) - half_length
    across = np.abs(rel[..., 0] * directions[:, None, 1] - rel[..., 1] * directions[:, None, 0])
    distance = np.hypot(np.maximum(along, 0), np.maximum(across - half_height, 0))
    covered = ((distance == 0) * weights[None, :]).sum(axis=1)
    return np.where(covered > 0, -covered, np.minimum(distance.min(axis=1), _CLEARANCE_CAP))


def _best_place(ax, polylines, own, obstacles, half_length, half_height):
    """(score, centre, direction) of the best place on the polylines, or None
    when none fits inside the axes."""
    box = ax.get_window_extent()
    edge = 2.0 * ax.figure.dpi / 72.0
    best = None
    for line in polylines:
        d = _resampled(ax.transData.transform(line), _CANDIDATE_SPACING)
        if len(d) < 3:
            continue
        direction = np.gradient(d, axis=0)
        norm = np.hypot(*direction.T)
        u = direction / np.maximum(norm, 1e-300)[:, None]
        # The label's box, turned along the line, inside the axes.
        extent_x = np.abs(u[:, 0]) * half_length + np.abs(u[:, 1]) * half_height + edge
        extent_y = np.abs(u[:, 1]) * half_length + np.abs(u[:, 0]) * half_height + edge
        inside = ((d[:, 0] - extent_x > box.x0) & (d[:, 0] + extent_x < box.x1)
                  & (d[:, 1] - extent_y > box.y0) & (d[:, 1] + extent_y < box.y1) & (norm > 0))
        if not inside.any():
            continue
        c, u = d[inside], u[inside]
        # Only points near the candidates can decide between them.
        reach = half_length + _CLEARANCE_CAP
        near = ((obstacles.owners != own)
                & np.all(obstacles.points > c.min(axis=0) - reach, axis=1)
                & np.all(obstacles.points < c.max(axis=0) + reach, axis=1))
        score = _scores(c, u, obstacles.points[near], obstacles.weights[near], half_length,
                        half_height)
        k = int(np.argmax(score))
        if best is None or score[k] > best[0]:
            best = (score[k], c[k], u[k])
    return best


def _place_labels(ax, labels):
    """Each label upright on its own line, where its box keeps clear of the
    other lines and labels, or else covers the least of them (labels, the
    dome and paths count most). Labels sit on a white ground, so their own line stops
    under them."""
    ax.figure.draw_without_rendering()  # the final layout, for display coordinates
    px = ax.figure.dpi / 72.0
    obstacles = _obstacles(ax, labels)
    for own, (polylines, text, color) in enumerate(labels.lines):
        half_length = 0.3 * len(text) * _LABEL_SIZE * px
        half_height = 0.6 * _LABEL_SIZE * px
        best = _best_place(ax, polylines, own, obstacles, half_length, half_height)
        if best is None:
            continue
        _, at, u = best
        angle = np.degrees(np.arctan2(u[1], u[0]))
        # Upright: within (-80, 100], so that steep labels read upwards.
        angle = _UPRIGHT_TOP - (_UPRIGHT_TOP - angle) % 180.0
        x, y = ax.transData.inverted().transform(at)
        ax.text(x, y, text, rotation=angle, rotation_mode="anchor", ha="center", va="center",
                fontsize=_LABEL_SIZE, color=color, zorder=5,
                bbox=dict(boxstyle="square,pad=0.15", facecolor="white", edgecolor="none"))
        # The label's box is an obstacle for the labels after it.
        a, b = np.meshgrid(np.linspace(-1, 1, 9), np.linspace(-1, 1, 3))
        n = np.array([-u[1], u[0]])
        cover = at + (a.ravel()[:, None] * half_length * u + b.ravel()[:, None] * half_height * n)
        obstacles.add(cover, -1, _LABEL_WEIGHT)


def _contours(ax, X, Y, Z, levels, key, fmt, labels):
    """Contour lines of Z at levels, each labelled with fmt(level)."""
    if levels is None or len(levels) == 0:
        return None
    cs = ax.contour(X, Y, np.ma.masked_invalid(Z), levels=levels, **_STYLE[key])
    color = _STYLE[key]["colors"]
    for level, segments in zip(cs.levels, cs.allsegs):
        labels.add([(s[:, 0], s[:, 1]) for s in segments], fmt(level), color)
    return Line2D([], [], color=color, linewidth=_STYLE[key]["linewidths"],
                  linestyle=_STYLE[key]["linestyles"])


def _dome_and_qualities(ax, system, xkey, ykey, logy, qualities, bicubic, labels):
    """The dome, closed to the critical point, and the lines of constant
    quality inside it; returns the dome's span across."""
    span = []
    for x, y in _dome(bicubic, xkey, ykey, logy):
        ax.plot(_to(system, xkey, x), _to(system, ykey, y), **_STYLE["dome"])
        span.append(_to(system, xkey, x))
    ax.plot(_to(system, xkey, CRITICAL[xkey]), _to(system, ykey, CRITICAL[ykey]), "o",
            color="black", markersize=3)
    p = np.geomspace(P_MIN, P_DOME_END, _DOME_POINTS)
    for q in qualities:
        line = _states("px", p, q, bicubic)
        x, y = _to(system, xkey, line[xkey]), _to(system, ykey, line[ykey])
        (artist,) = ax.plot(x, y, **_STYLE["quality"])
        labels.add([(x, y)], f"x = {q:g}", _STYLE["quality"]["color"], artist)
    return span


def _path(ax, path, system, xkey, ykey):
    if path is None:
        return
    for part in path if isinstance(path, (list, tuple)) else [path]:
        part = np.atleast_1d(part)
        ax.plot(_to(system, xkey, part[xkey]), _to(system, ykey, part[ykey]), **_STYLE["path"])


def _diagram(ax, rec, system, xkey, ykey, logy, reach, lines, qualities, path, bicubic):
    """Lines of (property, levels, label format) over the grid rec, the dome,
    the quality lines and the path, with xkey across and ykey up, all in the
    system's units. Across, the diagram reaches from a little left of the
    saturated liquid line to `reach` dome widths right of the saturated
    vapour line."""
    labels = _Labels()
    X, Y = _to(system, xkey, rec[xkey]), _to(system, ykey, rec[ykey])
    legend = []
    for key, levels, fmt in lines:
        handle = _contours(ax, X, Y, _to(system, key, rec[key]), levels, key, fmt, labels)
        if handle is not None:
            unit = system[key][0]
            legend.append((handle, f"{_FAMILY[key]}, {key} in {unit}"))
    liquid, vapour = _dome_and_qualities(ax, system, xkey, ykey, logy, qualities, bicubic,
                                         labels)
    left, right = np.nanmin(liquid), np.nanmax(vapour)
    ax.set_xlim(left - _MARGIN * (right - left), right + reach * (right - left))
    _path(ax, path, system, xkey, ykey)
    ax.grid(True, which="both", linewidth=0.2)
    handles = [Line2D([], [], **_STYLE["dome"]),
               Line2D([], [], color="black", marker="o", markersize=3, linestyle="none")]
    names = ["saturated liquid and vapour", "critical point"]
    if len(qualities):
        handles.append(Line2D([], [], **_STYLE["quality"]))
        names.append("quality x")
    for handle, name in legend:
        handles.append(handle)
        names.append(name)
    ax.legend(handles, names, loc="upper left", bbox_to_anchor=(1.01, 1.0), fontsize=7,
              frameon=False)
    return labels


def ph_diagram(ax=None, *, path=None, isotherms=None, isentropes=None, isochores=None,
               qualities=_DEFAULT_QUALITIES, units="si", bicubic=False, figsize=(9, 6)):
    """A log p-h diagram: pressure (log scale) over specific enthalpy.

    units: "si" (Pa, K, J/kg, J/(kg K)) or "engineering" (bar, °C, kJ/kg,
    kJ/(kg K)); specific volumes are in m³/kg in both. isotherms,
    isentropes, isochores: levels of the lines in those units, chosen
    automatically when None, none when empty. qualities: the generalised
    qualities of the lines inside the dome. path: states (SI, as r717.state
    gives them) to draw on top. Returns the matplotlib Axes.
    """
    system = _check_units(units)
    ax = _axes(ax, figsize)
    rec = _grid(bicubic)
    lines = [("T", _auto(isotherms, _to(system, "T", rec["T"]), 14), _with_unit(system, "T")),
             ("s", _auto(isentropes, _to(system, "s", rec["s"]), 10),
              _with_unit(system, "s")),
             ("v", _DEFAULT_ISOCHORES if isochores is None else isochores,
              _with_unit(system, "v"))]
    labels = _diagram(ax, rec, system, "h", "p", True, 0.8, lines, qualities, path, bicubic)
    ax.set_yscale("log")
    ax.set_ylim(_to(system, "p", P_MIN), _to(system, "p", CRITICAL["p"] * 1.05))
    ax.set_xlabel(_axis_label("specific enthalpy", system, "h"))
    ax.set_ylabel(_axis_label("pressure", system, "p"))
    ax.set_title("Ammonia (R717): log p-h")
    _place_labels(ax, labels)
    return ax


def ts_diagram(ax=None, *, path=None, isobars=None, isenthalps=None, isochores=None,
               qualities=_DEFAULT_QUALITIES, units="si", bicubic=False, figsize=(9, 6)):
    """A T-s diagram: temperature over specific entropy.

    units as for ph_diagram. isobars, isenthalps, isochores: levels of the
    lines in those units, chosen automatically when None, none when empty.
    Isotherms and isentropes are the diagram's own grid lines. qualities and
    path as for ph_diagram. Returns the matplotlib Axes.
    """
    system = _check_units(units)
    ax = _axes(ax, figsize)
    rec = _grid(bicubic)
    isobar_levels = _to(system, "p", _DEFAULT_ISOBARS) if isobars is None else isobars
    lines = [("p", isobar_levels, _with_unit(system, "p")),
             ("h", _auto(isenthalps, _to(system, "h", rec["h"]), 10),
              _with_unit(system, "h")),
             ("v", _DEFAULT_ISOCHORES if isochores is None else isochores,
              _with_unit(system, "v"))]
    labels = _diagram(ax, rec, system, "s", "T", False, 0.6, lines, qualities, path, bicubic)
    ax.set_ylim(_to(system, "T", np.nanmin(rec["T"])), _to(system, "T", T_TOP))
    ax.set_xlabel(_axis_label("specific entropy", system, "s"))
    ax.set_ylabel(_axis_label("temperature", system, "T"))
    ax.set_title("Ammonia (R717): T-s")
    _place_labels(ax, labels)
    return ax
