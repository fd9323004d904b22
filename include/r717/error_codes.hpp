/// \file
/// Range and solver codes reported through the int& argument of record and
/// solver operations (0 is success). A state with a 3xx or 4xx code has no
/// trustworthy value; 501 is a valid two-phase state whose record is filled
/// all the same.
#pragma once

/// The codes, by kind.
namespace ErrorFlagNum {
/// Out-of-range codes.
namespace outRange {
/// Above the range (302 and 303 cover below as well).
namespace outUpper {
constexpr int Tout = 301;   ///< temperature above the range (recognised, never reported)
constexpr int pout = 302;   ///< pressure outside the tables, below or above them, or NaN
constexpr int xout = 303;   ///< generalised quality outside the valid range of its pressure, or NaN
constexpr int Tsout = 304;  ///< saturation temperature above the saturation range
}  // namespace outUpper
/// Below the range: defined for callers.
namespace outLower {
constexpr int Tout = -301;     ///< temperature below the range
constexpr int pout = -302;     ///< pressure below the range
constexpr int xout = -303;     ///< quality below the range
constexpr int Ttriple = -305;  ///< temperature below the triple point
}  // namespace outLower
}  // namespace outRange
/// Codes of the solvers of the two-input states.
namespace NonConvergence {
constexpr int multipleSolution_Liquid = 401;    ///< several states fit, liquid
constexpr int multipleSolution_2ph = 402;       ///< several states fit, two-phase
constexpr int multipleSolution_Vapor = 403;     ///< several states fit, vapour
constexpr int multipleSolution_Sup = 404;       ///< several states fit, at or above PSEUDO
constexpr int multipleSolution_MulPhase = 405;  ///< several phases fit, or any pressure
constexpr int maximumIterations = 406;          ///< the iteration limit, no state found
constexpr int noSolution = 407;                 ///< no state has these inputs
}  // namespace NonConvergence
/// Valid states some of whose properties have no definition.
namespace NoDefinition {
constexpr int twoPhaseNoDefinition = 501;  ///< two-phase (0 < x < 1), filled all the same
}  // namespace NoDefinition
}  // namespace ErrorFlagNum
