// The C example program: built as C99 against <r717/r717.h>, it runs, ends
// with status 0 and prints what the object interface gives for its queries.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <r717/r717.hpp>

#include "run_process.hpp"

namespace {

using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::RefrigerantInterface;
using RefrigerantProperties::SatRefProperties;

// Runs the built program, then works out the same queries on an object of its own and looks for
// each formatted line in the output. The search is for substrings, so further output does not
// matter.
TEST(CapiExample, RunsAndPrintsTheInterfaceResults) {
    const std::string path = R717_BINARY_DIR "/examples/r717_c_example";
    // A missing program counts as skipped rather than failed.
    if (!r717_test::programExists(path)) GTEST_SKIP() << "example not built (tools off)";
    const r717_test::ProcessResult run = r717_test::runProgram(path, {});
    ASSERT_EQ(run.status, 0) << run.err;

    RefrigerantInterface* r = createRefrigerant();
    EXPECT_NE(run.out.find(std::string("fluid: ") + r->getName() + "\n"), std::string::npos)
        << run.out;
    char line[256];
    // The format must match the program's text exactly; %g prints 1.4e6 as 1.4e+06.
    std::snprintf(line, sizeof line, "T_px(%g Pa, %g) = %.6f K\n", 1.4e6, 1.2,
                  r->T_px(1.4e6, 1.2));
    EXPECT_NE(run.out.find(line), std::string::npos) << run.out << "expected: " << line;
    GenRefPropertiesAll state{};
    int err = 0;
    r->computeGenValues_Th(300.0, 1.4e6, &state, err);
    std::snprintf(line, sizeof line,
                  "state at T = 300 K, h = 1.4e6 J/kg: p = %.1f Pa, x = %.6f, rho = %.4f kg/m3, "
                  "error %d\n",
                  state.p, state.x, 1.0 / state.v, err);
    // The record holds a volume, so the printed density is its reciprocal.
    EXPECT_NE(run.out.find(line), std::string::npos) << run.out << "expected: " << line;
    SatRefProperties sat{};
    // Cleared so that the code of the previous query cannot show up in this line.
    err = 0;
    r->computeSatValues_px(1.0e6, 1.2, &sat, err);
    std::snprintf(line, sizeof line,
                  "saturation at %g Pa: hsl = %.1f J/kg, hsv = %.1f J/kg, error %d\n", 1.0e6,
                  sat.hsl, sat.hsv, err);
    EXPECT_NE(run.out.find(line), std::string::npos) << run.out << "expected: " << line;
    // A fixed text, since 100 * 9 / 5 + 32 = 212.
    EXPECT_NE(run.out.find("C_to_F(100) = 212\n"), std::string::npos) << run.out;
    deleteRefrigerant(r);
}

}  // namespace
