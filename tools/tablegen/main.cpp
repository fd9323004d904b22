// Temporary stand-in generator: writes tables with the right geometry (row
// pressures, column qualities) and zero properties until the real generator
// lands.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) { std::fprintf(stderr, "usage: r717_tablegen DIR\n"); return 2; }
    std::string dir = argv[1];
    auto write = [&](const char* name, const std::vector<float>& v) {
        FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
        if (!f) return false;
        std::fwrite(v.data(), sizeof(float), v.size(), f);
        return std::fclose(f) == 0;
    };
    const int np = 873, nx = 247, nps = 862, nxs = 51;
    auto rowp = [](int i) {
        return i <= 861 ? 47520.0 * std::pow(1.00626269911982, i)
                        : 10265252.9513394 * std::pow(1.0063043877506, i - 861);
    };
    auto colx = [](int j) { return j <= 244 ? -2.72 + 0.02 * j : 2.16 + (j - 244); };
    std::vector<float> gen(np * nx * 18, 0.0f), sat(nps * nxs * 17, 0.0f),
        con(nps * nxs * 4, 1.0f), err(nps * 3, 0.0f);
    for (int i = 0; i < np; ++i)
        for (int j = 0; j < nx; ++j) {
            gen[(i * nx + j) * 18] = float(i == 872 ? 11000000.0 : rowp(i));
            gen[(i * nx + j) * 18 + 1] = float(colx(j));
        }
    for (int i = 0; i < nps; ++i) {
        for (int j = 0; j < nxs; ++j) {
            sat[(i * nxs + j) * 17] = con[(i * nxs + j) * 4] = float(rowp(i));
            sat[(i * nxs + j) * 17 + 1] = con[(i * nxs + j) * 4 + 1] = float(0.02 * j);
        }
        err[i * 3] = float(rowp(i));
        err[i * 3 + 1] = -0.1f;
        err[i * 3 + 2] = 1.84f;
    }
    return write("gen.bin", gen) && write("sat.bin", sat) && write("con.bin", con) &&
                   write("err.bin", err)
               ? 0
               : 1;
}
