// Memory of the library: the read-only data in libr717.so (the tables are
// part of it), and the resident memory of this process and of the library's
// mappings after loading, after one call, and after sweeps that touch more
// and more of the tables (they are paged in on demand, never copied).
#include <dlfcn.h>
#include <elf.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <r717/r717.hpp>

namespace {

using RefrigerantProperties::R717;

constexpr double kKiB = 1024.0;

struct ElfSizes {
    std::size_t readOnly = 0;  // allocated, neither writable nor executable
    std::size_t tables = 0;    // the section that holds the tables
    std::string tableSection;
};

// Section sizes from the library file on disk; the tables are the largest
// read-only section.
ElfSizes elfSizes(const char* path) {
    ElfSizes out;
    std::ifstream f(path, std::ios::binary);
    std::vector<char> image((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (image.size() < sizeof(Elf64_Ehdr)) return out;
    const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(image.data());
    if (std::memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0 || eh->e_ident[EI_CLASS] != ELFCLASS64 ||
        eh->e_shoff + std::size_t(eh->e_shnum) * sizeof(Elf64_Shdr) > image.size())
        return out;
    const auto* sh = reinterpret_cast<const Elf64_Shdr*>(image.data() + eh->e_shoff);
    const char* names = image.data() + sh[eh->e_shstrndx].sh_offset;
    for (int i = 0; i < eh->e_shnum; ++i) {
        const Elf64_Shdr& s = sh[i];
        if (!(s.sh_flags & SHF_ALLOC) || (s.sh_flags & (SHF_WRITE | SHF_EXECINSTR))) continue;
        out.readOnly += s.sh_size;
        if (s.sh_size > out.tables) {
            out.tables = s.sh_size;
            out.tableSection = names + s.sh_name;
        }
    }
    return out;
}

// Resident memory of the whole process and of the mappings of one file, KiB.
struct Resident {
    double process = 0.0, library = 0.0;
};

// A mapping's header line starts with its address range "lo-hi".
bool isMappingHeader(const std::string& line) {
    const std::string first = line.substr(0, line.find(' '));
    const auto dash = first.find('-');
    if (dash == std::string::npos || dash == 0) return false;
    for (char c : first)
        if (c != '-' && !std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

Resident resident(const std::string& libraryPath) {
    Resident r;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inLibrary = false;
    while (std::getline(smaps, line)) {
        if (isMappingHeader(line)) {
            inLibrary = line.find(libraryPath) != std::string::npos;
        } else if (line.rfind("Rss:", 0) == 0) {
            const double kb = std::stod(line.substr(4));
            r.process += kb;
            if (inLibrary) r.library += kb;
        }
    }
    return r;
}

void print(const char* when, const Resident& r) {
    std::printf("%-44s %10.0f KiB %14.0f KiB\n", when, r.process, r.library);
}

}  // namespace

int main() {
    // The library is found through a function: referring to the tables from
    // here would give this executable a copy of them (a copy relocation)
    // and measure that instead.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&createRefrigerant), &info) == 0 ||
        info.dli_fname == nullptr) {
        std::fprintf(stderr, "memory_bench: cannot find the library's file\n");
        return 1;
    }
    const std::string path = info.dli_fname;
    const ElfSizes sizes = elfSizes(info.dli_fname);
    std::printf("library: %s\n", path.c_str());
    std::printf("read-only data: %.0f KiB in all (%s, with the tables: %.0f KiB; "
                "GEN %.0f, SAT %.0f, CON %.0f, ERR %.0f KiB)\n",
                sizes.readOnly / kKiB, sizes.tableSection.c_str(), sizes.tables / kKiB,
                sizeof(R717::GEN) / kKiB, sizeof(R717::SAT) / kKiB, sizeof(R717::CON) / kKiB,
                sizeof(R717::ERR) / kKiB);
    std::printf("\n%-44s %14s %18s\n", "resident memory", "process", "libr717.so maps");
    print("after loading (no call yet)", resident(path));

    RefrigerantProperties::RefrigerantInterface* r = createRefrigerant();
    volatile double sink = r->T_px(1e6, 1.2);
    print("after one call (T_px)", resident(path));

    RefrigerantProperties::GenRefProperties g;
    RefrigerantProperties::SatRefProperties s;
    int err = 0;
    r->computeGenValues_px(1e6, 1.2, &g, err);
    r->computeSatValues_px(1e6, 1.2, &s, err);
    print("after one general and one saturation record", resident(path));

    // A pipe-like march: 10,000 states along one line through the grid.
    constexpr int kMarch = 10000;
    for (int i = 0; i < kMarch; ++i) {
        const double t = double(i) / kMarch;
        sink = r->T_px(2e5 * (1.0 + 4.0 * t), -0.2 + 1.6 * t);
    }
    print("after a march of 10,000 states", resident(path));

    // Random states over the whole grid touch nearly every page of GEN.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    constexpr int kRandom = 1000000;
    for (int i = 0; i < kRandom; ++i) {
        const double p = R717::PLGEN * std::pow(R717::PUGEN / R717::PLGEN, u(rng));
        sink = r->T_px(p, R717::XLGEN + (R717::XUGEN_EXTEND - R717::XLGEN) * u(rng));
        r->computeSatValues_px(p, 0.5, &s, err);
    }
    print("after 1,000,000 random states", resident(path));

    // The pairs with neither p nor x build their seed index at their first
    // call (one heap block each, held until the library is unloaded): the
    // time of that call and the memory after it.
    using Pair = void (RefrigerantProperties::RefrigerantInterface::*)(
        double, double, RefrigerantProperties::GenRefPropertiesAll*, int&);
    using RI = RefrigerantProperties::RefrigerantInterface;
    struct FirstCall {
        const char* name;
        Pair pair;
        double a, b;
    };
    const FirstCall firstCalls[] = {
        {"(T, h)", &RI::computeGenValues_Th, 300.0, 5e5},
        {"(T, s)", &RI::computeGenValues_Ts, 300.0, 5000.0},
        {"(h, s)", &RI::computeGenValues_hs, 1.5e6, 5000.0},
        {"(T, v)", &RI::computeGenValues_Tv, 300.0, 0.1},
        {"(v, s)", &RI::computeGenValues_vs, 0.1, 5000.0},
        {"(h, v)", &RI::computeGenValues_hv, 1.5e6, 0.1},
        {"(h, dTsh)", &RI::computeGenValues_hdTsh, 1.5e6, 10.0},
        {"(s, dTsh)", &RI::computeGenValues_sdTsh, 5000.0, 10.0},
        {"(v, dTsh)", &RI::computeGenValues_vdTsh, 0.1, 10.0},
    };
    RefrigerantProperties::GenRefPropertiesAll all;
    const Resident before = resident(path);
    for (const FirstCall& c : firstCalls) {
        const auto t0 = std::chrono::steady_clock::now();
        (r->*c.pair)(c.a, c.b, &all, err);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        char when[64];
        std::snprintf(when, sizeof when, "after %s once (first call %.0f ms)", c.name, ms);
        print(when, resident(path));
    }
    const Resident after = resident(path);
    std::printf("the nine seed indexes: %.0f KiB resident\n", after.process - before.process);
    (void)sink;
    destroyRefrigerant(r);
    return 0;
}
