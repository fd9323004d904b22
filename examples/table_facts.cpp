// Prints a few facts read straight from the saturation table: the saturated
// liquid and vapour enthalpies and densities at a handful of pressure rows.
#include <cstdio>

#include <r717/r717.hpp>

using RefrigerantProperties::R717;

int main() {
    constexpr int kRows[] = {0, 200, 400, 600, 800, R717::NPSAT - 1};
    constexpr int kHsl = 4, kHsv = 5, kVsl = 2, kVsv = 3;
    std::printf("%12s %12s %12s %12s %12s\n", "p [Pa]", "hsl [J/kg]", "hsv [J/kg]",
                "rhosl", "rhosv");
    for (int row : kRows) {
        const float* node = R717::SAT[row][0];
        std::printf("%12.0f %12.1f %12.1f %12.3f %12.4f\n", node[0], node[kHsl], node[kHsv],
                    1.0 / node[kVsl], 1.0 / node[kVsv]);
    }
    return 0;
}
