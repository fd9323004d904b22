/* A fixed table of states through the plain C functions, every double
 * printed as its bit pattern in hex and every code as a number: the value
 * functions, the records at (p, x) and at the 26 input pairs, the saturation
 * and pipe records, the batches, the unit conversions, the constants and
 * identification strings, the sizes of the C types, and hostile inputs (NaN,
 * infinities, states out of range), in both interpolation modes. The program
 * built for Windows must print exactly what it prints on Linux. */
#include <float.h>
#include <inttypes.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <r717/r717.h>

#include "capi/function_lists.hpp"

/* Built with R717_STDCALL_AS_PLAIN_NAMES, the program calls the 32-bit
 * DLL's __stdcall forms under the plain names instead. */
#ifdef R717_STDCALL_AS_PLAIN_NAMES
#include "bindings/vba/r717_stdcall.h"
#endif
#ifndef R717_STDCALL
#define R717_STDCALL
#endif

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* ---- printing -------------------------------------------------------- */

static void put_double(double v) {
    uint64_t bits;
    memcpy(&bits, &v, sizeof bits);
    printf(" %016" PRIx64, bits);
}

static void put_doubles(const double* v, size_t n) {
    size_t i;
    for (i = 0; i < n; ++i) put_double(v[i]);
}

/* One line: name, mode, inputs, then outputs and a code. */
static void begin_row(const char* name, const char* mode, const double* in, size_t n_in) {
    printf("%s %s", name, mode);
    put_doubles(in, n_in);
    printf(" :");
}

static void end_row(int code) { printf(" | %d\n", code); }

/* ---- the states ----------------------------------------------------- */

/* The quantities a two-input function can take, named as in the function
 * names; v is the specific volume, dTsh the superheat T - Ts. */
struct state {
    double p, x, T, Ts, h, v, s, dTsh;
};

/* Grid states (p in Pa, x the generalised quality): liquid, two-phase,
 * vapour, on the saturation lines, near and above the critical region, on
 * the grid's corners, between nodes; then states out of range and not
 * numbers at all. */
static const double kGridStates[][2] = {
    {1.0e5, -1.5},       {1.4e6, -0.5},     {5.0e6, -2.0},    {2.0e5, 0.3},
    {1.4e6, 0.5},        {8.0e6, 0.9},      {1.0e6, 0.0},     {1.0e6, 1.0},
    {1.0e5, 1.5},        {1.4e6, 1.2},      {3.0e6, 2.0},     {1.0e7, 3.5},
    {1.05e7, 0.5},       {1.09e7, 1.01},    {47520.0, -2.72}, {1.1e7, 4.16},
    {333333.3, 0.777},   {2.5e6, -0.0123},  {6.0e4, 1.999},   {9.9e6, -1.0},
    {1.0e3, 0.5},        {2.0e7, 1.5},      {1.0e6, 10.0},    {1.0e6, -5.0},
    {0.0, 0.5},          {-1.0e5, 0.5},     {DBL_MAX, 0.0},   {5e-324, 0.5},
    {NAN, 0.5},          {1.0e6, NAN},      {INFINITY, 0.5},  {-INFINITY, 0.5},
    {1.0e6, INFINITY},   {1.0e6, -INFINITY},
};
#define GRID_STATES COUNT(kGridStates)

/* A further spread of states over the whole grid from a fixed sequence, by
 * exact arithmetic only (no libm): pressures denser at the low end, as the
 * grid is, qualities uniform over the general grid's columns. */
#define SPREAD_STATES 300
#define STATES (GRID_STATES + SPREAD_STATES)
static const double kLowestP = 47520.0, kHighestP = 1.1e7;
static const double kLowestX = -2.72, kHighestX = 4.16;

static double next_unit(uint32_t* seed) {
    *seed = *seed * 1664525u + 1013904223u;
    return (double)*seed / 4294967296.0;
}

/* The inputs (p, x) of state i, for i = 0, 1, 2, ... in turn. */
static void grid_state(size_t i, double* p, double* x) {
    static uint32_t seed = 717u;
    if (i < GRID_STATES) {
        *p = kGridStates[i][0];
        *x = kGridStates[i][1];
    } else {
        const double u = next_unit(&seed), w = next_unit(&seed);
        *p = kLowestP + (kHighestP - kLowestP) * u * u * u;
        *x = kLowestX + (kHighestX - kLowestX) * w;
    }
}

#define HOSTILE_NUMBERS 6

/* Hostile values for any input: NaN, the infinities, zero, a negative
 * number, a huge one. */
static double hostile(int i) {
    const double values[HOSTILE_NUMBERS] = {NAN, INFINITY, -INFINITY, 0.0, -1.0, 1.0e30};
    return values[i];
}

static const char* mode_name(void) { return Use_bilinear ? "bilinear" : "bicubic"; }

/* The quantities of the state at (p, x) in the current mode. */
static struct state state_at(double p, double x) {
    struct state s;
    double rho = 0, Cp, mu, lambda, CpCv, n_is, c, dTglide;
    int err = 0;
    s.p = p;
    s.x = x;
    s.T = s.Ts = s.h = s.s = 0;
    computeGenValues_px(&s.p, &s.x, &s.T, &s.Ts, &s.h, &rho, &s.s, &Cp, &mu, &lambda, &CpCv,
                        &n_is, &c, &dTglide, &err);
    s.v = 1.0 / rho;
    s.dTsh = s.T - s.Ts;
    return s;
}

/* ---- values and changes --------------------------------------------- */

typedef double(R717_STDCALL* value2_fn)(const double*, const double*);
typedef double(R717_STDCALL* value4_fn)(const double*, const double*, const double*,
                                       const double*);

struct value2 {
    const char* name;
    value2_fn f;
};
#define VALUE2(name) {#name, name},
static const struct value2 kValuesPx[] = {
    R717_C_VALUES_PX(VALUE2) R717_C_DERIVATIVES_PX(VALUE2) R717_C_SATURATION_PX(VALUE2)
    VALUE2(dTglide_p)
};

/* The quantities by name, as in struct state. */
enum quantity { Q_p, Q_x, Q_T, Q_Ts, Q_h, Q_v, Q_s, Q_dTsh };

static double quantity_of(const struct state* s, enum quantity q) {
    switch (q) {
        case Q_p: return s->p;
        case Q_x: return s->x;
        case Q_T: return s->T;
        case Q_Ts: return s->Ts;
        case Q_h: return s->h;
        case Q_v: return s->v;
        case Q_s: return s->s;
        case Q_dTsh: return s->dTsh;
    }
    return 0;
}

/* A small step of each quantity, for the first-order changes. */
static double step_of(enum quantity q) {
    switch (q) {
        case Q_p: return 1.0e3;
        case Q_x: return 0.01;
        case Q_T: case Q_Ts: case Q_dTsh: return 0.5;
        case Q_h: return 1.0e3;
        case Q_v: return 1.0e-3;
        case Q_s: return 10.0;
    }
    return 0;
}

struct value_at {
    const char* name;
    value2_fn f;
    enum quantity a, b;
};
#define AT(name, a, b) {#name, name, Q_##a, Q_##b},
static const struct value_at kValuesOther[] = {
    AT(x_ph, p, h) AT(T_ph, p, h) AT(Ts_ph, p, h) AT(dTsh_ph, p, h) AT(rho_ph, p, h)
    AT(s_ph, p, h) AT(Cp_ph, p, h) AT(lambda_ph, p, h) AT(mu_ph, p, h) AT(nu_ph, p, h)
    AT(Pr_ph, p, h) AT(CpCv_ph, p, h) AT(n_is_ph, p, h) AT(c_ph, p, h) AT(drhodp_ph, p, h)
    AT(drhodh_ph, p, h) AT(dxdp_ph, p, h) AT(dxdh_ph, p, h) AT(p_Tx, T, x) AT(p_Tsx, Ts, x)
    AT(h_pT, p, T) AT(h_ps, p, s)
};

struct change_at {
    const char* name;
    value4_fn f;
    enum quantity a, b;
};
static const struct change_at kChanges[] = {
    AT(dh_px, p, x) AT(dhsl_px, p, x) AT(dhsv_px, p, x) AT(ds_px, p, x) AT(dmu_px, p, x)
    AT(dhp_px, p, x) AT(dhx_px, p, x) AT(dvp_px, p, x) AT(dvx_px, p, x) AT(drho_px, p, x)
    AT(drhosl_px, p, x) AT(drhosv_px, p, x) AT(dv_px, p, x) AT(dT_px, p, x) AT(dTs_px, p, x)
    AT(drho_ph, p, h) AT(dCp_ph, p, h) AT(dCpCv_ph, p, h) AT(dmu_ph, p, h) AT(dc_ph, p, h)
    AT(dlambda_ph, p, h) AT(dx_ph, p, h) AT(dh_ps, p, s) AT(dh_pT, p, T) AT(dp_Tx, T, x)
};

static void values_at(const struct state* s) {
    size_t i;
    for (i = 0; i < COUNT(kValuesPx); ++i) {
        const double in[2] = {s->p, s->x};
        const double out = kValuesPx[i].f(&in[0], &in[1]);
        begin_row(kValuesPx[i].name, mode_name(), in, 2);
        put_double(out);
        end_row(0);
    }
    for (i = 0; i < COUNT(kValuesOther); ++i) {
        const struct value_at* v = &kValuesOther[i];
        const double in[2] = {quantity_of(s, v->a), quantity_of(s, v->b)};
        const double out = v->f(&in[0], &in[1]);
        begin_row(v->name, mode_name(), in, 2);
        put_double(out);
        end_row(0);
    }
    for (i = 0; i < COUNT(kChanges); ++i) {
        const struct change_at* d = &kChanges[i];
        const double in[4] = {quantity_of(s, d->a), quantity_of(s, d->b), step_of(d->a),
                              step_of(d->b)};
        const double out = d->f(&in[0], &in[1], &in[2], &in[3]);
        begin_row(d->name, mode_name(), in, 4);
        put_double(out);
        end_row(0);
    }
}

/* ---- records at (p, x) ------------------------------------------------ */

/* Output places start with a marker, so that a place a function leaves
 * alone prints the same everywhere too. */
#define MARKER (-12345.0)
#define OUTPUTS 16

struct outputs {
    double v[OUTPUTS];
    int err;
};

static struct outputs fresh_outputs(void) {
    struct outputs o;
    int i;
    for (i = 0; i < OUTPUTS; ++i) o.v[i] = MARKER;
    o.err = 0;
    return o;
}

#define OUT6(o) &(o).v[0], &(o).v[1], &(o).v[2], &(o).v[3], &(o).v[4], &(o).v[5]
#define OUT7(o) OUT6(o), &(o).v[6]
#define OUT11(o) OUT7(o), &(o).v[7], &(o).v[8], &(o).v[9], &(o).v[10]
#define OUT12(o) OUT11(o), &(o).v[11]
#define OUT15(o) OUT12(o), &(o).v[12], &(o).v[13], &(o).v[14]

/* A record call: its name, the number of its outputs before err, and the
 * call itself on the inputs and a set of outputs. */
#define RECORD_ROW(NAME, IN, N_IN, N_OUT, CALL)   \
    {                                             \
        struct outputs o = fresh_outputs();       \
        CALL;                                     \
        begin_row(NAME, mode_name(), IN, N_IN);   \
        put_doubles(o.v, N_OUT);                  \
        end_row(o.err);                           \
    }

/* A record at (p, x) with N outputs and err; with the step (dp, dx) first. */
#define PX_ROW(name, N) RECORD_ROW(#name, in, 2, N, name(pp, px, OUT##N(o), &o.err))
#define STEP_ROW(name, N) RECORD_ROW(#name, in, 4, N, name(pp, px, pdp, pdx, OUT##N(o), &o.err))

static void records_at(double p, double x) {
    const double in[4] = {p, x, 1.0e3, 0.01};
    const double *pp = &in[0], *px = &in[1], *pdp = &in[2], *pdx = &in[3];
    PX_ROW(computeGenValues_px, 12)
    PX_ROW(computeGenDxValues_px, 12)
    PX_ROW(computeGenDpValues_px, 12)
    PX_ROW(computeGenThermalValues_px, 6)
    PX_ROW(computeGenTransportValues_px, 7)
    PX_ROW(computeSatValues_px, 15)
    PX_ROW(computeSatDxValues_px, 15)
    PX_ROW(computeSatDpValues_px, 15)
    PX_ROW(computeSatThermalValues_px, 6)
    PX_ROW(computeSatTransportValues_px, 15)
    PX_ROW(computeGenValuesPipev2_px, 6)
    PX_ROW(computeDpGenValuesPipev2_px, 6)
    PX_ROW(computeDxGenValuesPipev2_px, 6)
    PX_ROW(computeSatValuesPipe_px, 11)
    PX_ROW(computeDpSatValuesPipe_px, 11)
    PX_ROW(computeDxSatValuesPipe_px, 11)
    STEP_ROW(ComputeDFGenValuesPipev2_px, 6)
    STEP_ROW(ComputeDFSatValuesPipe_px, 11)
    /* Without err. */
    RECORD_ROW("computeGenValues2_px", in, 2, 6, computeGenValues2_px(pp, px, OUT6(o)))
    RECORD_ROW("computeConcentration_px", in, 2, 2,
               computeConcentration_px(pp, px, &o.v[0], &o.v[1]))
}

/* ---- records at the input pairs ------------------------------------- */

/* The places of a general record call: the state, the properties, the
 * superheat input; v holds the density or, where v is an input, the volume. */
struct places {
    double p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, dTsh;
    int err;
};
#define PLACES 15

static void put_places(const struct places* g) {
    const double v[PLACES] = {g->p,  g->x,    g->T,    g->Ts,   g->h, g->v,       g->s,   g->Cp,
                              g->mu, g->lambda, g->CpCv, g->n_is, g->c, g->dTglide, g->dTsh};
    put_doubles(v, PLACES);
}

static struct places fresh_places(void) {
    struct places g;
    g.p = g.x = g.T = g.Ts = g.h = g.v = g.s = g.Cp = g.mu = g.lambda = MARKER;
    g.CpCv = g.n_is = g.c = g.dTglide = g.dTsh = MARKER;
    g.err = 0;
    return g;
}

#define ARGS_14(g) &g.p, &g.x, &g.T, &g.Ts, &g.h, &g.v, &g.s, &g.Cp, &g.mu, &g.lambda, \
                   &g.CpCv, &g.n_is, &g.c, &g.dTglide
#define ARGS_A(g) ARGS_14(g), &g.err
#define ARGS_AV(g) ARGS_A(g)
#define ARGS_AD(g) ARGS_14(g), &g.dTsh, &g.err
#define ARGS_ADV(g) ARGS_AD(g)
/* Without Ts (D2S: without T). */
#define ARGS_13(g, THIRD) &g.p, &g.x, &g.THIRD, &g.h, &g.v, &g.s, &g.Cp, &g.mu, &g.lambda, \
                          &g.CpCv, &g.n_is, &g.c, &g.dTglide
#define ARGS_D2(g) ARGS_13(g, T), &g.dTsh, &g.err
#define ARGS_D2V(g) ARGS_D2(g)
#define ARGS_D2S(g) ARGS_13(g, Ts), &g.dTsh, &g.err

/* A general record function at the inputs (a, b), which it reads from
 * their places IN1 and IN2. */
#define GENERAL_ROW(FN, LIST, IN1, IN2)                    \
    {                                                      \
        struct places g = fresh_places();                  \
        g.IN1 = a;                                         \
        g.IN2 = b;                                         \
        FN(ARGS_##LIST(g));                                \
        begin_row(#FN, mode_name(), ab, 2);                \
        put_places(&g);                                    \
        end_row(g.err);                                    \
    }

/* The general and the saturation record of one pair; the general record
 * without Ts of a superheat pair. */
#define PAIR_ROWS(pair, LIST, IN1, IN2)                                            \
    static void pair_##pair(double a, double b) {                                  \
        const double ab[2] = {a, b};                                               \
        GENERAL_ROW(computeGenValues_##pair, LIST, IN1, IN2)                       \
        RECORD_ROW("computeSatValues_" #pair, ab, 2, 15,                           \
                   computeSatValues_##pair(&ab[0], &ab[1], OUT15(o), &o.err))      \
    }
R717_C_INPUT_PAIRS(PAIR_ROWS)

#define PAIR2_ROWS(pair, LIST, IN1, IN2)                          \
    static void pair2_##pair(double a, double b) {                \
        const double ab[2] = {a, b};                              \
        GENERAL_ROW(computeGenValues_##pair##2, LIST, IN1, IN2)   \
    }
R717_C_INPUT_PAIRS2(PAIR2_ROWS)

struct pair_rows {
    const char* name;
    void (*rows)(double a, double b);
    enum quantity a, b;
};
#define PAIR_ENTRY(pair, LIST, IN1, IN2) {#pair, pair_##pair, Q_##IN1, Q_##IN2},
#define PAIR2_ENTRY(pair, LIST, IN1, IN2) {#pair "2", pair2_##pair, Q_##IN1, Q_##IN2},
static const struct pair_rows kPairs[] = {
    R717_C_INPUT_PAIRS(PAIR_ENTRY) R717_C_INPUT_PAIRS2(PAIR2_ENTRY)
};

/* Every pair at the quantities of the state; with `hostile`, also with one
 * or both inputs replaced by each hostile value. */
static void pairs_at(const struct state* s, int with_hostile) {
    size_t i;
    int k;
    for (i = 0; i < COUNT(kPairs); ++i) {
        const struct pair_rows* r = &kPairs[i];
        const double a = quantity_of(s, r->a), b = quantity_of(s, r->b);
        r->rows(a, b);
        if (!with_hostile) continue;
        for (k = 0; k < HOSTILE_NUMBERS; ++k) {
            r->rows(hostile(k), hostile(k));
            r->rows(hostile(k), b);
            r->rows(a, hostile(k));
        }
    }
}

/* ---- batches -------------------------------------------------------- */

/* The batch pairs in the order of enum r717_pair. */
static const char* const kBatchPairs[R717_PAIR_COUNT] = {
    "px", "ph", "pT", "TTs", "Th", "Tx", "Tsx", "hx", "vx", "dTshx", "sx", "TdTsh", "Ts", "hs",
    "hdTsh", "sdTsh", "Tv", "pv", "pdTsh", "ps", "Tsh", "Tsv", "TsdTsh", "Tss", "vdTsh", "vs", "hv",
};

/* The input quantities of a batch pair: those of its record function. */
static void batch_inputs(const char* name, enum quantity* a, enum quantity* b) {
    size_t i;
    *a = Q_p;
    *b = Q_x;
    for (i = 0; i < COUNT(kPairs); ++i)
        if (strcmp(kPairs[i].name, name) == 0) {
            *a = kPairs[i].a;
            *b = kPairs[i].b;
        }
}

static void batches(const struct state* states) {
    static const int modes[] = {R717_BILINEAR, R717_BICUBIC};
    static const char* const mode_names[] = {"batch-bilinear", "batch-bicubic"};
    int pair;
    size_t i, m;
    for (pair = 0; pair < R717_PAIR_COUNT; ++pair)
        for (m = 0; m < COUNT(modes); ++m) {
            double a[STATES], b[STATES];
            r717_gen_record gen[STATES];
            r717_sat_record sat[STATES];
            int gen_codes[STATES], sat_codes[STATES];
            enum quantity qa, qb;
            batch_inputs(kBatchPairs[pair], &qa, &qb);
            for (i = 0; i < STATES; ++i) {
                a[i] = quantity_of(&states[i], qa);
                b[i] = quantity_of(&states[i], qb);
            }
            printf("r717_gen_values %s %s returns %d\n", kBatchPairs[pair], mode_names[m],
                   r717_gen_values(pair, STATES, a, b, gen, gen_codes, modes[m]));
            printf("r717_sat_values %s %s returns %d\n", kBatchPairs[pair], mode_names[m],
                   r717_sat_values(pair, STATES, a, b, sat, sat_codes, modes[m]));
            for (i = 0; i < STATES; ++i) {
                const double ab[2] = {a[i], b[i]};
                begin_row("r717_gen_values", mode_names[m], ab, 2);
                put_doubles(&gen[i].p, sizeof gen[i] / sizeof(double));
                end_row(gen_codes[i]);
                begin_row("r717_sat_values", mode_names[m], ab, 2);
                put_doubles(&sat[i].vsl, sizeof sat[i] / sizeof(double));
                end_row(sat_codes[i]);
            }
        }
    printf("r717_gen_values unknown pair returns %d\n",
           r717_gen_values(R717_PAIR_COUNT, 0, NULL, NULL, NULL, NULL, R717_BILINEAR));
}

/* ---- unit conversions, constants, strings, sizes -------------------- */

static const double kUnitInputs[] = {0.0, 1.0, -40.0, 273.15, 1.0e5, 17.03026, 1.0e-7,
                                     1.0e300, NAN, INFINITY, -INFINITY};

static void unit_conversions(const char* when) {
    size_t i;
    for (i = 0; i < COUNT(kUnitInputs); ++i) {
        const double in[2] = {kUnitInputs[i], 17.03026};
/* The name is spelled out here, before a macro could stand for it. */
#define UNIT_ROW_1(label, name) begin_row(label, when, in, 1); put_double(name(&in[0])); end_row(0);
#define UNIT_ROW_2(label, name) begin_row(label, when, in, 2); put_double(name(&in[0], &in[1])); end_row(0);
#define UNIT_ROW(name, ARITY) UNIT_ROW_##ARITY(#name, name)
        R717_C_UNIT_CONVERSIONS(UNIT_ROW)
    }
}

static void constants_and_strings(void) {
    static const int codes[] = {0, 1, 302, 303, 405, 406, 407, 501, -1, 999};
    char a[200], b[200], c[200], d[200], e[200], f[200], g[200], names[100];
    size_t i;
#define CONSTANT_ROW(name) printf("%s", #name); put_double(name()); printf("\n");
    R717_C_CONSTANTS(CONSTANT_ROW)
    printf("getRefComNum %d\n", getRefComNum());
#define STRING_ROW(name) memset(a, 0, sizeof a); name(a); printf("%s \"%s\"\n", #name, a);
    STRING_ROW(getName)
    STRING_ROW(getVersionInfo)
    STRING_ROW(getUnitInfo)
    STRING_ROW(getFldFileInfo)
    memset(names, 0, sizeof names);
    getRefComposition(names);
    printf("getRefComposition \"%s\"\n", names);
    getVersion(a, b, c, d, e, f, g);
    printf("getVersion \"%s\" \"%s\" \"%s\" \"%s\" \"%s\" \"%s\" \"%s\"\n", a, b, c, d, e, f, g);
    for (i = 0; i < COUNT(codes); ++i)
        printf("r717_error_message %d \"%s\"\n", codes[i], r717_error_message(codes[i]));
}

/* The C types every caller's declarations rely on, bool one byte above all. */
static void sizes(void) {
    printf("sizes bool %u int %u double %u size_t %u pointer %u gen_record %u sat_record %u\n",
           (unsigned)sizeof(bool), (unsigned)sizeof(int), (unsigned)sizeof(double),
           (unsigned)sizeof(size_t), (unsigned)sizeof(void*), (unsigned)sizeof(r717_gen_record),
           (unsigned)sizeof(r717_sat_record));
}

/* With the argument "batches", only the batches: the rows other bindings
 * compare their own batch calls with. */
int main(int argc, char** argv) {
    static const bool modes[] = {true, false};
    const int only_batches = argc > 1 && strcmp(argv[1], "batches") == 0;
    static double inputs[STATES][2];
    static struct state states[STATES];
    const double p = 1.4e6, x = 0.5;
    size_t i, m;

    sizes();
    printf("Use_bilinear at load %d\n", (int)Use_bilinear);
    printf("before InitialDll: pgRefrigerant %s, T_px", pgRefrigerant ? "set" : "null");
    put_double(T_px(&p, &x));
    printf("\n");
    unit_conversions("before-InitialDll2");

    for (i = 0; i < STATES; ++i) grid_state(i, &inputs[i][0], &inputs[i][1]);
    if (only_batches) {
        InitialDll();
        Use_bilinear = modes[0];
        for (i = 0; i < STATES; ++i) states[i] = state_at(inputs[i][0], inputs[i][1]);
        batches(states);
        ReleaseDll();
        return 0;
    }
    InitialDll();
    InitialDll2();
    for (m = 0; m < COUNT(modes); ++m) {
        Use_bilinear = modes[m];
        for (i = 0; i < STATES; ++i) states[i] = state_at(inputs[i][0], inputs[i][1]);
        for (i = 0; i < STATES; ++i) {
            values_at(&states[i]);
            records_at(inputs[i][0], inputs[i][1]);
            pairs_at(&states[i], i == 0);
        }
        if (m == 0) batches(states);
    }
    Use_bilinear = true;
    unit_conversions("after-InitialDll2");
    constants_and_strings();

    ReleaseDll();
    ReleaseDll2();
    printf("after ReleaseDll: pgRefrigerant %s, T_px", pgRefrigerant ? "set" : "null");
    put_double(T_px(&p, &x));
    printf("\n");
    return 0;
}
