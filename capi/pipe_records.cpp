// Plain C functions for the pipe records: the record's fields are copied in
// order, unchanged (the pipe records already hold densities).
#include "capi/forward.hpp"

using RefrigerantProperties::GenRefPropertiesPipev2;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefPropertiesPipe;

// The two pipe records, GEN and SAT, and their fields in list order.
#define R717_C_PIPE_RECORD_GEN GenRefPropertiesPipev2
#define R717_C_PIPE_RECORD_SAT SatRefPropertiesPipe
#define R717_C_PIPE_FIELDS_GEN(X) X(T) X(Ts) X(rho) X(Cp) X(mu) X(lambda)
#define R717_C_PIPE_FIELDS_SAT(X) \
    X(rhosl) X(rhosv) X(hsl) X(hsv) X(Cpsl) X(Cpsv) X(musl) X(musv) X(lambdasl) X(lambdasv) X(sigma)

// X(name, record, inputs): the records at (p, x) and the first-order change
// records for a step (dp, dx) at (p, x).
#define R717_C_PIPE_RECORDS(X)                                                             \
    X(computeGenValuesPipev2_px, GEN, AT) X(computeSatValuesPipe_px, SAT, AT)              \
    X(computeDpGenValuesPipev2_px, GEN, AT) X(computeDxGenValuesPipev2_px, GEN, AT)        \
    X(computeDpSatValuesPipe_px, SAT, AT) X(computeDxSatValuesPipe_px, SAT, AT)            \
    X(ComputeDFGenValuesPipev2_px, GEN, STEP) X(ComputeDFSatValuesPipe_px, SAT, STEP)

#define R717_C_DEFINE_PIPE(name, KIND, INPUTS)                                              \
    R717_C_DEFINE_RECORD_COPY(name, R717_C_PIPE_RECORD_##KIND, INPUTS, R717_C_NO_PLACES, \
                              R717_C_PIPE_FIELDS_##KIND)

extern "C" {

R717_C_PIPE_RECORDS(R717_C_DEFINE_PIPE)

}  // extern "C"
