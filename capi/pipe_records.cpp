// Plain C functions for the pipe records: the record's fields are copied in
// order, unchanged (the pipe records already hold densities).
#include "capi/forward.hpp"

using RefrigerantProperties::GenRefPropertiesPipev2;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefPropertiesPipe;

#define R717_C_PIPE_GEN_FIELDS(X) X(T) X(Ts) X(rho) X(Cp) X(mu) X(lambda)
#define R717_C_PIPE_SAT_FIELDS(X) \
    X(rhosl) X(rhosv) X(hsl) X(hsv) X(Cpsl) X(Cpsv) X(musl) X(musv) X(lambdasl) X(lambdasv) X(sigma)

// The records at (p, x) and the first-order change records for a step.
#define R717_C_PIPE_RECORDS(X)                                                                 \
    X(computeGenValuesPipev2_px, GenRefPropertiesPipev2, AT, R717_C_NO_PLACES,                 \
      R717_C_PIPE_GEN_FIELDS)                                                                  \
    X(computeDpGenValuesPipev2_px, GenRefPropertiesPipev2, AT, R717_C_NO_PLACES,               \
      R717_C_PIPE_GEN_FIELDS)                                                                  \
    X(computeDxGenValuesPipev2_px, GenRefPropertiesPipev2, AT, R717_C_NO_PLACES,               \
      R717_C_PIPE_GEN_FIELDS)                                                                  \
    X(computeSatValuesPipe_px, SatRefPropertiesPipe, AT, R717_C_NO_PLACES,                     \
      R717_C_PIPE_SAT_FIELDS)                                                                  \
    X(computeDpSatValuesPipe_px, SatRefPropertiesPipe, AT, R717_C_NO_PLACES,                   \
      R717_C_PIPE_SAT_FIELDS)                                                                  \
    X(computeDxSatValuesPipe_px, SatRefPropertiesPipe, AT, R717_C_NO_PLACES,                   \
      R717_C_PIPE_SAT_FIELDS)                                                                  \
    X(ComputeDFGenValuesPipev2_px, GenRefPropertiesPipev2, STEP, R717_C_NO_PLACES,             \
      R717_C_PIPE_GEN_FIELDS)                                                                  \
    X(ComputeDFSatValuesPipe_px, SatRefPropertiesPipe, STEP, R717_C_NO_PLACES,                 \
      R717_C_PIPE_SAT_FIELDS)

extern "C" {

R717_C_PIPE_RECORDS(R717_C_DEFINE_RECORD_COPY)

}  // extern "C"
