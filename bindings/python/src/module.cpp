// r717._core: the batch interface and the unit conversions for numpy. The
// record arrays are numpy structured arrays with the records' own layout, so
// the batch writes straight into them; the GIL is released while it runs.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <r717/batch.hpp>
#include <r717/r717.hpp>
#include <r717/table_set.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "units/unit_operations.hpp"

namespace py = pybind11;
using RefrigerantProperties::GenRefProperties;
using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::GenRefPropertiesPipeph;
using RefrigerantProperties::GenRefPropertiesPipepx;
using RefrigerantProperties::GenRefPropertiesPipev2;
using RefrigerantProperties::SatRefPropertiesPipe;
using RefrigerantProperties::SatRefProperties;
namespace batch = RefrigerantProperties::batch;

namespace {

using Inputs = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Each array is held against the first one, so the list has to name at least one input, which
// every caller here does. Length zero passes and leads to empty results. It throws a Python
// exception type, so it runs while the GIL is still held.
void checkInputs(std::initializer_list<const Inputs*> inputs) {
    // size() counts the elements of all dimensions: a 2 by 3 array has size 6 and would match a
    // vector of 6. The ndim test is what turns it away.
    for (const Inputs* in : inputs)
        if (in->ndim() != 1 || in->size() != (*inputs.begin())->size())
            throw py::value_error("inputs must be one-dimensional arrays of one length");
}

// Called from inside the batch lambdas, where the GIL is released; that is allowed because it
// touches no Python object.
batch::Interpolation modeOf(bool bicubic) {
    return bicubic ? batch::Interpolation::bicubic : batch::Interpolation::bilinear;
}

// A table set by its index (TableSet); one the library does not hold is a
// ValueError.
RefrigerantProperties::TableSet setOf(int set) {
    // The cast checks nothing by itself; tableSetAvailable decides whether the number may go on to
    // a batch.
    const auto out = static_cast<RefrigerantProperties::TableSet>(set);
    if (!RefrigerantProperties::tableSetAvailable(out))
        throw py::value_error("no table set " + std::to_string(set) + " in this library");
    return out;
}

// Both ends are tested before the cast. The upper bound is the enumerator x, so x has to stay the
// last one, and the numbers in the message have to follow the enumeration.
batch::Along alongOf(int along) {
    if (along < 0 || along > static_cast<int>(batch::Along::x))
        throw py::value_error("along must be 0 (values), 1 (p) or 2 (x)");
    return static_cast<batch::Along>(along);
}

// Records and codes of a batch at the states (p[i], x[i]), or of the steps
// (dp[i], dx[i]) from them; the batch runs without the GIL.
template <class Record, class Run>
py::tuple recordsOf(std::initializer_list<const Inputs*> inputs, Run run) {
    // Comes first because run reads n elements from every input, and n is taken from the first
    // input alone.
    checkInputs(inputs);
    const auto n = static_cast<std::size_t>((*inputs.begin())->size());
    // numpy hands out this memory uncleared, so the caller sees just what run writes. The Record
    // type must have been registered with PYBIND11_NUMPY_DTYPE by then, or pybind11 throws here.
    py::array_t<Record> records(static_cast<py::ssize_t>(n));
    py::array_t<int> codes(static_cast<py::ssize_t>(n));
    // mutable_data can throw when an array is not writeable, so both pointers are fetched while
    // the GIL is held.
    Record* out = records.mutable_data();
    int* err = codes.mutable_data();
    {
        // The inner block ends the release before make_tuple, which creates Python objects. If run
        // throws, the destructor takes the GIL back during unwinding.
        py::gil_scoped_release unlocked;
        run(n, out, err);
    }
    // The tuple takes references to the two arrays; the records are not copied.
    return py::make_tuple(records, codes);
}

// n records and codes of one pair from two one-dimensional arrays of equal
// length (the Python layer broadcasts and flattens).
template <class Record, auto Batch>
py::tuple evaluate(int pair, const Inputs& a, const Inputs& b, bool bicubic, int set) {
    // Valid pairs are 0 to kPairCount - 1. The test has to precede the cast to batch::Pair in the
    // lambda, and like setOf it throws, so it stays outside the part that runs without the GIL.
    if (pair < 0 || pair >= batch::kPairCount) throw py::value_error("unknown input pair");
    const auto in = setOf(set);
    return recordsOf<Record>({&a, &b}, [&](std::size_t n, Record* out, int* err) {
        // data() merely reads the pointer stored in the array and changes no reference count, so
        // it can be called without the GIL.
        Batch(in, static_cast<batch::Pair>(pair), n, a.data(), b.data(), out, err,
              modeOf(bicubic));
    });
}

using Set = RefrigerantProperties::TableSet;

// The batch function is a template argument, so each binding gets its own wrapper and the
// signature is checked at compile time. along picks the values or their derivative in p or x; it
// and the set are checked before any array is allocated.
template <class Record,
          void (*Batch)(Set, batch::Along, std::size_t, const double*, const double*, Record*,
                        int*, batch::Interpolation)>
py::tuple familyRecords(int along, const Inputs& p, const Inputs& x, bool bicubic, int set) {
    const batch::Along which = alongOf(along);
    const Set in = setOf(set);
    return recordsOf<Record>({&p, &x}, [&](std::size_t n, Record* out, int* err) {
        Batch(in, which, n, p.data(), x.data(), out, err, modeOf(bicubic));
    });
}

// The same path as familyRecords for batches that have no along argument.
template <class Record, void (*Batch)(Set, std::size_t, const double*, const double*, Record*,
                                      int*, batch::Interpolation)>
py::tuple plainRecords(const Inputs& p, const Inputs& x, bool bicubic, int set) {
    const Set in = setOf(set);
    return recordsOf<Record>({&p, &x}, [&](std::size_t n, Record* out, int* err) {
        Batch(in, n, p.data(), x.data(), out, err, modeOf(bicubic));
    });
}

// Element i of all four arrays belongs together: the state (p[i], x[i]) and its step (dp[i],
// dx[i]). The four therefore share one length, and a single step for many states has to be
// repeated by the caller.
template <class Record,
          void (*Batch)(Set, std::size_t, const double*, const double*, const double*,
                        const double*, Record*, int*, batch::Interpolation)>
py::tuple changeRecords(const Inputs& p, const Inputs& x, const Inputs& dp, const Inputs& dx,
                        bool bicubic, int set) {
    const Set in = setOf(set);
    return recordsOf<Record>({&p, &x, &dp, &dx}, [&](std::size_t n, Record* out, int* err) {
        Batch(in, n, p.data(), x.data(), dp.data(), dx.data(), out, err, modeOf(bicubic));
    });
}

// The saturated states at temperatures (at_T) or pressures, with their
// range codes.
py::tuple saturationAt(bool atT, const Inputs& values, bool bicubic, int set) {
    const Set in = setOf(set);
    // With a single input the length test holds trivially, but the array must still be
    // one-dimensional.
    return recordsOf<batch::SaturationRecord>(
        {&values}, [&](std::size_t n, batch::SaturationRecord* out, int* err) {
            (atT ? batch::saturationAtTIn : batch::saturationAtPIn)(in, n, values.data(), out,
                                                                     err, modeOf(bicubic));
        });
}

// One value per state, without codes, from a batch run without the GIL.
template <class Value, class Run>
py::array_t<Value> valuesOf(const Inputs& a, const Inputs& b, Run run) {
    // Same order as in recordsOf: check, allocate and fetch the pointer with the GIL, then run
    // without it.
    checkInputs({&a, &b});
    py::array_t<Value> values(a.size());
    Value* out = values.mutable_data();
    {
        py::gil_scoped_release unlocked;
        run(static_cast<std::size_t>(a.size()), out);
    }
    return values;
}

// One record of four slopes per state. No codes come back, so a caller who needs them has to use
// one of the record functions.
py::array_t<batch::PhSlopes> phSlopes(const Inputs& p, const Inputs& h, bool bicubic, int set) {
    const Set in = setOf(set);
    return valuesOf<batch::PhSlopes>(p, h, [&](std::size_t n, batch::PhSlopes* out) {
        batch::phSlopesIn(in, n, p.data(), h.data(), out, modeOf(bicubic));
    });
}

py::array_t<double> pxVolumes(const Inputs& p, const Inputs& x, bool bicubic, int set) {
    const Set in = setOf(set);
    return valuesOf<double>(p, x, [&](std::size_t n, double* out) {
        batch::pxVolumesIn(in, n, p.data(), x.data(), out, modeOf(bicubic));
    });
}

// The fluid's and the tables' constants, by the names of the interface.
py::dict constants(int set) {
    // The object belongs to this function until destroyRefrigerant below; every value is turned
    // into a Python object before that.
    RefrigerantProperties::RefrigerantInterface* r =
        RefrigerantProperties::createRefrigerant(setOf(set));
    py::dict c;
    c["pc"] = r->pc();
    c["Tc"] = r->Tc();
    c["MolarMass"] = r->MolarMass();
    c["pcPseudo"] = r->pcPseudo();
    c["pchlPseudo"] = r->pchlPseudo();
    c["pchvPseudo"] = r->pchvPseudo();
    c["pbegin"] = r->pbegin();
    c["pend"] = r->pend();
    c["qbegin"] = r->qbegin();
    c["qend"] = r->qend();
    c["Tlow"] = r->Tlow();
    c["Thigh"] = r->Thigh();
    c["Tbeg"] = r->Tbeg();
    c["Tend"] = r->Tend();
    // Taken from the batch namespace and not from r, so it is the same for every table set.
    c["Ttriple"] = batch::kTriplePointTemperature;
    // Copied while r still exists, so the dict keeps nothing that belongs to r.
    c["name"] = std::string(r->getName());
    c["table_set"] = std::string(RefrigerantProperties::tableSetName(setOf(set)));
    destroyRefrigerant(r);
    return c;
}

// The loop of single calls of computeGenValues_ph over the same arrays, the
// reference a timing of the batch compares with.
py::array_t<GenRefPropertiesAll> singleCallsPh(const Inputs& p, const Inputs& h) {
    // The same rule as checkInputs, written out for the two arrays.
    if (p.ndim() != 1 || h.ndim() != 1 || p.size() != h.size())
        throw py::value_error("inputs must be one-dimensional arrays of one length");
    py::array_t<GenRefPropertiesAll> records(p.size());
    const double* pp = p.data();
    const double* ph = h.data();
    GenRefPropertiesAll* out = records.mutable_data();
    const auto n = static_cast<std::size_t>(p.size());
    {
        // The refrigerant object is created and destroyed inside this block, so a timing of the
        // function includes that cost once, not once per state.
        py::gil_scoped_release unlocked;
        RefrigerantProperties::RefrigerantInterface* r = createRefrigerant();
        for (std::size_t i = 0; i < n; ++i) {
            // The array memory starts uncleared; this makes a field that the call leaves unwritten
            // read as 0.
            out[i] = GenRefPropertiesAll{};
            // Starts at 0 for each state, so no code carries over to the next. Only the records
            // are returned.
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
    // Each instantiation, so each conversion, makes its own unit object on the first call and
    // keeps it for the life of the process. C++ guarantees that this initialization happens once
    // even with several threads.
    static kvo::unitInterface* const u = createUnit();
    return (u->*Op)(x);
}
// Op is a template argument so that the result is a plain function of doubles, the form
// py::vectorize can broadcast over arrays.
template <double (kvo::unitInterface::*Op)(double, double)>
double convert2(double x, double M) {
    static kvo::unitInterface* const u = createUnit();
    return (u->*Op)(x, M);
}

}  // namespace

// The name _core must match the file name of the built module, or Python cannot import it. The
// dtype registrations run during the import and so precede any call that allocates record arrays.
PYBIND11_MODULE(_core, m) {
    m.doc() = "Batch evaluation of the r717 ammonia property tables.";
    // The macro reads offset and size of each listed field from the struct, and the names become
    // the numpy field names. A member left out of the list would still take its space in the array
    // but be invisible in Python.
    PYBIND11_NUMPY_DTYPE(GenRefPropertiesAll, p, x, T, Ts, v, h, s, Cp, mu, lambda, CpCv, n_is,
                         c, dTglide);
    PYBIND11_NUMPY_DTYPE(SatRefProperties, vsl, vsv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv,
                         lambdasl, lambdasv, sigma, csl, csv);

    // The py::arg entries match the C++ parameters by position, so their order must follow
    // evaluate. Without further arguments a call is bilinear and uses table set 0.
    m.def("gen_values", &evaluate<GenRefPropertiesAll, batch::genValuesIn>, py::arg("pair"),
          py::arg("a"), py::arg("b"), py::arg("bicubic") = false, py::arg("set") = 0,
          "General records and codes of the states (a[i], b[i]) of a pair (index into PAIRS).");
    m.def("sat_values", &evaluate<SatRefProperties, batch::satValuesIn>, py::arg("pair"),
          py::arg("a"), py::arg("b"), py::arg("bicubic") = false, py::arg("set") = 0,
          "Saturation records and codes of the states (a[i], b[i]) of a pair.");
    // Unlike GenRefPropertiesAll, this record has no p and x fields.
    PYBIND11_NUMPY_DTYPE(GenRefProperties, T, Ts, v, h, s, Cp, mu, lambda, CpCv, n_is, c,
                         dTglide);
    PYBIND11_NUMPY_DTYPE(GenRefPropertiesPipeph, T, Ts, rho, Cp, mu, lambda, drhodp, drhodh);
    PYBIND11_NUMPY_DTYPE(GenRefPropertiesPipepx, T, Ts, rho, h, Cp, mu, lambda, hp, hx, vp, vx);
    PYBIND11_NUMPY_DTYPE(GenRefPropertiesPipev2, T, Ts, rho, Cp, mu, lambda);
    PYBIND11_NUMPY_DTYPE(SatRefPropertiesPipe, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv,
                         lambdasl, lambdasv, sigma);
    PYBIND11_NUMPY_DTYPE(batch::PhSlopes, drhodp, drhodh, dxdp, dxdh);
    m.def("px_records", &familyRecords<GenRefProperties, batch::pxRecordsIn>, py::arg("along"),
          py::arg("p"), py::arg("x"), py::arg("bicubic") = false, py::arg("set") = 0,
          "computeGenValues_px (along 0), computeGenDpValues_px (1) or computeGenDxValues_px (2).");
    // along counts as in px_records: 0 for the values, 1 for Dp, 2 for Dx. The two pipe families
    // below use the same numbers.
    m.def("sat_px_records", &familyRecords<SatRefProperties, batch::satPxRecordsIn>,
          py::arg("along"), py::arg("p"), py::arg("x"), py::arg("bicubic") = false, py::arg("set") = 0,
          "computeSatValues_px, computeSatDpValues_px or computeSatDxValues_px.");
    m.def("pipe_records", &familyRecords<GenRefPropertiesPipev2, batch::pipeRecordsIn>,
          py::arg("along"), py::arg("p"), py::arg("x"), py::arg("bicubic") = false, py::arg("set") = 0,
          "computeGenValuesPipev2_px and its Dp and Dx forms.");
    m.def("pipe_sat_records", &familyRecords<SatRefPropertiesPipe, batch::pipeSatRecordsIn>,
          py::arg("along"), py::arg("p"), py::arg("x"), py::arg("bicubic") = false, py::arg("set") = 0,
          "computeSatValuesPipe_px and its Dp and Dx forms.");
    m.def("pipe_ph_records", &plainRecords<GenRefPropertiesPipeph, batch::pipePhRecordsIn>,
          py::arg("p"), py::arg("x"), py::arg("bicubic") = false, py::arg("set") = 0, "computeGenValuesPipePH_px.");
    m.def("pipe_px_records", &plainRecords<GenRefPropertiesPipepx, batch::pipePxRecordsIn>,
          py::arg("p"), py::arg("x"), py::arg("bicubic") = false, py::arg("set") = 0, "computeGenValuesPipePX_px.");
    m.def("pipe_changes", &changeRecords<GenRefPropertiesPipev2, batch::pipeChangesIn>,
          py::arg("p"), py::arg("x"), py::arg("dp"), py::arg("dx"), py::arg("bicubic") = false, py::arg("set") = 0,
          "ComputeDFGenValuesPipev2_px.");
    m.def("pipe_sat_changes", &changeRecords<SatRefPropertiesPipe, batch::pipeSatChangesIn>,
          py::arg("p"), py::arg("x"), py::arg("dp"), py::arg("dx"), py::arg("bicubic") = false, py::arg("set") = 0,
          "ComputeDFSatValuesPipe_px.");
    m.def("ph_slopes", &phSlopes, py::arg("p"), py::arg("h"), py::arg("bicubic") = false, py::arg("set") = 0,
          "drhodp_ph, drhodh_ph, dxdp_ph and dxdh_ph at (p, h).");
    m.def("px_volumes", &pxVolumes, py::arg("p"), py::arg("x"), py::arg("bicubic") = false, py::arg("set") = 0,
          "v_px at (p, x).");
    // The types of the fields are looked up while this line runs, so a record type used as a field
    // has to be registered earlier.
    PYBIND11_NUMPY_DTYPE(batch::SaturationRecord, T, p, sat);
    // at_T has no default: the caller must say whether the values are temperatures or pressures,
    // since the numbers alone do not tell.
    m.def("saturation_at", &saturationAt, py::arg("at_T"), py::arg("values"),
          py::arg("bicubic") = false, py::arg("set") = 0,
          "Saturated states at temperatures (at_T) or pressures, with range codes.");
    m.def("constants", &constants, py::arg("set") = 0, "The fluid's and the tables' constants by interface name.");
    m.def("single_calls_ph", &singleCallsPh, py::arg("p"), py::arg("h"),
          "Records of computeGenValues_ph called once per state (for timings).");
    m.def("error_message", &batch::errorMessage, py::arg("code"), "The meaning of an error code.");
    m.def(
        "table_set_named",
        [](const std::string& name) {
            RefrigerantProperties::TableSet set{};
            // The name is looked up first, and set is tested only once that has succeeded. An
            // unknown name and a known set that this library does not hold both give -1 instead of
            // an exception.
            if (!RefrigerantProperties::tableSetNamed(name.c_str(), &set) ||
                !RefrigerantProperties::tableSetAvailable(set))
                return -1;
            // The cast also keeps both returns of the lambda an int, which the deduced return type
            // requires.
            return static_cast<int>(set);
        },
        py::arg("name"), "The index of a table set by its short name, or -1 when none.");

    // The pairs in the order of the batch interface's numbering.
    py::tuple pairs(batch::kPairCount);
    // The position is the number the batch functions take as pair: PAIRS[i] names the pair that
    // gen_values and sat_values evaluate for i.
    for (int i = 0; i < batch::kPairCount; ++i) pairs[i] = batch::kPairNames[i];
    m.attr("PAIRS") = pairs;

    py::module_ units = m.def_submodule("units", "Unit conversions of single values or arrays.");
// One name serves twice: as a string for Python and as the member of unitInterface. An entry abc
// of arity 1 becomes units.def("abc", ...) around convert1<&kvo::unitInterface::abc>.
#define R717_PY_CONVERSION_1(name) \
    units.def(#name, py::vectorize(&convert1<&kvo::unitInterface::name>), py::arg("x"));
// x and M broadcast against each other, so one molar mass can serve a whole array of x.
#define R717_PY_CONVERSION_2(name)                                                      \
    units.def(#name, py::vectorize(&convert2<&kvo::unitInterface::name>), py::arg("x"), \
              py::arg("M"), "M: molar mass in g/mol.");
// The arity is pasted onto the macro name: (abc, 2) turns into R717_PY_CONVERSION_2(abc). It
// therefore has to be a literal 1 or 2 in the list.
#define R717_PY_CONVERSION(name, ARITY) R717_PY_CONVERSION_##ARITY(name)
    // The list macro applies the given macro to each of its entries, so a conversion added there
    // is bound here without a change to this code, provided its arity is 1 or 2.
    R717_UNIT_OPERATIONS(R717_PY_CONVERSION)
#undef R717_PY_CONVERSION
#undef R717_PY_CONVERSION_1
#undef R717_PY_CONVERSION_2
}
