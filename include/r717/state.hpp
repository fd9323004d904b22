/// \file
/// A value-type C++ interface over the same functions as RefrigerantInterface
/// and the batch calls: solve() turns two inputs into a State (the general
/// record, with p and x in front, and a typed Code), batches take spans, and
/// makeRefrigerant() returns an owning pointer that frees its object with
/// destroyRefrigerant. Every call forwards to the batch functions, so each
/// record and code equals, bit for bit, the single call of the interface
/// operation of the same pair while Use_bilinear selects the same method;
/// Use_bilinear itself is never read.
#pragma once

#include <r717/batch.hpp>
#include <r717/error_codes.hpp>
#include <r717/r717.hpp>
#include <r717/records.hpp>
#include <r717/table_set.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>

/// The value-type interface: State, Code, solve() and makeRefrigerant().
namespace r717 {

/// The interpolation method of a call: bilinear or bicubic.
using Interpolation = RefrigerantProperties::batch::Interpolation;
/// The two inputs of a state: px, then the input pairs in interface order.
using Pair = RefrigerantProperties::batch::Pair;
/// The table set a call reads.
using TableSet = RefrigerantProperties::TableSet;
/// The general record: p and x, then the properties of the state.
using Record = RefrigerantProperties::GenRefPropertiesAll;

namespace detail {
namespace flags = ErrorFlagNum;  ///< the int codes the enumerators take their values from
}  // namespace detail

/// Every code the library reports, by meaning; the values are those of the
/// int codes of the plain interface.
enum class Code : int {
    ok = 0,  ///< a state, every property defined
    temperatureAbove = detail::flags::outRange::outUpper::Tout,            ///< temperature above the range
    pressureOutside = detail::flags::outRange::outUpper::pout,             ///< pressure outside the tables, or NaN
    qualityOutside = detail::flags::outRange::outUpper::xout,              ///< quality outside its range, or NaN
    saturationTemperatureAbove = detail::flags::outRange::outUpper::Tsout, ///< saturation temperature above the range
    temperatureBelow = detail::flags::outRange::outLower::Tout,            ///< temperature below the range
    pressureBelow = detail::flags::outRange::outLower::pout,               ///< pressure below the range
    qualityBelow = detail::flags::outRange::outLower::xout,                ///< quality below the range
    belowTriplePoint = detail::flags::outRange::outLower::Ttriple,         ///< temperature below the triple point
    severalLiquid = detail::flags::NonConvergence::multipleSolution_Liquid,   ///< several liquid states fit
    severalTwoPhase = detail::flags::NonConvergence::multipleSolution_2ph,    ///< several two-phase states fit
    severalVapour = detail::flags::NonConvergence::multipleSolution_Vapor,    ///< several vapour states fit
    severalSupercritical = detail::flags::NonConvergence::multipleSolution_Sup,  ///< several states at or above PSEUDO fit
    severalPhases = detail::flags::NonConvergence::multipleSolution_MulPhase,    ///< several phases, or any pressure, fit
    iterationLimit = detail::flags::NonConvergence::maximumIterations,     ///< the iteration limit, no state found
    noSolution = detail::flags::NonConvergence::noSolution,                ///< no state has these inputs
    twoPhase = detail::flags::NoDefinition::twoPhaseNoDefinition,          ///< two-phase state, record filled all the same
};

/// Every enumerator of Code, ok first.
inline constexpr Code kCodes[] = {
    Code::ok,           Code::temperatureAbove, Code::pressureOutside, Code::qualityOutside,
    Code::saturationTemperatureAbove, Code::temperatureBelow, Code::pressureBelow,
    Code::qualityBelow, Code::belowTriplePoint, Code::severalLiquid, Code::severalTwoPhase,
    Code::severalVapour, Code::severalSupercritical, Code::severalPhases, Code::iterationLimit,
    Code::noSolution,   Code::twoPhase,
};

/// The meaning of a code, in the words of errorMessage().
/// \param code the code
/// \return a static text, never null
inline const char* message(Code code) noexcept {
    return RefrigerantProperties::batch::errorMessage(static_cast<int>(code));
}

/// Whether a record with this code is a state: 0, or a two-phase state whose
/// record is filled all the same.
/// \param code the code
/// \return true for Code::ok and Code::twoPhase
constexpr bool isState(Code code) noexcept { return code == Code::ok || code == Code::twoPhase; }

/// A solved state: the general record and the code of the call that filled it.
struct State {
    Record record{};        ///< p and x, then the properties (zero-initialised before the call)
    Code code = Code::ok;   ///< why the record is not a state, or Code::ok

    /// Pressure, Pa.
    /// \return record.p (a special value of special_values.hpp when no state was found)
    constexpr double p() const noexcept { return record.p; }
    /// Generalised quality, dimensionless.
    /// \return record.x
    constexpr double x() const noexcept { return record.x; }
    /// Whether the record is a state.
    /// \return isState(code)
    constexpr bool ok() const noexcept { return isState(code); }
};

/// The state of the inputs (a, b) on the default table set: the record of
/// computeGenValues_<pair>, for Pair::px computeGenValues_px with p and x in
/// front.
/// \param pair which two inputs a and b are (units of Pair)
/// \param a the first input
/// \param b the second input
/// \param mode the interpolation method
/// \return the record and its code
inline State solve(Pair pair, double a, double b,
                   Interpolation mode = Interpolation::bilinear) noexcept {
    State s;
    int code = 0;
    RefrigerantProperties::batch::genValues(pair, 1, &a, &b, &s.record, &code, mode);
    s.code = static_cast<Code>(code);
    return s;
}

/// The same on the tables of the given set.
/// \param pair which two inputs a and b are
/// \param a the first input
/// \param b the second input
/// \param mode the interpolation method
/// \param set the table set
/// \return the record and its code
/// \throws std::invalid_argument for a set the library does not hold
inline State solve(Pair pair, double a, double b, Interpolation mode, TableSet set) {
    State s;
    int code = 0;
    RefrigerantProperties::batch::genValuesIn(set, pair, 1, &a, &b, &s.record, &code, mode);
    s.code = static_cast<Code>(code);
    return s;
}

namespace detail {

/// States solved per call of the batch function: the int codes of one chunk
/// sit on the stack before they become Codes.
inline constexpr std::size_t kChunk = 256;

/// The shortest of the four spans: the number of states a batch solves.
/// \param a the first inputs
/// \param b the second inputs
/// \param r the records
/// \param c the codes
/// \return the length of the shortest
template <class A, class B, class R, class C>
constexpr std::size_t batchSize(const A& a, const B& b, const R& r, const C& c) noexcept {
    return std::min({a.size(), b.size(), r.size(), c.size()});
}

/// Runs batch(offset, count, codes) chunk by chunk and converts the codes.
/// \param n the number of states
/// \param codes where the converted codes go
/// \param batch the batch call of one chunk
template <class Batch>
void inChunks(std::size_t n, std::span<Code> codes, Batch batch) {
    int chunk[kChunk];
    for (std::size_t i = 0; i < n; i += kChunk) {
        const std::size_t m = std::min(kChunk, n - i);
        batch(i, m, chunk);
        for (std::size_t k = 0; k < m; ++k) codes[i + k] = static_cast<Code>(chunk[k]);
    }
}

}  // namespace detail

/// The states of (a[i], b[i]) on the default table set, as solve() gives them
/// one by one: the records into records, the codes into codes.
/// \param pair which two inputs the arrays hold
/// \param a the first inputs
/// \param b the second inputs
/// \param records the records, one per state
/// \param codes the codes, one per state
/// \param mode the interpolation method
/// \return the number of states solved: the length of the shortest span
inline std::size_t solve(Pair pair, std::span<const double> a, std::span<const double> b,
                         std::span<Record> records, std::span<Code> codes,
                         Interpolation mode = Interpolation::bilinear) noexcept {
    const std::size_t n = detail::batchSize(a, b, records, codes);
    detail::inChunks(n, codes, [&](std::size_t i, std::size_t m, int* c) {
        RefrigerantProperties::batch::genValues(pair, m, a.data() + i, b.data() + i,
                                                records.data() + i, c, mode);
    });
    return n;
}

/// The same on the tables of the given set.
/// \param pair which two inputs the arrays hold
/// \param a the first inputs
/// \param b the second inputs
/// \param records the records, one per state
/// \param codes the codes, one per state
/// \param mode the interpolation method
/// \param set the table set
/// \return the number of states solved: the length of the shortest span
/// \throws std::invalid_argument for a set the library does not hold
inline std::size_t solve(Pair pair, std::span<const double> a, std::span<const double> b,
                         std::span<Record> records, std::span<Code> codes, Interpolation mode,
                         TableSet set) {
    const std::size_t n = detail::batchSize(a, b, records, codes);
    detail::inChunks(n, codes, [&](std::size_t i, std::size_t m, int* c) {
        RefrigerantProperties::batch::genValuesIn(set, pair, m, a.data() + i, b.data() + i,
                                                  records.data() + i, c, mode);
    });
    return n;
}

/// Frees a refrigerant object with destroyRefrigerant.
struct RefrigerantDeleter {
    /// Frees the object.
    /// \param r an object from createRefrigerant
    void operator()(RefrigerantProperties::RefrigerantInterface* r) const noexcept {
        destroyRefrigerant(r);
    }
};

/// An owning pointer to a refrigerant object.
using RefrigerantPtr = std::unique_ptr<RefrigerantProperties::RefrigerantInterface, RefrigerantDeleter>;

/// A new object on the default table set.
/// \return the object (empty when memory runs out)
inline RefrigerantPtr makeRefrigerant() noexcept { return RefrigerantPtr(createRefrigerant()); }

/// A new object on the tables of the set.
/// \param set the table set
/// \return the object (empty when memory runs out)
/// \throws std::invalid_argument for a set the library does not hold
inline RefrigerantPtr makeRefrigerant(TableSet set) {
    return RefrigerantPtr(RefrigerantProperties::createRefrigerant(set));
}

}  // namespace r717
