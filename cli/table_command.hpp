// `r717 table`: saturation and isobar tables over a range of one input.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options.hpp"
#include "quantities.hpp"

namespace r717_cli {

// words: "table" and what follows it. Returns the exit status.
int commandTable(const std::vector<std::string>& words, const Options& o);

// The values a, a + step, ... up to b (inclusive within rounding) of a range
// "a:b:step" of the kind, in SI: a and b may carry a unit of the kind, step
// one of its differences (a temperature step in K, C or F). Nothing when it
// is no range: not three finite numbers, step not positive, b below a, or
// more than kMaxTableRows values.
inline constexpr std::size_t kMaxTableRows = 100000;
std::optional<std::vector<double>> parseRange(std::string_view text, Kind kind);

// A one-line warning on stderr for the codes other than 0 and 501, if any.
void warnAboutCodes(const std::vector<int>& codes);

}  // namespace r717_cli
