// The meaning of every error code the library reports, in words.
#include <r717/batch.hpp>
#include <r717/error_codes.hpp>

#include <iterator>

namespace RefrigerantProperties::batch {
namespace {

namespace ec = ErrorFlagNum;

// The codes and their messages, in the same order.
constexpr int kCodes[] = {
    0,
    ec::outRange::outUpper::Tout,
    ec::outRange::outUpper::pout,
    ec::outRange::outUpper::xout,
    ec::outRange::outUpper::Tsout,
    ec::outRange::outLower::Tout,
    ec::outRange::outLower::pout,
    ec::outRange::outLower::xout,
    ec::outRange::outLower::Ttriple,
    ec::NonConvergence::multipleSolution_Liquid,
    ec::NonConvergence::multipleSolution_2ph,
    ec::NonConvergence::multipleSolution_Vapor,
    ec::NonConvergence::multipleSolution_Sup,
    ec::NonConvergence::multipleSolution_MulPhase,
    ec::NonConvergence::maximumIterations,
    ec::NonConvergence::noSolution,
    ec::NoDefinition::twoPhaseNoDefinition,
};
// Entry i describes entry i of kCodes, so a new code goes into both lists at the same position.
constexpr const char* kMessages[] = {
    "ok",
    "temperature above range",
    "pressure out of range",
    "quality out of range",
    "saturation temperature above range",
    "temperature below range",
    "pressure below range",
    "quality below range",
    "temperature below the triple point",
    "several solutions, liquid",
    "several solutions, two-phase",
    "several solutions, vapour",
    "several solutions, superheated",
    "several solutions in more than one phase",
    "iteration limit reached",
    "no solution",
    "two-phase state, filled all the same",
};
// Catches a forgotten entry, but compares lengths only: two swapped messages would still compile.
static_assert(std::size(kCodes) == std::size(kMessages));

}  // namespace

// Returns a string literal, which lives as long as the program and must not be freed.
const char* errorMessage(int code) {
    // A plain search, since nothing here relies on the codes being consecutive; the first match
    // wins.
    for (std::size_t i = 0; i < std::size(kCodes); ++i)
        if (kCodes[i] == code) return kMessages[i];
    // Codes outside the list end here, so the result is never null.
    return "unknown code";
}

// A view of the static array without a copy, starting with 0 for "ok".
std::span<const int> errorCodes() { return kCodes; }

}  // namespace RefrigerantProperties::batch
