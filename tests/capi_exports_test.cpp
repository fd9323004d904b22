// The plain C interface as a loader sees it: every function is exported from
// the built libr717.so under its plain name, and while no global instance
// exists each returns 0 and writes nothing through its arguments.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <r717/r717.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <r717/r717.hpp>
#include <string>
#include <utility>
#include <vector>

#include "properties/interface_operations.hpp"

namespace {

// The function forms of the plain interface, by what a call looks like.
enum class Form {
    Lifecycle,  // void f(void)
    Constant,   // double f(void)
    Count,      // int f(void)
    Value1,     // double f(const double*): unit conversions of one value
    Value2,     // double f(const double*, const double*)
    Value4,     // double f(4 x const double*)
    String,     // void f(char*)
    Version,    // void f(7 x char*)
    Pointers,   // void f(n pointers): records
};

struct Export {
    const char* name;
    Form form;
    int pointers;  // argument count of the Pointers form
};

// Every exported function, from the lists of the interface description,
// written out here independently of the header's own lists.
std::vector<Export> exportTable() {
    std::vector<Export> t;
    auto add = [&t](Form form, int pointers, std::initializer_list<const char*> names) {
        for (const char* n : names) t.push_back({n, form, pointers});
    };
    add(Form::Lifecycle, 0, {"InitialDll", "ReleaseDll"});
    add(Form::Value2, 0,
        {"T_px",  "Ts_px", "dTsh_px", "h_px",      "rho_px",    "s_px",   "Cp_px", "lambda_px",
         "mu_px", "nu_px", "Pr_px",   "CpCv_px",   "n_is_px",   "c_px",   "v_px",  "hp_px",
         "hx_px", "vp_px", "vx_px",   "drhodp_px", "drhodh_px", "cliq_px"});
    add(Form::Value2, 0,
        {"dTdp_px",  "dTdx_px",  "dTsdx_px",     "dTsdp_px",     "dhdx_px",    "dhdp_px",
         "dsdp_px",  "dsdx_px",  "dCpdp_px",     "dCpdx_px",     "dCpCvdx_px", "dCpCvdp_px",
         "dmudp_px", "dmudx_px", "dlambdadp_px", "dlambdadx_px", "dcdp_px",    "dcdx_px",
         "dhpdp_px", "dhpdx_px", "dhxdp_px",     "dhxdx_px",     "dvpdp_px",   "dvpdx_px",
         "dvxdp_px", "dvxdx_px"});
    add(Form::Value2, 0,
        {"hsl_px",      "hsv_px",         "rhosl_px",       "rhosv_px",       "ssl_px",
         "ssv_px",      "Cpsl_px",        "Cpsv_px",        "musl_px",        "musv_px",
         "csl_px",      "csv_px",         "lambdasl_px",    "lambdasv_px",    "sigma_px",
         "dhsldp_px",   "dhsldx_px",      "dhsvdp_px",      "dhsvdx_px",      "dssldp_px",
         "dssldx_px",   "dssvdp_px",      "dssvdx_px",      "dCpsldp_px",     "dCpsldx_px",
         "dCpsvdp_px",  "dCpsvdx_px",     "dmusldp_px",     "dmusldx_px",     "dmusvdp_px",
         "dmusvdx_px",  "dlambdasldp_px", "dlambdasldx_px", "dlambdasvdp_px", "dlambdasvdx_px",
         "dcsldp_px",   "dcsldx_px",      "dcsvdp_px",      "dcsvdx_px",      "dsigmadp_px",
         "dsigmadx_px", "drhosldp_px",    "drhosldx_px",    "drhosvdp_px",    "drhosvdx_px"});
    add(Form::Value2, 0, {"dTglide_p"});
    add(Form::Constant, 0,
        {"pc",     "pcPseudo", "pchlPseudo", "pchvPseudo", "Tc",   "xilMax",        "MolarMass",
         "qbegin", "qend",     "pbegin",     "pend",       "qinc", "deltap",        "Tlow",
         "Thigh",  "Tbeg",     "Tend",       "Tinc",       "dpc",  "FPercentPseudo"});
    add(Form::Count, 0, {"getRefComNum"});
    add(Form::String, 0,
        {"getName", "getVersionInfo", "getUnitInfo", "getFldFileInfo", "getRefComposition"});
    add(Form::Version, 0, {"getVersion"});
    // Records at (p, x).
    add(Form::Pointers, 15,
        {"computeGenValues_px", "computeGenDxValues_px", "computeGenDpValues_px"});
    add(Form::Pointers, 8, {"computeGenValues2_px"});
    add(Form::Pointers, 18,
        {"computeSatValues_px", "computeSatDxValues_px", "computeSatDpValues_px",
         "computeSatTransportValues_px"});
    add(Form::Pointers, 9, {"computeGenThermalValues_px", "computeSatThermalValues_px"});
    add(Form::Pointers, 10, {"computeGenTransportValues_px"});
    add(Form::Pointers, 4, {"computeConcentration_px"});
    // Two-input states: 15 pointers for A and A-v, 16 for A-d.
    add(Form::Pointers, 15,
        {"computeGenValues_pT", "computeGenValues_ph", "computeGenValues_pv", "computeGenValues_ps",
         "computeGenValues_Tx", "computeGenValues_Tsx", "computeGenValues_hx",
         "computeGenValues_vx", "computeGenValues_sx", "computeGenValues_TTs",
         "computeGenValues_Th", "computeGenValues_Ts", "computeGenValues_Tsh",
         "computeGenValues_Tsv", "computeGenValues_Tv", "computeGenValues_Tss",
         "computeGenValues_hv", "computeGenValues_hs", "computeGenValues_vs"});
    add(Form::Pointers, 16,
        {"computeGenValues_pdTsh", "computeGenValues_dTshx", "computeGenValues_TdTsh",
         "computeGenValues_TsdTsh", "computeGenValues_hdTsh", "computeGenValues_vdTsh",
         "computeGenValues_sdTsh"});
    add(Form::Pointers, 18,
        {"computeSatValues_pT",     "computeSatValues_ph",    "computeSatValues_pv",
         "computeSatValues_pdTsh",  "computeSatValues_ps",    "computeSatValues_Tx",
         "computeSatValues_Tsx",    "computeSatValues_hx",    "computeSatValues_vx",
         "computeSatValues_dTshx",  "computeSatValues_sx",    "computeSatValues_TTs",
         "computeSatValues_Th",     "computeSatValues_TdTsh", "computeSatValues_Ts",
         "computeSatValues_Tsh",    "computeSatValues_Tsv",   "computeSatValues_Tv",
         "computeSatValues_TsdTsh", "computeSatValues_Tss",   "computeSatValues_hv",
         "computeSatValues_hdTsh",  "computeSatValues_hs",    "computeSatValues_vdTsh",
         "computeSatValues_vs",     "computeSatValues_sdTsh"});
    add(Form::Pointers, 15,
        {"computeGenValues_pdTsh2", "computeGenValues_dTshx2", "computeGenValues_TdTsh2",
         "computeGenValues_TsdTsh2", "computeGenValues_hdTsh2", "computeGenValues_vdTsh2",
         "computeGenValues_sdTsh2"});
    // Unit conversions.
    add(Form::Value1, 0,
        {"F_to_K", "K_to_F", "F_to_C", "C_to_F", "K_to_C", "C_to_K", "FK_to_R", "FkPa_to_Pa",
         "FPa_to_kPa", "FuPas_to_Pas", "kPa_to_psi", "psi_to_kPa", "FWPermK_to_BtuPerhrftR",
         "FkgPerms_to_lbmPerfthr", "NPerm_to_lbfPerft", "FNPerm_to_dynPercm", "mPers_to_ftPers"});
    add(Form::Value2, 0,
        {"Mol_to_kg", "Rho_Mol_to_kg", "JPerMol_to_BtuPerlbm", "Rho_Mol_to_Btu",
         "JPerMolK_to_BtuPerlbmK"});
    // Values at other inputs and first-order changes.
    add(Form::Value2, 0,
        {"x_ph",    "T_ph",    "Ts_ph", "dTsh_ph", "rho_ph",  "s_ph", "Cp_ph",     "lambda_ph",
         "mu_ph",   "nu_ph",   "Pr_ph", "CpCv_ph", "n_is_ph", "c_ph", "drhodp_ph", "drhodh_ph",
         "dxdp_ph", "dxdh_ph", "p_Tx",  "p_Tsx",   "h_pT",    "h_ps"});
    add(Form::Value4, 0,
        {"dh_px",  "dhsl_px", "dhsv_px", "ds_px",     "dmu_px",    "dhp_px", "dhx_px",
         "dvp_px", "dvx_px",  "drho_px", "drhosl_px", "drhosv_px", "dv_px",  "dT_px",
         "dTs_px", "drho_ph", "dCp_ph",  "dCpCv_ph",  "dmu_ph",    "dc_ph",  "dlambda_ph",
         "dx_ph",  "dh_ps",   "dh_pT",   "dp_Tx"});
    // Pipe records.
    add(Form::Pointers, 9,
        {"computeGenValuesPipev2_px", "computeDpGenValuesPipev2_px",
         "computeDxGenValuesPipev2_px"});
    add(Form::Pointers, 14,
        {"computeSatValuesPipe_px", "computeDpSatValuesPipe_px", "computeDxSatValuesPipe_px"});
    add(Form::Pointers, 11, {"ComputeDFGenValuesPipev2_px"});
    add(Form::Pointers, 16, {"ComputeDFSatValuesPipe_px"});
    return t;
}

class Library {
public:
    Library() { handle_ = dlopen(R717_BINARY_DIR "/libr717.so", RTLD_NOW | RTLD_LOCAL); }
    ~Library() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    void* handle() const { return handle_; }
    void* symbol(const char* name) const { return dlsym(handle_, name); }

private:
    void* handle_ = nullptr;
};

// A buffer of distinct sentinel doubles: every argument points into it, so
// any read or write that a call without an instance must not make shows up as
// a changed byte.
constexpr int kSlots = 32;
constexpr int kTextBytes = 256;

struct Scratch {
    std::array<double, kSlots> numbers{};
    std::array<std::array<char, kTextBytes>, 7> text{};
    Scratch() {
        for (int i = 0; i < kSlots; ++i) numbers[i] = 1000.5 + i;
        for (auto& t : text) t.fill('#');
    }
    bool operator==(const Scratch&) const = default;
};

template <std::size_t>
using AnyPointer = void*;

// Every argument points into the scratch buffer, or all are null: a function
// that reads or writes any argument without an instance then crashes the
// test.
enum class Arguments { scratch, null };

// The record functions take double* and int* places, called here through
// void* ones of the same representation; clang's UBSan checks the types of
// indirect calls and is told to let these pass.
#if defined(__clang__)
#define R717_TEST_ANY_POINTER_TYPES __attribute__((no_sanitize("function")))
#else
#define R717_TEST_ANY_POINTER_TYPES
#endif

// The record form with N pointers: the call passes slot i as argument i.
template <std::size_t... I>
R717_TEST_ANY_POINTER_TYPES void callWithPointers(void* f, Scratch& s, Arguments a, std::index_sequence<I...>) {
    using Fn = void (*)(AnyPointer<I>...);
    reinterpret_cast<Fn>(f)(
        (a == Arguments::null ? nullptr : static_cast<void*>(&s.numbers[I]))...);
}

template <std::size_t N>
void callRecord(void* f, Scratch& s, Arguments a) {
    callWithPointers(f, s, a, std::make_index_sequence<N>{});
}

// One caller per pointer count, up to the longest list.
constexpr std::size_t kMostPointers = 18;
static_assert(kMostPointers <= kSlots);

template <std::size_t... N>
constexpr auto recordCallers(std::index_sequence<N...>) {
    return std::array{&callRecord<N>...};
}
constexpr auto kRecordCallers = recordCallers(std::make_index_sequence<kMostPointers + 1>{});

// Calls f as its form says; returns the numeric result (0 for void forms).
double callAbsent(const Export& e, void* f, Scratch& s, Arguments a) {
    const bool null = a == Arguments::null;
    const double* n[4];
    for (int i = 0; i < 4; ++i) n[i] = null ? nullptr : &s.numbers[i];
    char* t[7];
    for (int i = 0; i < 7; ++i) t[i] = null ? nullptr : s.text[i].data();
    switch (e.form) {
        case Form::Lifecycle:
            return 0.0;  // not called: they are the lifecycle itself
        case Form::Constant:
            return reinterpret_cast<double (*)()>(f)();
        case Form::Count:
            return reinterpret_cast<int (*)()>(f)();
        case Form::Value1:
            return reinterpret_cast<double (*)(const double*)>(f)(n[0]);
        case Form::Value2:
            return reinterpret_cast<double (*)(const double*, const double*)>(f)(n[0], n[1]);
        case Form::Value4:
            return reinterpret_cast<double (*)(const double*, const double*, const double*,
                                               const double*)>(f)(n[0], n[1], n[2], n[3]);
        case Form::String:
            reinterpret_cast<void (*)(char*)>(f)(t[0]);
            return 0.0;
        case Form::Version: {
            using Fn = void (*)(char*, char*, char*, char*, char*, char*, char*);
            reinterpret_cast<Fn>(f)(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
            return 0.0;
        }
        case Form::Pointers:
            if (e.pointers < 0 || static_cast<std::size_t>(e.pointers) > kMostPointers) {
                ADD_FAILURE() << "no call shape for " << e.pointers << " pointers";
                return 0.0;
            }
            kRecordCallers[static_cast<std::size_t>(e.pointers)](f, s, a);
            return 0.0;
    }
    return 0.0;
}

TEST(CapiExports, LibraryLoadsAsTheLinkedCopy) {
    Library lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    for (const char* global : {"pgRefrigerant", "Use_bilinear", "unitRefrigerant"})
        EXPECT_NE(lib.symbol(global), nullptr) << global;
    for (const char* factory : {"createRefrigerant", "destroyRefrigerant", "deleteRefrigerant",
                                "createUnit", "deleteUnit", "InitialDll2", "ReleaseDll2"})
        EXPECT_NE(lib.symbol(factory), nullptr) << factory;
    // The loaded object is the one the test links, so calls through dlsym act
    // on the globals the test sees.
    ASSERT_EQ(lib.symbol("InitialDll"), reinterpret_cast<void*>(&InitialDll));
    reinterpret_cast<void (*)()>(lib.symbol("InitialDll"))();
    EXPECT_NE(pgRefrigerant, nullptr);
    reinterpret_cast<void (*)()>(lib.symbol("ReleaseDll"))();
    EXPECT_EQ(pgRefrigerant, nullptr);
}

TEST(CapiExports, EveryFunctionIsExportedUnderItsPlainName) {
    Library lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    const std::vector<Export> table = exportTable();
    EXPECT_EQ(table.size(), 2u + 121u + 71u + 22u + 47u + 8u);
    for (const Export& e : table) EXPECT_NE(lib.symbol(e.name), nullptr) << e.name;
}

TEST(CapiExports, WithoutAnInstanceEveryFunctionReturnsZeroAndWritesNothing) {
    ReleaseDll();
    ReleaseDll2();
    ASSERT_EQ(pgRefrigerant, nullptr);
    ASSERT_EQ(unitRefrigerant, nullptr);
    Library lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    for (const Export& e : exportTable()) {
        void* f = lib.symbol(e.name);
        ASSERT_NE(f, nullptr) << e.name;
        Scratch s;
        const Scratch before = s;
        const double result = callAbsent(e, f, s, Arguments::scratch);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(result), 0u) << e.name;
        EXPECT_TRUE(s == before) << e.name << " touched its arguments";
        EXPECT_EQ(std::bit_cast<std::uint64_t>(callAbsent(e, f, s, Arguments::null)), 0u) << e.name;
    }
}

// Interface operations that have no plain function of their own: the
// solvers (reached through their records) and six derivatives.
bool withoutPlainFunction(const std::string& name) {
    static const char* const kNone[] = {"drhodx2_px",
                                        "drhodp2_px",
                                        "dn_isdx_px",
                                        "dn_isdp_px",
                                        "ddTglidedx_px",
                                        "ddTglidedp_px",
                                        "x_pT",
                                        "px_TTs",
                                        "px_Th",
                                        "p_hx",
                                        "p_vx",
                                        "p_dTshx",
                                        "p_sx",
                                        "px_TdTsh",
                                        "px_Ts",
                                        "px_hs",
                                        "px_hdTsh",
                                        "px_sdTsh",
                                        "px_Tv",
                                        "x_pv",
                                        "x_pdTsh",
                                        "x_ps",
                                        "px_Tsh",
                                        "px_Tsv",
                                        "px_Tss",
                                        "px_vdTsh",
                                        "px_vs",
                                        "px_hv",
                                        "computeGenValuesPipePH_px",
                                        "computeGenValuesPipePX_px",
                                        "getRefComposition"};
    for (const char* n : kNone)
        if (name == n) return true;
    return false;
}

TEST(CapiExports, EveryInterfaceOperationWithAPlainFormIsExported) {
    Library lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    std::vector<std::string> names;
#define R717_TEST_COLLECT(name, FORM, R) names.push_back(#name);
    R717_INTERFACE_OPERATIONS(R717_TEST_COLLECT)
#undef R717_TEST_COLLECT
    ASSERT_EQ(names.size(), 270u);
    int exported = 0;
    for (const std::string& n : names) {
        if (withoutPlainFunction(n)) {
            // No plain function stands for it (getRefComposition aside).
            if (n != "getRefComposition") {
                EXPECT_EQ(lib.symbol(n.c_str()), nullptr) << n;
            }
            continue;
        }
        EXPECT_NE(lib.symbol(n.c_str()), nullptr) << n;
        ++exported;
    }
    // getRefComposition is exported too, with a buffer instead of a list.
    EXPECT_NE(lib.symbol("getRefComposition"), nullptr);
    EXPECT_EQ(exported, 270 - 31);
}

// The conversions reached only through the object interface have no plain
// function of their own.
TEST(CapiExports, ConversionsWithoutAPlainFunctionAreNotExported) {
    Library lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    for (const char* name :
         {"FR_to_K", "kgPerm3_to_lbmPerft3", "lbmPerft3_to_kgPerm3", "m3Perkg_to_ft3Perlbm",
          "ft3Perlbm_to_m3Perkg", "psi_to_Pa", "Pa_to_psi", "JPerkg_to_BtuPerlbm",
          "BtuPerlbm_to_JPerkg", "JPerkgK_to_BtuPerlbmK", "BtuPerlbmK_to_JPerkgK"})
        EXPECT_EQ(lib.symbol(name), nullptr) << name;
}

}  // namespace
