#!/usr/bin/env python3
"""Figures of the accuracy report: the error of T and of v over the p-h plane
(log p), bilinear and bicubic side by side, with the saturation dome drawn;
each pixel shows the largest error of the sampled states that fall in it.
And the difference between the two table sets' models, of T and of c, over
the same plane.

usage: plot_accuracy.py SAMPLES.tsv DOME.tsv MODELS.tsv OUTDIR
Needs matplotlib (Debian: apt-get install python3-matplotlib).
"""
import csv
import math
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.colors as colors  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402

# Colour scale limits per figure: (lowest, highest) error shown.
FIGURES = [
    ("T", "accuracy_T.png", "absolute error of T (K)", (1e-5, 1.0)),
    ("v", "accuracy_v.png", "relative error of v", (1e-7, 1e-2)),
]
# The model difference: column, title, colour scale limits.
MODEL_PANELS = [
    ("dT", "|T(gao2023) - T(tr1993)| (K)", (1e-3, 5.0)),
    ("dc", "|c(gao2023) - c(tr1993)| / c(tr1993)", (1e-5, 0.1)),
]
FLOOR = 1e-12  # errors of exactly zero are drawn at the bottom of the scale
H_BINS, P_BINS = 240, 160  # the plane is drawn as the largest error per bin


def binned_max(h, logp, err, h_edges, p_edges):
    """Largest error in each (h, log p) bin; None where no state fell."""
    grid = [[None] * H_BINS for _ in range(P_BINS)]
    h0, dh = h_edges[0], (h_edges[-1] - h_edges[0]) / H_BINS
    p0, dp = p_edges[0], (p_edges[-1] - p_edges[0]) / P_BINS
    for hv, pv, ev in zip(h, logp, err):
        i = min(int((pv - p0) / dp), P_BINS - 1)
        j = min(int((hv - h0) / dh), H_BINS - 1)
        cell = grid[i][j]
        grid[i][j] = ev if cell is None or ev > cell else cell
    return grid


def edges(values, n):
    lo, hi = min(values), max(values)
    return [lo + (hi - lo) * k / n for k in range(n + 1)]


def read_tsv(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    return {key: [float(r[key]) for r in rows] for key in rows[0]} if rows else {}


def draw_plane(ax, h_kj, logp, values, norm, dome, h_edges, p_edges, label):
    grid = binned_max(h_kj, logp, values, h_edges, p_edges)
    masked = [[float("nan") if v is None else v for v in row] for row in grid]
    sc = ax.pcolormesh(h_edges, [10 ** e for e in p_edges], masked, norm=norm, cmap="viridis",
                       shading="flat")
    ax.plot([h / 1e3 for h in dome["hl"]], [p / 1e6 for p in dome["p"]], "r-", lw=0.8)
    ax.plot([h / 1e3 for h in dome["hv"]], [p / 1e6 for p in dome["p"]], "r-", lw=0.8,
            label=label)
    ax.set_yscale("log")
    ax.set_xlabel("h (kJ/kg)")
    ax.grid(True, which="both", lw=0.2, alpha=0.5)
    return sc


def plot_models(models, dome, outdir):
    if not models:
        return
    h_kj = [h / 1e3 for h in models["h"]]
    logp = [math.log10(p / 1e6) for p in models["p"]]
    h_edges, p_edges = edges(h_kj, H_BINS), edges(logp, P_BINS)
    fig, axes = plt.subplots(1, 2, figsize=(13, 5.2), sharey=True, constrained_layout=True)
    for ax, (column, title, (lo, hi)) in zip(axes, MODEL_PANELS):
        norm = colors.LogNorm(vmin=lo, vmax=hi)
        values = [max(abs(v), FLOOR) for v in models[column]]
        sc = draw_plane(ax, h_kj, logp, values, norm, dome, h_edges, p_edges,
                        "saturation dome (tr1993)")
        ax.set_title(title)
        fig.colorbar(sc, ax=ax, extend="both")
    axes[0].set_ylabel("p (MPa)")
    axes[1].legend(loc="lower right", fontsize=8)
    fig.suptitle("r717: the two table sets' models at the same (p, h)")
    fig.savefig(f"{outdir}/models_T_c.png", dpi=110)
    plt.close(fig)


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    samples, dome, outdir = read_tsv(argv[1]), read_tsv(argv[2]), argv[4]
    plot_models(read_tsv(argv[3]), dome, outdir)
    h_kj = [h / 1e3 for h in samples["h"]]
    logp = [math.log10(p / 1e6) for p in samples["p"]]
    h_edges, p_edges = edges(h_kj, H_BINS), edges(logp, P_BINS)
    for prop, filename, label, (lo, hi) in FIGURES:
        fig, axes = plt.subplots(1, 2, figsize=(13, 5.2), sharey=True, constrained_layout=True)
        norm = colors.LogNorm(vmin=lo, vmax=hi)
        for ax, method in zip(axes, ("bilinear", "bicubic")):
            err = [max(e, FLOOR) for e in samples[f"{prop}_{method}"]]
            sc = draw_plane(ax, h_kj, logp, err, norm, dome, h_edges, p_edges, "saturation dome")
            ax.set_title(f"{method}")
        axes[0].set_ylabel("p (MPa)")
        axes[1].legend(loc="lower right", fontsize=8)
        fig.colorbar(sc, ax=axes, label=label, extend="both")
        fig.suptitle(f"r717: {label} against the equation of state")
        fig.savefig(f"{outdir}/{filename}", dpi=110)
        plt.close(fig)


if __name__ == "__main__":
    main(sys.argv)
