// Small pieces shared by the state solvers of (T, s), (h, s), the superheat
// pairs, the saturation-temperature pairs and the chord solvers: special
// result values and the rule that a failed state never leaves a solver with
// a success or warning code. The iteration shapes and the acceptance tests
// live in solvers/iteration.hpp.
#pragma once

#include <cmath>

#include <r717/error_codes.hpp>
#include <r717/records.hpp>

#include "properties/px_common.hpp"
#include "solvers/iteration.hpp"

namespace RefrigerantProperties::state_solvers {

using search::FlatStep;
using search::kNoSolution;  // special result of a solver that found no state
using search::PressureSearch;
using search::PressureSearchEnd;
using search::withinRelativeOrOn;

// Initial trial of the upward pressure searches: far outside the grid, so the
// first convergence test always fails.
inline constexpr double kFarTrial = 999999999.0;
// Placeholder B.p of a chord search: only makes the first loop test pass.
inline constexpr double kChordStartB = 1.0;

inline constexpr pxProperties kFailedState{kNoSolution, kNoSolution};

inline constexpr int kNoSolutionCode = ErrorFlagNum::NonConvergence::noSolution;
inline constexpr int kIterationCode = ErrorFlagNum::NonConvergence::maximumIterations;
inline constexpr int kMultiPhaseCode = ErrorFlagNum::NonConvergence::multipleSolution_MulPhase;
inline constexpr int kTwoPhaseCode = ErrorFlagNum::NonConvergence::multipleSolution_2ph;

// Codes that already tell the caller the state is not a solution.
constexpr bool isFailureCode(int e) {
    return e == kIterationCode || e == kNoSolutionCode ||
           e == ErrorFlagNum::outRange::outUpper::Tsout;
}

inline bool isFiniteState(const pxProperties& s) {
    return std::isfinite(s.p) && std::isfinite(s.x);
}

// A pressure that is not positive (the extrapolated tables can lead a search
// there) is no state at all.
inline bool isPhysicalState(const pxProperties& s) {
    return isFiniteState(s) && search::isPressure(s.p);
}

inline bool isMarkerState(const pxProperties& s) {
    return s.p == kNoSolution || s.x == kNoSolution;
}

// A solver that hands back the no-solution marker reports 406 or 407, and a
// state that is not a number (hostile input) or has no positive pressure
// reports 407: neither may pass as a success or as a mere warning about
// several solutions.
inline void settleFailureCode(const pxProperties& s, int& err) {
    if (isFailureCode(err)) return;
    if (isMarkerState(s))
        err = kIterationCode;
    else if (!isPhysicalState(s))
        err = kNoSolutionCode;
}

}  // namespace RefrigerantProperties::state_solvers
