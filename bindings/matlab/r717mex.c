/* r717mex: the MEX gateway of the +r717 package for MATLAB and Octave.
 *
 *   S = r717mex('state', pair, a, b, options...)       general records
 *   S = r717mex('sat', pair, a, b, options...)         saturation records
 *   S = r717mex('saturation', 'T'|'p', value, options...)
 *   names = r717mex('pairs')                           the 27 pair names
 *   C = r717mex('constants')                           critical point, table range
 *   text = r717mex('message', code)                    a code's meaning
 *
 * a and b are real numeric arrays that broadcast as implicit expansion does;
 * S is a struct of double arrays of the broadcast shape, one a field, and an
 * int32 array `code`. Options: 'Interpolation' 'bilinear' | 'bicubic',
 * 'Errors' 'nan' (default: every value NaN where the state has no answer or
 * lies outside the tables) | 'code' (the library's values) | 'error' (raise),
 * 'Model' 'tr1993' (default) | 'gao2023' (the table set), 'Reference'
 * 'ASHRAE' (default) | 'IIR' | 'NBP' (the zero of h and s, on input and
 * output, from the set's own saturated liquid).
 * The states are evaluated in chunks by the library's batch functions, so
 * that the records never take more memory than one chunk.
 *
 * Plain C99 and the C Matrix API (mxGetPr, separate complex), so that the
 * same file compiles with MATLAB's mex, Octave's mkoctfile --mex and any C
 * compiler either supports. Every failure is a MATLAB error with an
 * identifier; memory comes from mxMalloc, which the error unwinds. */
#include <math.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include "mex.h"

#include <r717/r717.h>

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))
#define CHUNK 4096 /* states a batch call evaluates at a time */

/* ---- the records, as arrays of doubles ---------------------------------- */

static const char* const kGenFields[] = {"p",  "x",      "T",    "Ts",   "v", "h", "s",
                                         "Cp", "mu",     "lambda", "CpCv", "n_is", "c",
                                         "dTglide"};
static const char* const kSatFields[] = {"vsl",  "vsv",  "hsl",      "hsv",      "ssl",
                                         "ssv",  "Cpsl", "Cpsv",     "musl",     "musv",
                                         "lambdasl", "lambdasv", "sigma", "csl", "csv"};
#define GEN_FIELDS COUNT(kGenFields)
#define SAT_FIELDS COUNT(kSatFields)
/* The records are their fields in this order and nothing else. */
typedef char gen_record_is_its_fields[sizeof(r717_gen_record) == GEN_FIELDS * sizeof(double) ? 1 : -1];
typedef char sat_record_is_its_fields[sizeof(r717_sat_record) == SAT_FIELDS * sizeof(double) ? 1 : -1];

/* BEGIN generated [pairs] by tools/surface/generate.py from tools/surface/manifest.py */
static const char* const kPairs[R717_PAIR_COUNT] = {
    "px", "ph", "pT", "TTs", "Th", "Tx", "Tsx", "hx", "vx", "dTshx", "sx", "TdTsh", "Ts", "hs",
    "hdTsh", "sdTsh", "Tv", "pv", "pdTsh", "ps", "Tsh", "Tsv", "TsdTsh", "Tss", "vdTsh", "vs", "hv",
};
static const char kPairList[] =
    "px ph pT TTs Th Tx Tsx hx vx dTshx sx TdTsh Ts hs hdTsh sdTsh Tv pv "
    "pdTsh ps Tsh Tsv TsdTsh Tss vdTsh vs hv";
/* END generated [pairs] */

/* ---- the answers a surface may show -------------------------------------- */

/* The values a solver writes into p when it has no single state. */
static const double kMarkers[] = {777777777.0, 999999999.0, 88888888.0};
/* The quality a failed (p, T) iteration leaves. */
static const double kQualityMarker = 10.0;

enum { kTwoPhase = 501, kFirstSeveral = 401, kLastSeveral = 405 };

/* In range, two-phase, or one of several solutions: the values stand. */
static int code_keeps_values(int code) {
    return code == 0 || code == kTwoPhase || (code >= kFirstSeveral && code <= kLastSeveral);
}

static int is_marker(double p, double x) {
    size_t i;
    for (i = 0; i < COUNT(kMarkers); ++i)
        if (p == kMarkers[i]) return 1;
    return fabs(x) == kQualityMarker;
}

/* ---- options ------------------------------------------------------------- */

enum errors { ERRORS_NAN, ERRORS_CODE, ERRORS_RAISE };
enum reference { REFERENCE_ASHRAE, REFERENCE_IIR, REFERENCE_NBP };

struct options {
    int interpolation;
    enum errors errors;
    int set; /* an r717_table_set */
    enum reference reference;
};

/* MATLAB's strings ("ph") as char arrays; anything else as it is. */
static const mxArray* as_chars(const mxArray* a) {
    mxArray* in[1];
    mxArray* out[1];
    if (!mxIsClass(a, "string")) return a;
    in[0] = (mxArray*)a;
    if (mexCallMATLAB(1, out, 1, in, "char") != 0) return a;
    return out[0];
}

/* A char row vector as a C string, or an error naming what it is for. */
static void text_of(const mxArray* a, char* out, size_t size, const char* what) {
    a = as_chars(a);
    if (!mxIsChar(a) || mxGetNumberOfDimensions(a) != 2 || mxGetM(a) > 1 ||
        mxGetN(a) >= size || mxGetString(a, out, (mwSize)size) != 0)
        mexErrMsgIdAndTxt("r717:badInput", "r717: %s must be a short text", what);
}

static int same_text(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        const char ca = (*a >= 'A' && *a <= 'Z') ? (char)(*a - 'A' + 'a') : *a;
        const char cb = (*b >= 'A' && *b <= 'Z') ? (char)(*b - 'A' + 'a') : *b;
        if (ca != cb) return 0;
    }
    return *a == *b;
}

static struct options options_of(int n, const mxArray* const* args) {
    struct options o = {R717_BILINEAR, ERRORS_NAN, R717_TR1993, REFERENCE_ASHRAE};
    char name[32], value[32];
    int i;
    if (n % 2 != 0)
        mexErrMsgIdAndTxt("r717:badInput", "r717: options come in name-value pairs");
    for (i = 0; i < n; i += 2) {
        text_of(args[i], name, sizeof name, "an option name");
        text_of(args[i + 1], value, sizeof value, "an option value");
        if (same_text(name, "Model")) {
            /* Set names are exact, as everywhere in the library. */
            o.set = r717_table_set_named(value);
            if (o.set < 0 || r717_table_set_name(o.set) == NULL)
                mexErrMsgIdAndTxt("r717:badInput", "r717: unknown model '%s' (models: 'tr1993', "
                                  "'gao2023')", value);
        } else if (same_text(name, "Reference") && same_text(value, "ASHRAE"))
            o.reference = REFERENCE_ASHRAE;
        else if (same_text(name, "Reference") && same_text(value, "IIR"))
            o.reference = REFERENCE_IIR;
        else if (same_text(name, "Reference") && same_text(value, "NBP"))
            o.reference = REFERENCE_NBP;
        else if (same_text(name, "Reference"))
            mexErrMsgIdAndTxt("r717:badInput", "r717: 'Reference' cannot be '%s' ('ASHRAE', "
                              "'IIR' or 'NBP')", value);
        else if (same_text(name, "Interpolation") && same_text(value, "bilinear"))
            o.interpolation = R717_BILINEAR;
        else if (same_text(name, "Interpolation") && same_text(value, "bicubic"))
            o.interpolation = R717_BICUBIC;
        else if (same_text(name, "Errors") && same_text(value, "nan"))
            o.errors = ERRORS_NAN;
        else if (same_text(name, "Errors") && same_text(value, "code"))
            o.errors = ERRORS_CODE;
        else if (same_text(name, "Errors") && same_text(value, "error"))
            o.errors = ERRORS_RAISE;
        else if (same_text(name, "Interpolation") || same_text(name, "Errors"))
            mexErrMsgIdAndTxt("r717:badInput", "r717: '%s' cannot be '%s' ('Interpolation': "
                              "'bilinear' or 'bicubic'; 'Errors': 'nan', 'code' or 'error')",
                              name, value);
        else
            mexErrMsgIdAndTxt("r717:badInput", "r717: unknown option '%s' (options: "
                              "'Interpolation', 'Errors', 'Model', 'Reference')", name);
    }
    return o;
}

static int pair_of(const mxArray* a) {
    char name[16];
    int i;
    a = as_chars(a);
    if (mxIsChar(a) && mxGetM(a) <= 1 && mxGetN(a) < sizeof name &&
        mxGetString(a, name, sizeof name) == 0)
        for (i = 0; i < R717_PAIR_COUNT; ++i)
            if (strcmp(name, kPairs[i]) == 0) return i;
    mexErrMsgIdAndTxt("r717:badPair", "r717: unknown input pair; pairs: %s", kPairList);
    return -1;
}

/* ---- inputs and their broadcast ------------------------------------------- */

/* A real, full, non-logical numeric array, read as doubles. */
struct input {
    mwSize ndims;
    const mwSize* dims;
    const double* values;
};

static struct input input_of(const mxArray* a, const char* what) {
    struct input in;
    mwSize n, i;
    if (!mxIsNumeric(a) || mxIsComplex(a) || mxIsSparse(a))
        mexErrMsgIdAndTxt("r717:badInput", "r717: %s must be a real numeric array", what);
    in.ndims = mxGetNumberOfDimensions(a);
    in.dims = mxGetDimensions(a);
    n = (mwSize)mxGetNumberOfElements(a);
    if (mxIsDouble(a)) {
        in.values = mxGetPr(a);
    } else {
        /* Other classes (single, integers) as doubles: a copy. */
        double* copy = (double*)mxMalloc((n ? n : 1) * sizeof(double));
        const mxClassID id = mxGetClassID(a);
        const void* data = mxGetData(a);
        for (i = 0; i < n; ++i) {
            switch (id) {
                case mxSINGLE_CLASS: copy[i] = ((const float*)data)[i]; break;
                case mxINT8_CLASS: copy[i] = ((const signed char*)data)[i]; break;
                case mxUINT8_CLASS: copy[i] = ((const unsigned char*)data)[i]; break;
                case mxINT16_CLASS: copy[i] = ((const short*)data)[i]; break;
                case mxUINT16_CLASS: copy[i] = ((const unsigned short*)data)[i]; break;
                case mxINT32_CLASS: copy[i] = ((const int*)data)[i]; break;
                case mxUINT32_CLASS: copy[i] = ((const unsigned int*)data)[i]; break;
                case mxINT64_CLASS: copy[i] = (double)((const long long*)data)[i]; break;
                case mxUINT64_CLASS: copy[i] = (double)((const unsigned long long*)data)[i]; break;
                default: mexErrMsgIdAndTxt("r717:badInput", "r717: %s: unsupported class", what);
            }
        }
        in.values = copy;
    }
    return in;
}

static mwSize dim_of(const struct input* in, mwSize k) { return k < in->ndims ? in->dims[k] : 1; }

/* The states: the shape of the broadcast of a and b, and both expanded to
 * it (the inputs themselves where they have that shape already). */
struct states {
    mwSize ndims;
    mwSize dims[32];
    size_t n;
    const double *a, *b;
};

static const double* expanded(const struct input* in, const struct states* s) {
    mwSize k, stride[32], at[32];
    size_t i, from = 0;
    double* out;
    int same = 1;
    for (k = 0; k < s->ndims; ++k) same = same && dim_of(in, k) == s->dims[k];
    if (same) return in->values;
    out = (double*)mxMalloc((s->n ? s->n : 1) * sizeof(double));
    /* Column-major strides of the input; a dimension it has as 1 repeats. */
    for (k = 0; k < s->ndims; ++k) {
        stride[k] = k == 0 ? 1 : stride[k - 1] * dim_of(in, k - 1);
        at[k] = 0;
    }
    for (i = 0; i < s->n; ++i) {
        out[i] = in->values[from];
        for (k = 0; k < s->ndims; ++k) {
            const int repeats = dim_of(in, k) == 1;
            if (++at[k] < s->dims[k]) {
                if (!repeats) from += stride[k];
                break;
            }
            if (!repeats) from -= stride[k] * (at[k] - 1);
            at[k] = 0;
        }
    }
    return out;
}

static struct states broadcast(const struct input* a, const struct input* b) {
    struct states s;
    mwSize k;
    s.ndims = a->ndims > b->ndims ? a->ndims : b->ndims;
    if ((size_t)s.ndims > COUNT(s.dims))
        mexErrMsgIdAndTxt("r717:badInput", "r717: too many dimensions");
    s.n = 1;
    for (k = 0; k < s.ndims; ++k) {
        const mwSize da = dim_of(a, k), db = dim_of(b, k);
        if (da != db && da != 1 && db != 1)
            mexErrMsgIdAndTxt("r717:badInput",
                              "r717: the inputs' sizes are incompatible (dimension %d: %d and %d)",
                              (int)k + 1, (int)da, (int)db);
        s.dims[k] = da == 1 ? db : da;
        s.n *= s.dims[k];
    }
    s.a = expanded(a, &s);
    s.b = expanded(b, &s);
    return s;
}

/* ---- evaluation ---------------------------------------------------------- */

/* One batch call: set, pair, n states, records of `fields` doubles each. */
typedef int (*batch_fn)(int set, int pair, size_t n, const double* a, const double* b,
                        double* records, int* codes, int interpolation);

static int gen_batch(int set, int pair, size_t n, const double* a, const double* b,
                     double* records, int* codes, int interpolation) {
    return r717_gen_values_in(set, pair, n, a, b, (r717_gen_record*)records, codes,
                              interpolation);
}

static int sat_batch(int set, int pair, size_t n, const double* a, const double* b,
                     double* records, int* codes, int interpolation) {
    return r717_sat_values_in(set, pair, n, a, b, (r717_sat_record*)records, codes,
                              interpolation);
}

/* Output arrays: one a field, of the states' shape. */
struct columns {
    size_t count;
    double* field[GEN_FIELDS > SAT_FIELDS ? GEN_FIELDS : SAT_FIELDS];
};

/* Every state of the pair into the columns (record fields in order) and the
 * codes. */
static void evaluate(batch_fn batch, int set, int pair, const struct states* s,
                     int interpolation, struct columns* out, int* codes) {
    double* records = (double*)mxMalloc(CHUNK * out->count * sizeof(double));
    size_t start, i, f;
    for (start = 0; start < s->n; start += CHUNK) {
        const size_t n = s->n - start < CHUNK ? s->n - start : CHUNK;
        if (batch(set, pair, n, s->a + start, s->b + start, records, codes + start, interpolation) != 0)
            mexErrMsgIdAndTxt("r717:internal", "r717: the batch call refused its arguments");
        for (i = 0; i < n; ++i)
            for (f = 0; f < out->count; ++f) out->field[f][start + i] = records[i * out->count + f];
    }
    mxFree(records);
}

/* ---- the error policy ---------------------------------------------------- */

static void raise_for(size_t index, int code) {
    mexErrMsgIdAndTxt("r717:noAnswer", "r717: state %lu has no answer: code %d, %s",
                      (unsigned long)index + 1, code, r717_error_message(code));
}

/* States without an answer: their values NaN, or an error. `p` and `x`
 * are the general record's columns, where there is one. */
static void apply_errors(enum errors errors, size_t n, const int* codes, const double* p,
                         const double* x, double* const* fields, size_t count) {
    size_t i, f;
    if (errors == ERRORS_CODE) return;
    for (i = 0; i < n; ++i) {
        const int bad = !code_keeps_values(codes[i]) || (p && is_marker(p[i], x[i]));
        if (!bad) continue;
        if (errors == ERRORS_RAISE) raise_for(i, codes[i]);
        for (f = 0; f < count; ++f) fields[f][i] = mxGetNaN();
    }
}

/* ---- results ------------------------------------------------------------- */

/* A 1x1 struct of the given field names, each a double array of the states'
 * shape, and `code`; the columns point at the double arrays. */
static mxArray* result(const struct states* s, const char* const* names, size_t count,
                       double** columns, int** codes) {
    const char* all[2 + GEN_FIELDS + SAT_FIELDS + 1];
    mxArray* out;
    mxArray* code;
    size_t f;
    for (f = 0; f < count; ++f) all[f] = names[f];
    all[count] = "code";
    out = mxCreateStructMatrix(1, 1, (int)count + 1, all);
    for (f = 0; f < count; ++f) {
        mxArray* field = mxCreateNumericArray(s->ndims, s->dims, mxDOUBLE_CLASS, mxREAL);
        columns[f] = mxGetPr(field);
        mxSetFieldByNumber(out, 0, (int)f, field);
    }
    code = mxCreateNumericArray(s->ndims, s->dims, mxINT32_CLASS, mxREAL);
    *codes = (int*)mxGetData(code);
    mxSetFieldByNumber(out, 0, (int)count, code);
    return out;
}

/* ---- reference states --------------------------------------------------- */

/* The shifts of h and s of a reference state: its h = the tables' h + dh,
 * s alike, from the set's own saturated liquid (as the Python package
 * forms them). */
struct offsets {
    double dh, ds;
};

static struct offsets offsets_of(int set, enum reference reference) {
    static const double kIirT = 273.15, kIirH = 200.0e3, kIirS = 1.0e3, kNbpP = 101325.0;
    struct offsets d = {0.0, 0.0};
    r717_gen_record liquid;
    const double zero = 0.0;
    int code = 0;
    if (reference == REFERENCE_ASHRAE) return d;
    if (r717_gen_values_in(set, reference == REFERENCE_IIR ? R717_PAIR_TX : R717_PAIR_PX, 1,
                           reference == REFERENCE_IIR ? &kIirT : &kNbpP, &zero, &liquid, &code,
                           R717_BILINEAR) != 0)
        mexErrMsgIdAndTxt("r717:internal", "r717: %s", r717_last_error());
    d.dh = (reference == REFERENCE_IIR ? kIirH : 0.0) - liquid.h;
    d.ds = (reference == REFERENCE_IIR ? kIirS : 0.0) - liquid.s;
    return d;
}

/* The two inputs of a pair by its name ("Tsh": Ts, h), as quantity names. */
static const char* const kQuantities[] = {"dTsh", "Ts", "T", "p", "h", "v", "s", "x"};

static char input_of_pair(int pair, int second) {
    const char* name = kPairs[pair];
    size_t q, r;
    for (q = 0; q < COUNT(kQuantities); ++q) {
        const size_t len = strlen(kQuantities[q]);
        if (strncmp(name, kQuantities[q], len) != 0) continue;
        for (r = 0; r < COUNT(kQuantities); ++r)
            if (strcmp(name + len, kQuantities[r]) == 0) {
                const char* input = second ? kQuantities[r] : kQuantities[q];
                return input[1] == '\0' ? input[0] : '?';
            }
    }
    return '?';
}

/* An input of h or s in the tables' own reference (a copy). */
static const double* unshifted(const double* in, size_t n, char quantity, struct offsets d) {
    const double shift = quantity == 'h' ? d.dh : quantity == 's' ? d.ds : 0.0;
    double* out;
    size_t i;
    if (shift == 0.0) return in;
    out = (double*)mxMalloc((n ? n : 1) * sizeof(double));
    for (i = 0; i < n; ++i) out[i] = in[i] - shift;
    return out;
}

/* The h and s fields of a result in the reference. */
static void shift_outputs(const char* const* names, double* const* fields, size_t count,
                          size_t n, struct offsets d) {
    size_t f, i;
    if (d.dh == 0.0 && d.ds == 0.0) return;
    for (f = 0; f < count; ++f) {
        const char* name = names[f];
        const int is_h = strcmp(name, "h") == 0 || strcmp(name, "hsl") == 0 ||
                         strcmp(name, "hsv") == 0;
        const int is_s = strcmp(name, "s") == 0 || strcmp(name, "ssl") == 0 ||
                         strcmp(name, "ssv") == 0;
        if (!is_h && !is_s) continue;
        for (i = 0; i < n; ++i) fields[f][i] += is_h ? d.dh : d.ds;
    }
}

/* ---- the saturation line the tables hold --------------------------------- */

/* One source of the saturation range: the library's saturation batches. */
typedef int (*saturation_fn)(int set, size_t n, const double* in, r717_saturation_record* out,
                             int* codes, int interpolation);

/* The saturated states at n inputs, in chunks; `records` may be NULL when
 * only the codes are wanted. */
static void saturation_states(saturation_fn batch, int set, size_t n, const double* in,
                              int interpolation, r717_saturation_record* records, int* codes) {
    r717_saturation_record* chunk =
        (r717_saturation_record*)mxMalloc(CHUNK * sizeof(r717_saturation_record));
    size_t start;
    for (start = 0; start < n; start += CHUNK) {
        const size_t m = n - start < CHUNK ? n - start : CHUNK;
        if (batch(set, m, in + start, records ? records + start : chunk, codes + start,
                  interpolation) != 0)
            mexErrMsgIdAndTxt("r717:internal", "r717: %s", r717_last_error());
    }
    mxFree(chunk);
}

enum { kPAbove = 302, kPBelow = -302 };

/* The saturation records at (p, x) off the tables' saturation line: the
 * range code of p in place of the library's (which repeats the record at
 * PSEUDO above it); not with 'Errors', 'code'. */
static void mark_off_line(const struct options* o, const struct states* s, int* codes) {
    int* line;
    size_t i;
    if (o->errors == ERRORS_CODE) return;
    line = (int*)mxMalloc((s->n ? s->n : 1) * sizeof(int));
    saturation_states(r717_saturation_at_p_in, o->set, s->n, s->a, o->interpolation, NULL, line);
    for (i = 0; i < s->n; ++i)
        if (line[i] == kPAbove || line[i] == kPBelow) codes[i] = line[i];
    mxFree(line);
}

/* r717mex('state' | 'sat', pair, a, b, options...); the saturation records
 * at (p, x) with the range codes of the pressure. */
static mxArray* records_command(int general, int nrhs, const mxArray* prhs[]) {
    struct input a, b;
    struct states s;
    struct options o;
    struct columns cols;
    struct offsets d;
    int pair;
    int* codes;
    mxArray* out;
    if (nrhs < 4)
        mexErrMsgIdAndTxt("r717:badInput", "r717: give an input pair and two input arrays");
    pair = pair_of(prhs[1]);
    a = input_of(prhs[2], "the first input");
    b = input_of(prhs[3], "the second input");
    o = options_of(nrhs - 4, prhs + 4);
    d = offsets_of(o.set, o.reference);
    s = broadcast(&a, &b);
    s.a = unshifted(s.a, s.n, input_of_pair(pair, 0), d);
    s.b = unshifted(s.b, s.n, input_of_pair(pair, 1), d);
    cols.count = general ? GEN_FIELDS : SAT_FIELDS;
    out = result(&s, general ? kGenFields : kSatFields, cols.count, cols.field, &codes);
    evaluate(general ? gen_batch : sat_batch, o.set, pair, &s, o.interpolation, &cols, codes);
    if (!general && pair == R717_PAIR_PX) mark_off_line(&o, &s, codes);
    apply_errors(o.errors, s.n, codes, general ? cols.field[0] : NULL,
                 general ? cols.field[1] : NULL, cols.field, cols.count);
    shift_outputs(general ? kGenFields : kSatFields, cols.field, cols.count, s.n, d);
    return out;
}

/* r717mex('saturation', 'T' | 'p', value, options...): p and T of the
 * saturated state, then the saturation record, from the library's
 * saturation batches: off the tables' saturation line a range code and NaN
 * (in every mode: there is no value to keep). */
static mxArray* saturation_command(int nrhs, const mxArray* prhs[]) {
    static const char* const names[2 + SAT_FIELDS] = {
        "p", "T", "vsl", "vsv", "hsl", "hsv", "ssl", "ssv", "Cpsl", "Cpsv", "musl", "musv",
        "lambdasl", "lambdasv", "sigma", "csl", "csv"};
    static const double zero = 0.0;
    static const mwSize one[2] = {1, 1};
    char which[4];
    struct input value, scalar = {2, one, &zero};
    struct states s;
    struct options o;
    double* columns[2 + SAT_FIELDS];
    r717_saturation_record* records;
    int* codes;
    int by_T;
    size_t i, f;
    mxArray* out;
    if (nrhs < 3)
        mexErrMsgIdAndTxt("r717:badInput", "r717: saturation('T', T) or saturation('p', p)");
    text_of(prhs[1], which, sizeof which, "saturation's first argument ('T' or 'p')");
    by_T = strcmp(which, "T") == 0;
    if (!by_T && strcmp(which, "p") != 0)
        mexErrMsgIdAndTxt("r717:badInput", "r717: saturation('T', T) or saturation('p', p)");
    value = input_of(prhs[2], by_T ? "T" : "p");
    o = options_of(nrhs - 3, prhs + 3);
    s = broadcast(&value, &scalar);
    out = result(&s, names, COUNT(names), columns, &codes);
    records = (r717_saturation_record*)mxMalloc((s.n ? s.n : 1) * sizeof(r717_saturation_record));
    saturation_states(by_T ? r717_saturation_at_T_in : r717_saturation_at_p_in, o.set, s.n, s.a,
                      o.interpolation, records, codes);
    for (i = 0; i < s.n; ++i) {
        /* The record is T, p, then the saturation fields. */
        const double* fields = &records[i].T;
        columns[0][i] = records[i].p;
        columns[1][i] = records[i].T;
        for (f = 0; f < SAT_FIELDS; ++f) columns[2 + f][i] = fields[2 + f];
    }
    mxFree(records);
    apply_errors(o.errors, s.n, codes, NULL, NULL, columns, COUNT(names));
    shift_outputs(names, columns, COUNT(names), s.n, offsets_of(o.set, o.reference));
    return out;
}

/* r717mex('constants'): the critical and triple points, the molar mass and
 * the range of the tables. */
static mxArray* constants_command(void) {
    static const char* const names[] = {"pc", "Tc", "Ttriple", "M", "p_min", "p_max",
                                        "p_sat_max", "T_sat_min", "T_sat_max"};
    double ends[2], values[COUNT(names)];
    r717_saturation_record line[2];
    int codes[2];
    InitialDll(); /* the constants come from the published instance */
    ends[0] = pbegin();
    ends[1] = pcPseudo();
    saturation_states(r717_saturation_at_p_in, R717_TR1993, 2, ends, R717_BILINEAR, line, codes);
    values[0] = pc();
    values[1] = Tc();
    values[2] = Tlow();
    values[3] = MolarMass();
    values[4] = ends[0];
    values[5] = pend();
    values[6] = ends[1];
    values[7] = line[0].T;
    values[8] = line[1].T;
    mxArray* out = mxCreateStructMatrix(1, 1, (int)COUNT(names), (const char**)names);
    size_t f;
    for (f = 0; f < COUNT(names); ++f)
        mxSetFieldByNumber(out, 0, (int)f, mxCreateDoubleScalar(values[f]));
    return out;
}

static mxArray* pairs_command(void) {
    mxArray* out = mxCreateCellMatrix(1, R717_PAIR_COUNT);
    int i;
    for (i = 0; i < R717_PAIR_COUNT; ++i) mxSetCell(out, i, mxCreateString(kPairs[i]));
    return out;
}

static mxArray* message_command(int nrhs, const mxArray* prhs[]) {
    if (nrhs != 2 || !mxIsNumeric(prhs[1]) || mxGetNumberOfElements(prhs[1]) != 1)
        mexErrMsgIdAndTxt("r717:badInput", "r717: message(code) takes one number");
    return mxCreateString(r717_error_message((int)mxGetScalar(prhs[1])));
}

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    char command[16];
    (void)nlhs;
    if (nrhs < 1)
        mexErrMsgIdAndTxt("r717:badInput", "r717mex: the internal gateway of the +r717 package; "
                          "see help r717.state");
    text_of(prhs[0], command, sizeof command, "the command");
    if (strcmp(command, "state") == 0)
        plhs[0] = records_command(1, nrhs, prhs);
    else if (strcmp(command, "sat") == 0)
        plhs[0] = records_command(0, nrhs, prhs);
    else if (strcmp(command, "saturation") == 0)
        plhs[0] = saturation_command(nrhs, prhs);
    else if (strcmp(command, "pairs") == 0)
        plhs[0] = pairs_command();
    else if (strcmp(command, "constants") == 0)
        plhs[0] = constants_command();
    else if (strcmp(command, "message") == 0)
        plhs[0] = message_command(nrhs, prhs);
    else
        mexErrMsgIdAndTxt("r717:badInput", "r717mex: unknown command '%s'", command);
}
