// Temporary stand-in generator: writes tables of the right geometry with
// zero properties until the real generator lands.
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
    std::vector<float> gen(873 * 247 * 18, 0.0f), sat(862 * 51 * 17, 0.0f),
        con(862 * 51 * 4, 1.0f), err(862 * 3, 0.0f);
    return write("gen.bin", gen) && write("sat.bin", sat) && write("con.bin", con) &&
                   write("err.bin", err)
               ? 0
               : 1;
}
