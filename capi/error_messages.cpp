// The meaning of every error code the library reports, in words.
#include <r717/batch.hpp>
#include <r717/error_codes.hpp>

namespace RefrigerantProperties::batch {
namespace {

namespace ec = ErrorFlagNum;

struct ErrorMessage {
    int code;
    const char* message;
};

constexpr ErrorMessage kErrorMessages[] = {
    {0, "ok"},
    {ec::outRange::outUpper::Tout, "temperature above range"},
    {ec::outRange::outUpper::pout, "pressure out of range"},
    {ec::outRange::outUpper::xout, "quality out of range"},
    {ec::outRange::outUpper::Tsout, "saturation temperature above range"},
    {ec::outRange::outLower::Tout, "temperature below range"},
    {ec::outRange::outLower::pout, "pressure below range"},
    {ec::outRange::outLower::xout, "quality below range"},
    {ec::outRange::outLower::Ttriple, "temperature below the triple point"},
    {ec::NonConvergence::multipleSolution_Liquid, "several solutions, liquid"},
    {ec::NonConvergence::multipleSolution_2ph, "several solutions, two-phase"},
    {ec::NonConvergence::multipleSolution_Vapor, "several solutions, vapour"},
    {ec::NonConvergence::multipleSolution_Sup, "several solutions, superheated"},
    {ec::NonConvergence::multipleSolution_MulPhase, "several solutions in more than one phase"},
    {ec::NonConvergence::maximumIterations, "iteration limit reached"},
    {ec::NonConvergence::noSolution, "no solution"},
    {ec::NoDefinition::twoPhaseNoDefinition, "two-phase state, filled all the same"},
};

}  // namespace

const char* errorMessage(int code) {
    for (const ErrorMessage& e : kErrorMessages)
        if (e.code == code) return e.message;
    return "unknown code";
}

}  // namespace RefrigerantProperties::batch
