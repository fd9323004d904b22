// The tool's calls of the library, all through the batch interface with
// the run's interpolation, and the rule for which results are answers.
#pragma once

#include <vector>

#include "options.hpp"
#include "tables.hpp"

namespace r717_cli {

template <class Record>
struct Results {
    std::vector<Record> records;
    std::vector<int> codes;
};

// The general record of each state (a[i], b[i]) of the pair.
Results<GenRefPropertiesAll> states(const InputPair& pair, const std::vector<double>& a,
                                    const std::vector<double>& b, const Options& o);

// The saturated states at temperatures or at pressures.
Results<SaturationRecord> saturation(bool byTemperature, const std::vector<double>& values,
                                     const Options& o);

// A general record answers its inputs unless its code is a range code, 406
// or 407, or its p or x holds one of the solvers' special results. 501 and
// the several-solutions codes 401 to 404 keep their values.
bool answered(const GenRefPropertiesAll& record, int code);

// A saturated state answers only with code 0.
bool answered(const SaturationRecord& record, int code);

}  // namespace r717_cli
