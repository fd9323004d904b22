// r717_tablegen DIR [--set NAME] [--threads N]
//
// Computes the ammonia property tables of one table set (default tr1993)
// from its equation of state and transport models and writes DIR/gen.bin,
// sat.bin, con.bin and err.bin as raw little-endian float32 arrays, and the
// set's descriptor DIR/table_set.hpp. Rows are computed in parallel, each row
// independently, so the output is the same for any number of threads. On any
// failure nothing is written and the exit status is non-zero.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tablegen/descriptor.hpp"
#include "eos/model_sets.hpp"
#include "tablegen/tables.hpp"

namespace {

using namespace tablegen;

constexpr double kPseudoEnthalpyTolerance = 1.0;  // J/kg

struct Options {
    std::string dir;
    unsigned threads = 0;  // 0: one per hardware thread
    const ModelSet* set = find_model_set("tr1993");
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--threads" && a + 1 < argc) {
            o.threads = static_cast<unsigned>(std::strtoul(argv[++a], nullptr, 10));
        } else if (arg == "--set" && a + 1 < argc) {
            o.set = find_model_set(argv[++a]);
            if (!o.set) return std::nullopt;
        } else if (o.dir.empty()) {
            o.dir = arg;
        } else {
            return std::nullopt;
        }
    }
    if (o.dir.empty()) return std::nullopt;
    return o;
}

void report(const Failure& f) {
    std::fprintf(stderr,
                 "r717_tablegen: %s at GEN node (row %d, column %d, p = %.10g Pa, x = %.4g); "
                 "no tables written\n",
                 f.what.c_str(), f.row, f.column, f.p, f.x);
}

// Rows i = first, first + stride, ... : each thread owns its own rows.
void compute_rows(std::vector<RowResult>& rows, const RowContext& ctx, int first, int stride) {
    for (int i = first; i < kRows; i += stride) rows[i] = compute_row(i, ctx);
}

std::vector<RowResult> compute_all(const RowContext& ctx, unsigned threads) {
    std::vector<RowResult> rows(kRows);
    const int n = static_cast<int>(std::clamp(threads, 1u, static_cast<unsigned>(kRows)));
    std::vector<std::thread> pool;
    for (int t = 1; t < n; ++t) pool.emplace_back(compute_rows, std::ref(rows), std::cref(ctx), t, n);
    compute_rows(rows, ctx, 0, n);
    for (std::thread& th : pool) th.join();
    return rows;
}

// A set's pinned saturated enthalpies at PSEUDO must be its model's: it
// proves the reference state.
std::optional<Failure> check_pseudo(const RowResult& row, const PinnedPseudo& pinned) {
    const double dl = std::fabs(row.hl_model - pinned.hl);
    const double dv = std::fabs(row.hv_model - pinned.hv);
    if (dl < kPseudoEnthalpyTolerance && dv < kPseudoEnthalpyTolerance) return std::nullopt;
    char what[160];
    std::snprintf(what, sizeof what,
                  "saturated enthalpies %.6f / %.6f J/kg differ from HLPSEUDO / HVPSEUDO by "
                  "%.3g / %.3g J/kg",
                  row.hl_model, row.hv_model, dl, dv);
    return Failure{kPseudoRow, kLiquidColumn, Fluid::PSEUDO, 0.0, what};
}

std::optional<Failure> check_finite(const Tables& t) {
    for (std::size_t i = 0; i < t.gen.size(); ++i) {
        if (std::isfinite(t.gen[i])) continue;
        const int node = static_cast<int>(i / genIndex::count);
        const int row = node / kColumns, column = node % kColumns;
        return Failure{row, column, row_pressure(row), column_quality(column),
                       "non-finite float " + std::to_string(i % genIndex::count)};
    }
    return std::nullopt;
}

bool write_file(const std::filesystem::path& path, const void* data, std::size_t bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, bytes, f) == bytes;
    return std::fclose(f) == 0 && ok;
}

// Writes every table and the descriptor to a temporary file first and
// renames them only when all five are complete.
bool write_tables(const std::filesystem::path& dir, const Tables& t, const std::string& header) {
    struct Output {
        const char* name;
        const void* data;
        std::size_t bytes;
    };
    const auto floats = [](const char* name, const std::vector<float>& v) {
        return Output{name, v.data(), v.size() * sizeof(float)};
    };
    const Output outputs[] = {floats("gen.bin", t.gen), floats("sat.bin", t.sat),
                              floats("con.bin", t.con), floats("err.bin", t.err),
                              {"table_set.hpp", header.data(), header.size()}};
    bool ok = true;
    for (const Output& o : outputs)
        ok = ok && write_file(dir / (std::string(o.name) + ".tmp"), o.data, o.bytes);
    std::error_code ec;
    for (const Output& o : outputs) {
        const std::filesystem::path tmp = dir / (std::string(o.name) + ".tmp");
        if (ok) std::filesystem::rename(tmp, dir / o.name, ec);
        if (ec) ok = false;
        if (!ok) std::filesystem::remove(tmp, ec);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    static_assert(std::endian::native == std::endian::little, "tables are little-endian floats");
    const std::optional<Options> opt = parse(argc, argv);
    if (!opt) {
        std::fprintf(stderr, "usage: r717_tablegen DIR [--set %s] [--threads N]\n",
                     model_set_names().c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const ModelSet& set = *opt->set;
    const ModelFunctions& model = *set.functions;
    const std::optional<eos::Saturation> pseudo = model.saturation_at_p(Fluid::PSEUDO);
    if (!pseudo) {
        report({kPseudoRow, kLiquidColumn, Fluid::PSEUDO, 0.0, "no convergence of the saturation state"});
        return 1;
    }
    // The rows from PSEUDO up measure x against the pinned enthalpies or the
    // model's own at PSEUDO.
    const double hl = set.pinned ? set.pinned->hl : model.thermo_state(pseudo->T, pseudo->rho_liquid).h;
    const double hv = set.pinned ? set.pinned->hv : model.thermo_state(pseudo->T, pseudo->rho_vapour).h;
    const unsigned threads = opt->threads ? opt->threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<RowResult> rows = compute_all(RowContext{&model, pseudo->T, hl, hv}, threads);
    for (const RowResult& r : rows)
        if (r.failure) {
            report(*r.failure);
            return 1;
        }
    if (set.pinned)
        if (const std::optional<Failure> f = check_pseudo(rows[kPseudoRow], *set.pinned)) {
            report(*f);
            return 1;
        }
    set_slopes(rows);
    const Tables tables = assemble(rows);
    if (const std::optional<Failure> f = check_finite(tables)) {
        report(*f);
        return 1;
    }
    Descriptor descriptor = describe(set, hl, hv, pseudo->T);
    descriptor.err = err_bounds(tables);
    if (!write_tables(opt->dir, tables, descriptor_header(descriptor))) {
        std::fprintf(stderr, "r717_tablegen: cannot write the tables to %s\n", opt->dir.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("r717_tablegen: set %s, %d rows on %u threads in %.2f s\n", set.id, kRows, threads,
                seconds);
    return 0;
}
