// The written-out exp that the solvers use where the C library is not
// glibc (the Windows DLL): in the form glibc takes on this CPU it must give
// glibc's exp to the last bit, over the arguments the solvers pass (ln p,
// small steps of it) and over the whole range, its edges included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "solvers/libm.hpp"

namespace {

namespace libm = RefrigerantProperties::libm;

#if defined(__x86_64__) && defined(__GLIBC__)

double writtenOutExp(double x) {
    switch (libm::cpuExpForm()) {
        case libm::ExpForm::fused: return libm::expFused(x);
        case libm::ExpForm::fused4: return libm::expFused4(x);
        case libm::ExpForm::plain: break;
    }
    return libm::expPlain(x);
}

struct Range {
    const char* what;
    double lo, hi;
};

// Where the two forms of glibc's exp part ways most often: the reduced
// argument, the normal results, and from 512 on, where the scale leaves
// the normal range (the subnormal results included).
constexpr Range kRanges[] = {
    {"ln p of the grid's pressures", 10.0, 17.0},
    {"steps in ln p", -1e-2, 1e-2},
    {"normal results", -700.0, 700.0},
    {"large results", 512.0, 709.8},
    {"small and subnormal results", -745.2, -512.0},
};
constexpr int kSamplesPerRange = 400000;

TEST(SolversLibmExp, EqualsGlibcBitForBitOverTheSolversArguments) {
    std::mt19937_64 random(717);
    for (const Range& r : kRanges) {
        std::uniform_real_distribution<double> in(r.lo, r.hi);
        int differ = 0;
        double first = 0;
        for (int i = 0; i < kSamplesPerRange; ++i) {
            const double x = in(random);
            if (std::bit_cast<std::uint64_t>(writtenOutExp(x)) !=
                std::bit_cast<std::uint64_t>(std::exp(x))) {
                if (differ++ == 0) first = x;
            }
        }
        EXPECT_EQ(differ, 0) << r.what << ": first at x = " << std::hexfloat << first;
    }
}

TEST(SolversLibmExp, EqualsGlibcAtTheEdgesAndOnAnyBitPattern) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0,     -0.0,     0x1p-54,  -0x1p-54,  0x1p-55,  5e-324,
                            512.0,   -512.0,   709.78,   709.7827128933841,   710.0,
                            1024.0,  -708.4,   -745.13,  -745.1332191019412,  -746.0,
                            -1075.0, kInf,     -kInf,    1e308,    -1e308};
    for (double x : edges)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(writtenOutExp(x)),
                  std::bit_cast<std::uint64_t>(std::exp(x)))
            << std::hexfloat << x;
    EXPECT_TRUE(std::isnan(writtenOutExp(std::numeric_limits<double>::quiet_NaN())));

    std::mt19937_64 random(16);
    int differ = 0;
    for (int i = 0; i < kSamplesPerRange; ++i) {
        const double x = std::bit_cast<double>(random());
        if (std::isnan(x)) continue;
        differ += std::bit_cast<std::uint64_t>(writtenOutExp(x)) !=
                  std::bit_cast<std::uint64_t>(std::exp(x));
    }
    EXPECT_EQ(differ, 0);
}

#else

TEST(SolversLibmExp, EqualsGlibcBitForBitOverTheSolversArguments) {
    GTEST_SKIP() << "compares with glibc's exp on x86-64";
}

#endif

}  // namespace
