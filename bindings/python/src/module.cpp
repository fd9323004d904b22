// r717._core: the batch interface and the unit conversions for numpy. The
// record arrays are numpy structured arrays with the records' own layout, so
// the batch writes straight into them; the GIL is released while it runs.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <r717/batch.hpp>
#include <r717/r717.hpp>

#include <cstddef>

namespace py = pybind11;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::SatRefProperties;
namespace batch = RefrigerantProperties::batch;

namespace {

using Inputs = py::array_t<double, py::array::c_style | py::array::forcecast>;

// n records and codes of one pair from two one-dimensional arrays of equal
// length (the Python layer broadcasts and flattens).
template <class Record, auto Batch>
py::tuple evaluate(int pair, const Inputs& a, const Inputs& b, bool bicubic) {
    if (pair < 0 || pair >= batch::kPairCount) throw py::value_error("unknown input pair");
    if (a.ndim() != 1 || b.ndim() != 1 || a.size() != b.size())
        throw py::value_error("inputs must be one-dimensional arrays of one length");
    const auto n = static_cast<std::size_t>(a.size());
    py::array_t<Record> records(static_cast<py::ssize_t>(n));
    py::array_t<int> codes(static_cast<py::ssize_t>(n));
    const double* pa = a.data();
    const double* pb = b.data();
    Record* out = records.mutable_data();
    int* err = codes.mutable_data();
    const auto mode = bicubic ? batch::Interpolation::bicubic : batch::Interpolation::bilinear;
    {
        py::gil_scoped_release unlocked;
        Batch(static_cast<batch::Pair>(pair), n, pa, pb, out, err, mode);
    }
    return py::make_tuple(records, codes);
}

// The loop of single calls of computeGenValues_ph over the same arrays, the
// reference a timing of the batch compares with.
py::array_t<GenRefPropertiesAll> singleCallsPh(const Inputs& p, const Inputs& h) {
    if (p.ndim() != 1 || h.ndim() != 1 || p.size() != h.size())
        throw py::value_error("inputs must be one-dimensional arrays of one length");
    py::array_t<GenRefPropertiesAll> records(p.size());
    const double* pp = p.data();
    const double* ph = h.data();
    GenRefPropertiesAll* out = records.mutable_data();
    const auto n = static_cast<std::size_t>(p.size());
    {
        py::gil_scoped_release unlocked;
        RefrigerantProperties::RefrigerantInterface* r = createRefrigerant();
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = GenRefPropertiesAll{};
            int err = 0;
            r->computeGenValues_ph(pp[i], ph[i], &out[i], err);
        }
        destroyRefrigerant(r);
    }
    return records;
}

// One unit conversion as a numpy ufunc-like function of x (and M).
template <double (kvo::unitInterface::*Op)(double)>
double convert1(double x) {
    static kvo::unitInterface* const u = createUnit();
    return (u->*Op)(x);
}
template <double (kvo::unitInterface::*Op)(double, double)>
double convert2(double x, double M) {
    static kvo::unitInterface* const u = createUnit();
    return (u->*Op)(x, M);
}

}  // namespace

PYBIND11_MODULE(_core, m) {
    m.doc() = "Batch evaluation of the r717 ammonia property tables.";
    PYBIND11_NUMPY_DTYPE(GenRefPropertiesAll, p, x, T, Ts, v, h, s, Cp, mu, lambda, CpCv, n_is,
                         c, dTglide);
    PYBIND11_NUMPY_DTYPE(SatRefProperties, vsl, vsv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv,
                         lambdasl, lambdasv, sigma, csl, csv);

    m.def("gen_values", &evaluate<GenRefPropertiesAll, batch::genValues>, py::arg("pair"),
          py::arg("a"), py::arg("b"), py::arg("bicubic") = false,
          "General records and codes of the states (a[i], b[i]) of a pair (index into PAIRS).");
    m.def("sat_values", &evaluate<SatRefProperties, batch::satValues>, py::arg("pair"),
          py::arg("a"), py::arg("b"), py::arg("bicubic") = false,
          "Saturation records and codes of the states (a[i], b[i]) of a pair.");
    m.def("single_calls_ph", &singleCallsPh, py::arg("p"), py::arg("h"),
          "Records of computeGenValues_ph called once per state (for timings).");
    m.def("error_message", &batch::errorMessage, py::arg("code"), "The meaning of an error code.");

    // The pairs in the order of the batch interface's numbering.
    py::tuple pairs(batch::kPairCount);
    for (int i = 0; i < batch::kPairCount; ++i) pairs[i] = batch::kPairNames[i];
    m.attr("PAIRS") = pairs;

    py::module_ units = m.def_submodule("units", "Unit conversions of single values or arrays.");
#define R717_PY_CONVERSION_1(name) \
    units.def(#name, py::vectorize(&convert1<&kvo::unitInterface::name>), py::arg("x"));
#define R717_PY_CONVERSION_2(name)                                                      \
    units.def(#name, py::vectorize(&convert2<&kvo::unitInterface::name>), py::arg("x"), \
              py::arg("M"), "M: molar mass in g/mol.");
#define R717_PY_CONVERSION(name, ARITY) R717_PY_CONVERSION_##ARITY(name)
    R717_UNIT_OPERATIONS(R717_PY_CONVERSION)
#undef R717_PY_CONVERSION
#undef R717_PY_CONVERSION_1
#undef R717_PY_CONVERSION_2
}
