// Steps and tolerances shared by the state solvers, and the merge of two
// codes.
#pragma once

namespace iteration {
constexpr double xstep = 0.001;
constexpr double xstep_re = 1000.0;

// Merges two codes: the first unless it is 0.
constexpr int GetErrorCode(int first, int second) {
    return first != 0 ? first : second;
}
}  // namespace iteration

namespace iterationTol {
constexpr double tolP = 1e-6;
constexpr double tolT = 1e-6;
constexpr double tolX = 1e-8;
constexpr int iterNumber = 30;
}  // namespace iterationTol
