// Plain C functions for the pipe records: the record's fields are copied in
// order, unchanged (the pipe records already hold densities).
#include "capi/forward.hpp"

using RefrigerantProperties::GenRefPropertiesPipev2;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefPropertiesPipe;

namespace {

// The pipe records by the fields they hold, for the copy back.
#define R717_PIPE_GEN_FIELDS(X) X(T) X(Ts) X(rho) X(Cp) X(mu) X(lambda)
#define R717_PIPE_SAT_FIELDS(X) \
    X(rhosl) X(rhosv) X(hsl) X(hsv) X(Cpsl) X(Cpsv) X(musl) X(musv) X(lambdasl) X(lambdasv) X(sigma)
#define R717_PIPE_POINTER_MEMBER(f) double* f;
#define R717_PIPE_COPY_FIELD(f) *out.f = record.f;

struct PipeGenOut {
    R717_PIPE_GEN_FIELDS(R717_PIPE_POINTER_MEMBER)
};
struct PipeSatOut {
    R717_PIPE_SAT_FIELDS(R717_PIPE_POINTER_MEMBER)
};

void scatter(const GenRefPropertiesPipev2& record, const PipeGenOut& out) {
    R717_PIPE_GEN_FIELDS(R717_PIPE_COPY_FIELD)
}
void scatter(const SatRefPropertiesPipe& record, const PipeSatOut& out) {
    R717_PIPE_SAT_FIELDS(R717_PIPE_COPY_FIELD)
}

template <class Record>
using PipeOperation = void (RefrigerantInterface::*)(double, double, Record*, int&);
template <class Record>
using PipeStepOperation = void (RefrigerantInterface::*)(double, double, double, double,
                                                         Record*, int&);

template <class Record, class Out>
void pipeRecord(PipeOperation<Record> op, const double* p, const double* x, const Out& out,
                int* err) {
    RefrigerantInterface* r = pgRefrigerant;
    if (r == nullptr) return;
    const double pv = *p;
    const double xv = *x;
    Record record{};
    (r->*op)(pv, xv, &record, *err);
    scatter(record, out);
}

template <class Record, class Out>
void pipeStepRecord(PipeStepOperation<Record> op, const double* p, const double* x,
                    const double* dp, const double* dx, const Out& out, int* err) {
    RefrigerantInterface* r = pgRefrigerant;
    if (r == nullptr) return;
    const double pv = *p;
    const double xv = *x;
    const double dpv = *dp;
    const double dxv = *dx;
    Record record{};
    (r->*op)(pv, xv, dpv, dxv, &record, *err);
    scatter(record, out);
}

}  // namespace

#define R717_C_OUT_PIPE_GEN PipeGenOut{T, Ts, rho, Cp, mu, lambda}
#define R717_C_OUT_PIPE_SAT \
    PipeSatOut{rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv, sigma}

// X(name, GEN or SAT) for the records at (p, x) and for the step records.
#define R717_C_PIPE_RECORDS(X)                                                   \
    X(computeGenValuesPipev2_px, GEN) X(computeDpGenValuesPipev2_px, GEN)        \
    X(computeDxGenValuesPipev2_px, GEN) X(computeSatValuesPipe_px, SAT)          \
    X(computeDpSatValuesPipe_px, SAT) X(computeDxSatValuesPipe_px, SAT)
#define R717_C_PIPE_STEP_RECORDS(X) \
    X(ComputeDFGenValuesPipev2_px, GEN) X(ComputeDFSatValuesPipe_px, SAT)

#define R717_C_DEFINE_PIPE(name, KIND)                                                 \
    void name(const double* p, const double* x, R717_C_PARAMS_PIPE_##KIND) {           \
        pipeRecord(&RefrigerantInterface::name, p, x, R717_C_OUT_PIPE_##KIND, err);    \
    }
#define R717_C_DEFINE_PIPE_STEP(name, KIND)                                            \
    void name(const double* p, const double* x, const double* dp, const double* dx,    \
              R717_C_PARAMS_PIPE_##KIND) {                                             \
        pipeStepRecord(&RefrigerantInterface::name, p, x, dp, dx, R717_C_OUT_PIPE_##KIND, \
                       err);                                                           \
    }

extern "C" {

R717_C_PIPE_RECORDS(R717_C_DEFINE_PIPE)
R717_C_PIPE_STEP_RECORDS(R717_C_DEFINE_PIPE_STEP)

}  // extern "C"
