/*
 * Runs the library's batch calls for the commands and judges which of their results are answers.
 * Each call sizes one record and one code per input, has the library write into both arrays and
 * returns them together, so index i links an input with its record and its code. The overloads of
 * answered then judge one such record and code.
 */
#include "evaluate.hpp"

#include <r717/error_codes.hpp>
#include <r717/special_values.hpp>

#include <cstdlib>

namespace r717_cli {
namespace {

namespace batch = RefrigerantProperties::batch;
namespace special = RefrigerantProperties::special_values;

// The quality the (p, T) search gives when it fails.
constexpr double kFailedQuality = 10.0;

// Works on the magnitude, so a code and its negative are treated alike. The outLower bound is
// itself negative and is negated to serve as the upper end.
bool isRangeCode(int code) {
    const int magnitude = std::abs(code);
    return magnitude >= ErrorFlagNum::outRange::outUpper::Tout &&
           magnitude <= -ErrorFlagNum::outRange::outLower::Ttriple;
}

bool isSpecial(double v) {
    return v == special::kNoSolution || v == special::kSeveralSolutions ||
           v == special::kSignMismatch;
}

}  // namespace

Results<GenRefPropertiesAll> states(const InputPair& pair, const std::vector<double>& a,
                                    const std::vector<double>& b, const Options& o) {
    Results<GenRefPropertiesAll> r{std::vector<GenRefPropertiesAll>(a.size()),
                                   std::vector<int>(a.size())};
    // The count is taken from a alone, so b must hold at least as many values.
    batch::genValuesIn(o.model, pair.pair, a.size(), a.data(), b.data(), r.records.data(), r.codes.data(),
                     o.interpolation());
    return r;
}

Results<SaturationRecord> saturation(bool byTemperature, const std::vector<double>& values,
                                     const Options& o) {
    Results<SaturationRecord> r{std::vector<SaturationRecord>(values.size()),
                                std::vector<int>(values.size())};
    (byTemperature ? batch::saturationAtTIn : batch::saturationAtPIn)(
        o.model, values.size(), values.data(), r.records.data(), r.codes.data(), o.interpolation());
    return r;
}

bool answered(const GenRefPropertiesAll& record, int code) {
    using namespace ErrorFlagNum::NonConvergence;
    if (isRangeCode(code) || code == maximumIterations || code == noSolution) return false;
    // The absolute value rejects a quality of -10 as well as 10.
    return !isSpecial(record.p) && !isSpecial(record.x) && std::abs(record.x) != kFailedQuality;
}

bool answered(const SaturationRecord&, int code) { return code == 0; }

}  // namespace r717_cli
