/* The table of states of equality_f.f90, through r717.h: both print the same
 * lines (a label, the bit patterns of the doubles in hex, the codes), which
 * the test compares. */
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <r717/r717.h>

/* Runs a fixed grid of pressures and qualities through the single-value functions, the compute
   calls and the batch calls, first bilinear and then bicubic, and ends with a second table set,
   constants, texts and error messages. Numeric results go out through put, directly or by way of
   put_records. The scalar calls get their interpolation from the global Use_bilinear, the batch
   calls as an argument. Since the output is compared line by line, the order of calls and the
   labels must stay in step with the Fortran side. */
enum { NP = 4, NX = 5, NCODES = 8, MAX_FIELDS = 32 };
static const double kPressures[NP] = {2.0e5, 1.0e6, 4.0e6, 1.5e7};
static const double kQualities[NX] = {-0.5, 0.0, 0.35, 1.0, 1.6};
static const int kCodes[NCODES] = {0, 302, 303, 405, 406, 407, 501, 12345};

/* Copying the bytes into an integer shows differences that decimal output could round away, such
   as 0.0 against -0.0 or two NaN patterns. Fixed 16-digit hex keeps leading zeros. */
static void put(const char* label, const double* v, int n, int err) {
    printf("%s", label);
    for (int i = 0; i < n; ++i) {
        uint64_t bits;
        memcpy(&bits, &v[i], sizeof bits);
        printf(" %016" PRIX64, bits);
    }
    printf(" %d\n", err);
}

/* The NP * NX records of a batch, each of size bytes (doubles only). */
static void put_records(const char* label, const void* records, size_t size, const int* codes) {
    for (int i = 0; i < NP * NX; ++i) {
        /* A record may hold at most MAX_FIELDS doubles, 256 bytes; a larger one would overrun this
           array in the memcpy. */
        double fields[MAX_FIELDS]; /* room for either record */
        memcpy(fields, (const char*)records + i * size, size);
        put(label, fields, (int)(size / sizeof(double)), codes[i]);
    }
}

/* One state through each scalar entry point. v is scratch space that every block overwrites, so
   each block prints before the next one starts. */
static void state(double p, double x) {
    double dp = 1.0e3, dx = 0.01, dTsh = 5.0, zero = 0.0;
    double v[18];
    int err;

    v[0] = T_px(&p, &x);
    v[1] = h_px(&p, &x);
    v[2] = rho_px(&p, &x);
    v[3] = s_px(&p, &x);
    v[4] = Cp_px(&p, &x);
    v[5] = mu_px(&p, &x);
    v[6] = lambda_px(&p, &x);
    v[7] = sigma_px(&p, &x);
    v[8] = dhdp_px(&p, &x);
    v[9] = dh_px(&p, &x, &dp, &dx);
    v[10] = dTglide_p(&p, &zero);
    /* These functions return no error code, so a constant 0 fills that column. */
    put("values_px", v, 11, 0);

    err = 0;
    computeGenValues_px(&p, &x, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                        &v[9], &v[10], &v[11], &err);
    put("gen_px", v, 12, err);
    /* Saved now, as the next compute call overwrites v. v[3] is the density, so its reciprocal is
       the specific volume that the (T, v) call needs. */
    double T = v[0], vol = 1.0 / v[3];

    /* (p, h) of that record: the values, then the record solved from them. */
    double h = v[2];
    double ph[3] = {T_ph(&p, &h), x_ph(&p, &h), rho_ph(&p, &h)};
    put("values_ph", ph, 3, 0);
    double pp = p, xx = 0.0, hh = h;
    err = 0;
    computeGenValues_ph(&pp, &xx, &v[0], &v[1], &hh, &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                        &v[8], &v[9], &v[10], &err);
    /* Pressure and quality travel in their own variables, so they are appended behind the 11
       outputs to be printed with them: 13 values in all. */
    v[11] = pp;
    v[12] = xx;
    put("gen_ph", v, 13, err);

    /* Superheat given: dTsh is an input after the record. */
    pp = p;
    err = 0;
    computeGenValues_pdTsh(&pp, &xx, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                           &v[8], &v[9], &v[10], &v[11], &dTsh, &err);
    v[12] = pp;
    v[13] = xx;
    put("gen_pdTsh", v, 14, err);

    /* (T, v) of the (p, x) record: v in the place of rho. */
    double TT = T, vv = vol;
    err = 0;
    computeGenValues_Tv(&pp, &xx, &TT, &v[0], &v[1], &vv, &v[2], &v[3], &v[4], &v[5], &v[6],
                        &v[7], &v[8], &v[9], &err);
    v[10] = pp;
    v[11] = xx;
    v[12] = TT;
    v[13] = vv;
    put("gen_Tv", v, 14, err);

    /* No superheat at the quality: inside the two-phase band any pressure fits. */
    xx = x;
    err = 0;
    /* pp is not reset for this call: it enters with whatever the (T, v) call left there. */
    computeGenValues_dTshx2(&pp, &xx, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                            &v[8], &v[9], &v[10], &zero, &err);
    v[11] = pp;
    v[12] = xx;
    put("gen_dTshx2", v, 13, err);

    err = 0;
    computeSatValues_px(&p, &x, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                        &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &err);
    put("sat_px", v, 15, err);

    err = 0;
    computeGenValuesPipev2_px(&p, &x, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &err);
    put("pipe_px", v, 6, err);
}

/* Pressure is the outer index, as in main's loops: i = 7 gives kPressures[1] = 1.0e6 and
   kQualities[2] = 0.35. */
static void states_of(double* a, double* b) {
    for (int i = 0; i < NP * NX; ++i) {
        a[i] = kPressures[i / NX];
        b[i] = kQualities[i % NX];
    }
}

static void batch(int interpolation) {
    double a[NP * NX], b[NP * NX];
    r717_gen_record records[NP * NX];
    r717_sat_record saturation[NP * NX];
    int codes[NP * NX];
    states_of(a, b);
    int result = r717_gen_values(R717_PAIR_PX, NP * NX, a, b, records, codes, interpolation);
    put_records("batch_gen", records, sizeof records[0], codes);
    printf("batch_result %d\n", result);
    /* Reuses codes and result, so the general records and their result must be printed before this
       call. */
    result = r717_sat_values(R717_PAIR_PX, NP * NX, a, b, saturation, codes, interpolation);
    put_records("batch_sat", saturation, sizeof saturation[0], codes);
    printf("batch_result %d\n", result);
}

/* The second table set through an object of it, and a refused set. */
static void other_set(void) {
    double a[NP * NX], b[NP * NX];
    r717_gen_record records[NP * NX];
    int codes[NP * NX];
    states_of(a, b);
    r717_refrigerant* gao = r717_create(R717_GAO2023);
    int result = r717_gen_values_of(gao, R717_PAIR_PX, NP * NX, a, b, records, codes, R717_BILINEAR);
    /* records and codes start uninitialised, so they are printed only after a call that returned
       0. */
    if (result == 0) put_records("set_gen", records, sizeof records[0], codes);
    printf("set_result %d %d\n", result, r717_table_set_of(gao));
    r717_destroy(gao);
    /* Evaluated in its own statement because C leaves the order of function arguments open: inside
       the printf, r717_last_error could run before the refused create. */
    const int refused = r717_create(7) == NULL;
    printf("refused %d %s\n", refused, r717_last_error());
}

int main(void) {
    char name[14], version[7][200];
    double celsius = 20.0, constants[4];

    InitialDll();
    InitialDll2();
    for (int bilinear = 1; bilinear >= 0; --bilinear) {
        Use_bilinear = bilinear;
        for (int i = 0; i < NP; ++i)
            for (int j = 0; j < NX; ++j)
                state(kPressures[i], kQualities[j]);
        batch(bilinear ? R717_BILINEAR : R717_BICUBIC);
    }
    /* The loop ends with the switch at 0, so bilinear is set again for the calls that follow. */
    Use_bilinear = true;
    other_set();

    constants[0] = pc();
    constants[1] = Tc();
    constants[2] = MolarMass();
    constants[3] = C_to_F(&celsius);
    /* The last column carries the number from getRefComNum here, not an error code. */
    put("constants", constants, 4, getRefComNum());

    getName(name);
    printf("name %s\n", name);
    getVersion(version[0], version[1], version[2], version[3], version[4], version[5],
               version[6]);
    for (int i = 0; i < 7; ++i)
        printf("version %d %s\n", i + 1, version[i]);
    for (int i = 0; i < NCODES; ++i)
        printf("code %d %s\n", kCodes[i], r717_error_message(kCodes[i]));
    ReleaseDll2();
    ReleaseDll();
    return 0;
}
