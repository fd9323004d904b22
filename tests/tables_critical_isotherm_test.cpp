// The conductivity the library returns across the critical isotherm, through
// the public interface: next to T = 405.4 K the tables used to hold the
// divergence of the published critical enhancement at single nodes, which
// interpolation spread over kelvins (0.191 W/(m K) at 6.736 MPa and 404.8 K
// where the model is 0.0547 a kelvin away). Now, in both interpolation
// modes, the vapour's conductivity between 404.8 and 406.0 K follows the
// straight line between an independent implementation's values at 404.4 and
// 406.5 K, where the published term is smooth.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>

#include <r717/r717.hpp>

#include "tests/check_tables.hpp"

namespace {

using check_tables::number;

constexpr double kLineTolerance = 0.08;  // relative
constexpr double kLineStart = 404.4, kLineEnd = 406.5;  // K

struct Line {
    double start, end;  // W/(m K) at kLineStart, kLineEnd
    double at(double T) const { return start + (end - start) * (T - kLineStart) / (kLineEnd - kLineStart); }
};

std::map<double, Line> reference_lines() {
    std::map<double, Line> lines;
    for (const check_tables::Row& r : check_tables::load("tufeu_critical_isotherm.tsv", "isobars")) {
        const double T = number(r, "T_K");
        if (T == kLineStart) lines[number(r, "p_Pa")].start = number(r, "lambda_W_mK");
        if (T == kLineEnd) lines[number(r, "p_Pa")].end = number(r, "lambda_W_mK");
    }
    return lines;
}

TEST(CriticalIsotherm, VapourConductivityFollowsTheSmoothCourseInBothModes) {
    const std::map<double, Line> lines = reference_lines();
    std::unique_ptr<RefrigerantProperties::RefrigerantInterface, void (*)(RefrigerantProperties::RefrigerantInterface*)>
        r(createRefrigerant(), destroyRefrigerant);
    ASSERT_TRUE(r);
    const bool previous = std::atomic_ref(Use_bilinear).load();
    for (const bool bilinear : {true, false}) {
        std::atomic_ref(Use_bilinear).store(bilinear);
        for (double p : {4e6, 6.736e6, 9e6}) {
            ASSERT_TRUE(lines.count(p)) << p;
            const Line& line = lines.at(p);
            for (double T = 404.8; T <= 406.0 + 1e-9; T += 0.05) {
                RefrigerantProperties::GenRefPropertiesAll rec{};
                int error = 0;
                r->computeGenValues_pT(p, T, &rec, error);
                ASSERT_EQ(error, 0) << p << " " << T;
                EXPECT_NEAR(rec.lambda, line.at(T), kLineTolerance * line.at(T))
                    << (bilinear ? "bilinear" : "bicubic") << " p=" << p << " T=" << T;
            }
        }
    }
    std::atomic_ref(Use_bilinear).store(previous);
}

}  // namespace
