// The unit conversions, their factory and the global conversion instance.
#include <r717/units.hpp>

#include <atomic>
#include <new>

namespace kvo {
namespace {

namespace cv = conversion;

// Offset between the Kelvin and Celsius scales.
constexpr double kCelsiusZero = -constants::nature::T_zero;
// The Fahrenheit reading of 0 degrees Celsius.
constexpr double kFahrenheitZero = 32.0;

}  // namespace

// Each formula keeps its order of operations: the results are bit-exact
// contracts, not just approximations of the unit relation.
double Constant::F_to_K(double x) { return (x - kFahrenheitZero) * cv::R_to_K + kCelsiusZero; }
double Constant::K_to_F(double x) { return (x - kCelsiusZero) * cv::K_to_R + kFahrenheitZero; }
double Constant::F_to_C(double x) { return (x - kFahrenheitZero) * cv::R_to_K; }
double Constant::C_to_F(double x) { return cv::K_to_R * x + kFahrenheitZero; }
double Constant::K_to_C(double x) { return x - kCelsiusZero; }
double Constant::C_to_K(double x) { return kCelsiusZero + x; }
double Constant::FK_to_R(double x) { return cv::K_to_R * x; }
double Constant::FR_to_K(double x) { return cv::R_to_K * x; }
double Constant::FkPa_to_Pa(double x) { return cv::kPa_to_Pa * x; }
double Constant::FPa_to_kPa(double x) { return cv::Pa_to_kPa * x; }
double Constant::Mol_to_kg(double x, double M) { return (x / M) / cv::g_to_kg; }
double Constant::Rho_Mol_to_kg(double x, double M) { return x * M; }
double Constant::kgPerm3_to_lbmPerft3(double x) { return (cv::ft3_to_m3 * x) / cv::lbm_to_kg; }
double Constant::lbmPerft3_to_kgPerm3(double x) { return (cv::lbm_to_kg * x) / cv::ft3_to_m3; }
// A specific volume converts like the reciprocal unit of a density.
double Constant::m3Perkg_to_ft3Perlbm(double x) { return (cv::lbm_to_kg * x) / cv::ft3_to_m3; }
double Constant::ft3Perlbm_to_m3Perkg(double x) { return (cv::ft3_to_m3 * x) / cv::lbm_to_kg; }
double Constant::FuPas_to_Pas(double x) { return cv::uPas_to_Pas * x; }
double Constant::kPa_to_psi(double x) { return FkPa_to_Pa(x) * cv::Pa_to_psi; }
double Constant::psi_to_kPa(double x) { return FPa_to_kPa(cv::psi_to_Pa * x); }
double Constant::psi_to_Pa(double x) { return cv::psi_to_Pa * x; }
double Constant::Pa_to_psi(double x) { return cv::Pa_to_psi * x; }
double Constant::JPerMol_to_BtuPerlbm(double x, double M) {
    return Mol_to_kg(x, M) / cv::BtuPerlbm_to_JPerkg;
}
double Constant::JPerkg_to_BtuPerlbm(double x) { return x / cv::BtuPerlbm_to_JPerkg; }
double Constant::BtuPerlbm_to_JPerkg(double x) { return cv::BtuPerlbm_to_JPerkg * x; }
double Constant::Rho_Mol_to_Btu(double x, double M) {
    return Rho_Mol_to_kg(x, M) * cv::kg_to_lbm * cv::ft3_to_m3;
}
double Constant::JPerMolK_to_BtuPerlbmK(double x, double M) {
    return Mol_to_kg(x, M) / cv::BtuPerlbmR_to_JPerkgK;
}
double Constant::JPerkgK_to_BtuPerlbmK(double x) { return x / cv::BtuPerlbmR_to_JPerkgK; }
double Constant::BtuPerlbmK_to_JPerkgK(double x) { return cv::BtuPerlbmR_to_JPerkgK * x; }
double Constant::FWPermK_to_BtuPerhrftR(double x) { return cv::WPermK_to_BtuPerhrftR * x; }
double Constant::FkgPerms_to_lbmPerfthr(double x) { return cv::kgPerms_to_lbmPerfthr * x; }
double Constant::NPerm_to_lbfPerft(double x) { return x / cv::lbfPerft_to_NPerm; }
double Constant::FNPerm_to_dynPercm(double x) { return cv::NPerm_to_dynPercm * x; }
double Constant::mPers_to_ftPers(double x) { return cv::m_to_ft * x; }

}  // namespace kvo

namespace {

// The conversion object of the plain C functions: static, so publishing and
// withdrawing it never allocates or frees anything.
constinit kvo::Constant sharedUnits;

}  // namespace

extern "C" {

kvo::unitInterface* unitRefrigerant = nullptr;

// No exception leaves a C entry point: out of memory gives null.
kvo::unitInterface* createUnit() { return new (std::nothrow) kvo::Constant(); }

// Objects come only from createUnit, so they are plain kvo::Constant, whose
// destructor has nothing to do; the interface has no virtual destructor. The
// shared instance is not on the heap and stays.
void deleteUnit(kvo::unitInterface* p) {
    if (p == nullptr || p == &sharedUnits) return;
    auto* object = static_cast<kvo::Constant*>(p);
    object->Constant::~Constant();
    ::operator delete(object);
}

// Publishes the shared instance; a pointer already there is kept.
void InitialDll2() {
    kvo::unitInterface* absent = nullptr;
    std::atomic_ref(unitRefrigerant)
        .compare_exchange_strong(absent, &sharedUnits, std::memory_order_acq_rel);
}

// Withdraws the pointer; an object the caller stored from createUnit is freed.
void ReleaseDll2() {
    deleteUnit(std::atomic_ref(unitRefrigerant).exchange(nullptr, std::memory_order_acq_rel));
}

}  // extern "C"
