// `r717 table`: saturation and isobar tables over a range of one input.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace r717_cli {

struct TableOptions {
    std::optional<std::string> T, p, x;  // the ranges a:b:step given
    bool csv = false;
    bool json = false;
    bool bicubic = false;
};

// Prints one line on stderr and returns the usage-error exit status.
using UsageError = int (*)(const std::string& message);

// words: "table" and what follows it. Returns the exit status.
int commandTable(const std::vector<std::string>& words, const TableOptions& o,
                 UsageError usageError);

// The values a, a + step, ... up to b (inclusive within rounding) of a range
// "a:b:step", or nothing when it is no range: not three finite numbers,
// step not positive, b below a, or more than kMaxTableRows values.
inline constexpr std::size_t kMaxTableRows = 100000;
std::optional<std::vector<double>> parseRange(const std::string& text);

// A one-line warning on stderr for the codes other than 0 and 501, if any.
void warnAboutCodes(const std::vector<int>& codes);

}  // namespace r717_cli
