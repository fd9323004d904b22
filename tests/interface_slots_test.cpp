// The object interface is a binary contract: 270 operations in a fixed slot
// order. These tests fail if two slots swap (two declarations of the
// interface or two entries of the operation table), if an operation changes
// its signature form, or if an object grows beyond its dispatch pointer.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <r717/r717.hpp>

#include "properties/refrigerant.hpp"

namespace {

using RefrigerantProperties::GenRefPropertiesAll;
using RefrigerantProperties::R717;
using RefrigerantProperties::Refrigerant;
using RefrigerantProperties::RefrigerantInterface;

// Signature form of a slot; the forms that differ only in const-ness of the
// object are called alike.
enum class Form {
    // Each form fixes one C++ signature. Value1, Value2 and Value4 return a double and take that
    // many doubles. Constant and Count take nothing and return a double or an int. Record takes
    // two doubles, a record pointer and an int code by reference.
    Value2, Value1, Value4, Constant, Count, String, Composition, Version, Record,
    // StepRecord is Record with four doubles in place of two. Concentration is Record without the
    // code. Solver fills a pxProperties and a code, while QualitySolver returns its double
    // directly and gives only the code by reference.
    StepRecord, Concentration, Solver, QualitySolver
};

// One row of the hand-written table. The row's index in kSlots is the slot number, so rows may not
// be reordered, inserted or dropped in the middle.
struct Slot {
    // Compared as text, both with the names of the operation list and with the name the probe
    // records.
    const char* name;
    // Selects the function pointer type that callSlot casts the slot to, so it has to agree with
    // the declared signature of the operation. A wrong form would call the function with the wrong
    // arguments.
    Form form;
};

using F = Form;

// Written out by hand: the published slot order.
const Slot kSlots[] = {
    {"T_px", F::Value2},  // 0
    {"Ts_px", F::Value2},  // 1
    {"dTsh_px", F::Value2},  // 2
    {"h_px", F::Value2},  // 3
    {"rho_px", F::Value2},  // 4
    {"s_px", F::Value2},  // 5
    {"Cp_px", F::Value2},  // 6
    {"lambda_px", F::Value2},  // 7
    {"mu_px", F::Value2},  // 8
    {"nu_px", F::Value2},  // 9
    {"Pr_px", F::Value2},  // 10
    {"CpCv_px", F::Value2},  // 11
    {"n_is_px", F::Value2},  // 12
    {"c_px", F::Value2},  // 13
    {"dTglide_p", F::Value1},  // 14
    {"v_px", F::Value2},  // 15
    {"dTdx_px", F::Value2},  // 16
    {"dTdp_px", F::Value2},  // 17
    {"dTsdx_px", F::Value2},  // 18
    {"dTsdp_px", F::Value2},  // 19
    {"dCpdx_px", F::Value2},  // 20
    {"dCpdp_px", F::Value2},  // 21
    {"drhodx2_px", F::Value2},  // 22
    {"drhodp2_px", F::Value2},  // 23
    {"dhdx_px", F::Value2},  // 24
    {"dhdp_px", F::Value2},  // 25
    {"dsdx_px", F::Value2},  // 26
    {"dsdp_px", F::Value2},  // 27
    {"dmudx_px", F::Value2},  // 28
    {"dmudp_px", F::Value2},  // 29
    {"dlambdadx_px", F::Value2},  // 30
    {"dlambdadp_px", F::Value2},  // 31
    {"dCpCvdx_px", F::Value2},  // 32
    {"dCpCvdp_px", F::Value2},  // 33
    {"dcdx_px", F::Value2},  // 34
    {"dcdp_px", F::Value2},  // 35
    {"dn_isdx_px", F::Value2},  // 36
    {"dn_isdp_px", F::Value2},  // 37
    {"ddTglidedx_px", F::Value2},  // 38
    {"ddTglidedp_px", F::Value2},  // 39
    {"dsigmadx_px", F::Value2},  // 40
    {"dsigmadp_px", F::Value2},  // 41
    {"drhosldx_px", F::Value2},  // 42
    {"drhosldp_px", F::Value2},  // 43
    {"drhosvdx_px", F::Value2},  // 44
    {"drhosvdp_px", F::Value2},  // 45
    {"dhsldx_px", F::Value2},  // 46
    {"dhsldp_px", F::Value2},  // 47
    {"dhsvdx_px", F::Value2},  // 48
    {"dhsvdp_px", F::Value2},  // 49
    {"dssldx_px", F::Value2},  // 50
    {"dssldp_px", F::Value2},  // 51
    {"dssvdx_px", F::Value2},  // 52
    {"dssvdp_px", F::Value2},  // 53
    {"dCpsldx_px", F::Value2},  // 54
    {"dCpsldp_px", F::Value2},  // 55
    {"dCpsvdx_px", F::Value2},  // 56
    {"dCpsvdp_px", F::Value2},  // 57
    {"dmusldx_px", F::Value2},  // 58
    {"dmusldp_px", F::Value2},  // 59
    {"dmusvdx_px", F::Value2},  // 60
    {"dmusvdp_px", F::Value2},  // 61
    {"dlambdasldx_px", F::Value2},  // 62
    {"dlambdasldp_px", F::Value2},  // 63
    {"dlambdasvdx_px", F::Value2},  // 64
    {"dlambdasvdp_px", F::Value2},  // 65
    {"dcsldx_px", F::Value2},  // 66
    {"dcsldp_px", F::Value2},  // 67
    {"dcsvdp_px", F::Value2},  // 68
    {"dcsvdx_px", F::Value2},  // 69
    {"x_ph", F::Value2},  // 70
    {"T_ph", F::Value2},  // 71
    {"Ts_ph", F::Value2},  // 72
    {"dTsh_ph", F::Value2},  // 73
    {"rho_ph", F::Value2},  // 74
    {"s_ph", F::Value2},  // 75
    {"Cp_ph", F::Value2},  // 76
    {"lambda_ph", F::Value2},  // 77
    {"mu_ph", F::Value2},  // 78
    {"nu_ph", F::Value2},  // 79
    {"Pr_ph", F::Value2},  // 80
    {"CpCv_ph", F::Value2},  // 81
    {"n_is_ph", F::Value2},  // 82
    {"c_ph", F::Value2},  // 83
    {"drhodp_ph", F::Value2},  // 84
    {"drhodh_ph", F::Value2},  // 85
    {"hsl_px", F::Value2},  // 86
    {"hsv_px", F::Value2},  // 87
    {"rhosl_px", F::Value2},  // 88
    {"rhosv_px", F::Value2},  // 89
    {"ssl_px", F::Value2},  // 90
    {"ssv_px", F::Value2},  // 91
    {"Cpsl_px", F::Value2},  // 92
    {"Cpsv_px", F::Value2},  // 93
    {"musl_px", F::Value2},  // 94
    {"musv_px", F::Value2},  // 95
    {"csl_px", F::Value2},  // 96
    {"csv_px", F::Value2},  // 97
    {"lambdasl_px", F::Value2},  // 98
    {"lambdasv_px", F::Value2},  // 99
    {"sigma_px", F::Value2},  // 100
    {"p_Tx", F::Value2},  // 101
    {"h_pT", F::Value2},  // 102
    {"h_ps", F::Value2},  // 103
    {"pc", F::Constant},  // 104
    {"pcPseudo", F::Constant},  // 105
    {"pchlPseudo", F::Constant},  // 106
    {"pchvPseudo", F::Constant},  // 107
    {"Tc", F::Constant},  // 108
    {"xilMax", F::Constant},  // 109
    {"MolarMass", F::Constant},  // 110
    {"qbegin", F::Constant},  // 111
    {"qend", F::Constant},  // 112
    {"pbegin", F::Constant},  // 113
    {"pend", F::Constant},  // 114
    {"qinc", F::Constant},  // 115
    {"deltap", F::Constant},  // 116
    {"Tlow", F::Constant},  // 117
    {"Thigh", F::Constant},  // 118
    {"Tbeg", F::Constant},  // 119
    {"Tend", F::Constant},  // 120
    {"Tinc", F::Constant},  // 121
    {"getRefComposition", F::Composition},  // 122
    {"hp_px", F::Value2},  // 123
    {"hx_px", F::Value2},  // 124
    {"vp_px", F::Value2},  // 125
    {"vx_px", F::Value2},  // 126
    {"drhodh_px", F::Value2},  // 127
    {"drhodp_px", F::Value2},  // 128
    {"computeGenValuesPipePH_px", F::Record},  // 129
    {"computeGenValuesPipePX_px", F::Record},  // 130
    {"computeGenValuesPipev2_px", F::Record},  // 131
    {"computeSatValuesPipe_px", F::Record},  // 132
    {"computeGenValues_px", F::Record},  // 133
    {"computeGenValues2_px", F::Record},  // 134
    {"computeSatValues_px", F::Record},  // 135
    {"computeGenDxValues_px", F::Record},  // 136
    {"computeSatDxValues_px", F::Record},  // 137
    {"computeGenDpValues_px", F::Record},  // 138
    {"computeSatDpValues_px", F::Record},  // 139
    {"computeGenThermalValues_px", F::Record},  // 140
    {"computeGenTransportValues_px", F::Record},  // 141
    {"computeSatThermalValues_px", F::Record},  // 142
    {"computeSatTransportValues_px", F::Record},  // 143
    {"computeConcentration_px", F::Concentration},  // 144
    {"computeGenValues_ph", F::Record},  // 145
    {"computeSatValues_ph", F::Record},  // 146
    {"x_pT", F::Value2},  // 147
    {"computeGenValues_pT", F::Record},  // 148
    {"computeSatValues_pT", F::Record},  // 149
    {"px_TTs", F::Solver},  // 150
    {"computeGenValues_TTs", F::Record},  // 151
    {"computeSatValues_TTs", F::Record},  // 152
    {"px_Th", F::Solver},  // 153
    {"computeGenValues_Th", F::Record},  // 154
    {"computeSatValues_Th", F::Record},  // 155
    {"computeGenValues_Tx", F::Record},  // 156
    {"computeSatValues_Tx", F::Record},  // 157
    {"p_Tsx", F::Value2},  // 158
    {"computeGenValues_Tsx", F::Record},  // 159
    {"computeSatValues_Tsx", F::Record},  // 160
    {"p_hx", F::Value2},  // 161
    {"computeGenValues_hx", F::Record},  // 162
    {"computeSatValues_hx", F::Record},  // 163
    {"p_vx", F::Value2},  // 164
    {"computeGenValues_vx", F::Record},  // 165
    {"computeSatValues_vx", F::Record},  // 166
    {"p_dTshx", F::Value2},  // 167
    {"computeGenValues_dTshx", F::Record},  // 168
    {"computeSatValues_dTshx", F::Record},  // 169
    {"p_sx", F::Value2},  // 170
    {"computeGenValues_sx", F::Record},  // 171
    {"computeSatValues_sx", F::Record},  // 172
    {"px_TdTsh", F::Solver},  // 173
    {"computeGenValues_TdTsh", F::Record},  // 174
    {"computeSatValues_TdTsh", F::Record},  // 175
    {"px_Ts", F::Solver},  // 176
    {"computeGenValues_Ts", F::Record},  // 177
    {"computeSatValues_Ts", F::Record},  // 178
    {"px_hs", F::Solver},  // 179
    {"computeGenValues_hs", F::Record},  // 180
    {"computeSatValues_hs", F::Record},  // 181
    {"px_hdTsh", F::Solver},  // 182
    {"computeGenValues_hdTsh", F::Record},  // 183
    {"computeSatValues_hdTsh", F::Record},  // 184
    {"px_sdTsh", F::Solver},  // 185
    {"computeGenValues_sdTsh", F::Record},  // 186
    {"computeSatValues_sdTsh", F::Record},  // 187
    {"px_Tv", F::Solver},  // 188
    {"computeGenValues_Tv", F::Record},  // 189
    {"computeSatValues_Tv", F::Record},  // 190
    {"x_pv", F::QualitySolver},  // 191
    {"computeGenValues_pv", F::Record},  // 192
    {"computeSatValues_pv", F::Record},  // 193
    {"x_pdTsh", F::QualitySolver},  // 194
    {"computeGenValues_pdTsh", F::Record},  // 195
    {"computeSatValues_pdTsh", F::Record},  // 196
    {"x_ps", F::QualitySolver},  // 197
    {"computeGenValues_ps", F::Record},  // 198
    {"computeSatValues_ps", F::Record},  // 199
    {"px_Tsh", F::Solver},  // 200
    {"computeGenValues_Tsh", F::Record},  // 201
    {"computeSatValues_Tsh", F::Record},  // 202
    {"px_Tsv", F::Solver},  // 203
    {"computeGenValues_Tsv", F::Record},  // 204
    {"computeSatValues_Tsv", F::Record},  // 205
    {"computeGenValues_TsdTsh", F::Record},  // 206
    {"computeSatValues_TsdTsh", F::Record},  // 207
    {"px_Tss", F::Solver},  // 208
    {"computeGenValues_Tss", F::Record},  // 209
    {"computeSatValues_Tss", F::Record},  // 210
    {"px_vdTsh", F::Solver},  // 211
    {"computeGenValues_vdTsh", F::Record},  // 212
    {"computeSatValues_vdTsh", F::Record},  // 213
    {"px_vs", F::Solver},  // 214
    {"computeGenValues_vs", F::Record},  // 215
    {"computeSatValues_vs", F::Record},  // 216
    {"px_hv", F::Solver},  // 217
    {"computeGenValues_hv", F::Record},  // 218
    {"computeSatValues_hv", F::Record},  // 219
    {"getName", F::String},  // 220
    {"getVersion", F::Version},  // 221
    {"FPercentPseudo", F::Constant},  // 222
    {"getRefComNum", F::Count},  // 223
    {"dvpdx_px", F::Value2},  // 224
    {"dvpdp_px", F::Value2},  // 225
    {"dvxdx_px", F::Value2},  // 226
    {"dvxdp_px", F::Value2},  // 227
    {"dhpdx_px", F::Value2},  // 228
    {"dhpdp_px", F::Value2},  // 229
    {"dhxdx_px", F::Value2},  // 230
    {"dhxdp_px", F::Value2},  // 231
    {"computeDpGenValuesPipev2_px", F::Record},  // 232
    {"computeDxGenValuesPipev2_px", F::Record},  // 233
    {"computeDpSatValuesPipe_px", F::Record},  // 234
    {"computeDxSatValuesPipe_px", F::Record},  // 235
    {"cliq_px", F::Value2},  // 236
    {"getVersionInfo", F::String},  // 237
    {"getUnitInfo", F::String},  // 238
    {"getFldFileInfo", F::String},  // 239
    {"dT_px", F::Value4},  // 240
    {"dTs_px", F::Value4},  // 241
    {"dh_px", F::Value4},  // 242
    {"ds_px", F::Value4},  // 243
    {"drho_px", F::Value4},  // 244
    {"dx_ph", F::Value4},  // 245
    {"dc_ph", F::Value4},  // 246
    {"dmu_ph", F::Value4},  // 247
    {"dh_ps", F::Value4},  // 248
    {"ComputeDFGenValuesPipev2_px", F::StepRecord},  // 249
    {"ComputeDFSatValuesPipe_px", F::StepRecord},  // 250
    {"dhsl_px", F::Value4},  // 251
    {"dvp_px", F::Value4},  // 252
    {"dmu_px", F::Value4},  // 253
    {"dvx_px", F::Value4},  // 254
    {"dhx_px", F::Value4},  // 255
    {"dhp_px", F::Value4},  // 256
    {"drhosl_px", F::Value4},  // 257
    {"drhosv_px", F::Value4},  // 258
    {"dv_px", F::Value4},  // 259
    {"dCpCv_ph", F::Value4},  // 260
    {"drho_ph", F::Value4},  // 261
    {"dlambda_ph", F::Value4},  // 262
    {"dCp_ph", F::Value4},  // 263
    {"dh_pT", F::Value4},  // 264
    {"dp_Tx", F::Value4},  // 265
    {"dxdp_ph", F::Value2},  // 266
    {"dxdh_ph", F::Value2},  // 267
    {"dhsv_px", F::Value4},  // 268
    {"dpc", F::Constant},  // 269
};

// Valid slots run from 0 to 269. The loops below index kSlots, the list of names and the dispatch
// table up to this bound.
constexpr int kSlotCount = 270;
// A row lost or doubled in kSlots stops the build here, before a loop could read past the end of
// the array or leave its last rows untested.
static_assert(sizeof(kSlots) / sizeof(kSlots[0]) == kSlotCount);

// Expands the operation list with a macro that turns each entry into one push_back, so the index
// of a name in the result is the place of its entry in the list.
std::vector<std::string> macroNames() {
    std::vector<std::string> names;
// The # operator turns the operation's identifier into a string. The form and the record type are
// accepted because the list passes three arguments per entry, but they are not used.
#define R717_COLLECT_NAME(name, FORM, R) names.push_back(#name);
    R717_INTERFACE_OPERATIONS(R717_COLLECT_NAME)
#undef R717_COLLECT_NAME
    return names;
}

// Compares names only, entry by entry. If the entries of T_px and Ts_px were exchanged in the
// list, slots 0 and 1 would both fail. Which function really sits in a slot of the dispatch table
// is checked by EverySlotDispatchesToItsOperation.
TEST(InterfaceSlots, TableMatchesThePublishedOrder) {
    const std::vector<std::string> names = macroNames();
    // Must be an ASSERT: it ends the test on a wrong count, so the loop below never indexes names
    // past its end.
    ASSERT_EQ(names.size(), static_cast<size_t>(kSlotCount));
    for (int i = 0; i < kSlotCount; ++i) EXPECT_EQ(names[i], kSlots[i].name) << "slot " << i;
}

// No operation lets an exception out: the type of every slot's member
// pointer says noexcept, so each override in the library and in any caller's
// class must say it too.
template <class Member>
constexpr bool kNoexceptMember = false;
// Since C++17 noexcept is part of a function's type, so this specialisation matches only members
// declared with it. Any other member falls back to the primary template, which is false.
template <class R, class... A>
constexpr bool kNoexceptMember<R (RefrigerantInterface::*)(A...) noexcept> = true;
// A const member function has a different pointer type, so it needs its own specialisation.
// Without it every const operation, T_px among them, would be reported as lacking noexcept.
template <class R, class... A>
constexpr bool kNoexceptMember<R (RefrigerantInterface::*)(A...) const noexcept> = true;
// Taking the address without a cast works only while the name is not overloaded in the interface;
// a second function of the same name would make decltype ambiguous and break the build.
#define R717_ASSERT_NOEXCEPT(name, FORM, R)                                   \
    static_assert(kNoexceptMember<decltype(&RefrigerantInterface::name)>, \
                  #name " must be noexcept");
// Expands to one static_assert per operation at namespace scope. The check costs nothing at run
// time, and a failure names the operation in the compiler's message.
R717_INTERFACE_OPERATIONS(R717_ASSERT_NOEXCEPT)
#undef R717_ASSERT_NOEXCEPT
static_assert(noexcept(std::declval<RefrigerantInterface&>().T_px(1.0, 0.5)));
// The factory of a table set refuses an unknown set with an exception.
static_assert(!noexcept(createRefrigerant(std::declval<RefrigerantProperties::TableSet>())));

// A probe whose every override records its own name, so a call made through
// a raw dispatch-table slot tells which operation sits there.
const char* g_called = nullptr;

// The bodies store a pointer to a string literal, which lives for the whole program, so g_called
// stays valid after the call. The override keyword makes the compiler reject a body whose
// parameters or constness differ from the interface's declaration. The returned value is a dummy
// that no test reads.
#define R717_PROBE_BODY_VALUE2(name) double name(double, double) const noexcept override { g_called = #name; return 0; }
#define R717_PROBE_BODY_VALUE1(name) double name(double) const noexcept override { g_called = #name; return 0; }
#define R717_PROBE_BODY_VALUE4(name) \
    double name(double, double, double, double) const noexcept override { g_called = #name; return 0; }
#define R717_PROBE_BODY_CONSTANT(name) double name() const noexcept override { g_called = #name; return 0; }
#define R717_PROBE_BODY_COUNT(name) int name() const noexcept override { g_called = #name; return 0; }
#define R717_PROBE_BODY_STRING(name) const char* name() const noexcept override { g_called = #name; return ""; }
// Composition, version and record operations are not const in the interface, so these bodies are
// not const either; adding it would make them different functions that override nothing.
#define R717_PROBE_BODY_COMPOSITION(name) void name(const char**) noexcept override { g_called = #name; }
// The pointer parameter is left unnamed and untouched. callSlot relies on this, as it passes a
// null pointer to the version operation.
#define R717_PROBE_BODY_VERSION(name, R) void name(R*) noexcept override { g_called = #name; }
// R is the record type of the entry and varies between operations. Since the body never writes
// through the pointer, callSlot can hand the same buffer to every record operation.
#define R717_PROBE_BODY_RECORD(name, R) void name(double, double, R*, int&) noexcept override { g_called = #name; }
#define R717_PROBE_BODY_STEP_RECORD(name, R) \
    void name(double, double, double, double, R*, int&) noexcept override { g_called = #name; }
#define R717_PROBE_BODY_CONCENTRATION(name, R) void name(double, double, R*) noexcept override { g_called = #name; }
// The solvers' output type is written out as pxProperties, so R is ignored here. The name is
// unqualified and resolves because SlotProbe is defined inside RefrigerantProperties.
#define R717_PROBE_BODY_SOLVER(name, R) \
    void name(double, double, pxProperties*, int&) const noexcept override { g_called = #name; }
// Same parameters as the solver above but without const. An override has to match constness
// exactly, so the operation list keeps two solver forms, while Form::Solver covers both because
// the call is made in the same way.
#define R717_PROBE_BODY_SOLVER_MUTABLE(name, R) \
    void name(double, double, pxProperties*, int&) noexcept override { g_called = #name; }
#define R717_PROBE_BODY_QUALITY_SOLVER(name, R) \
    double name(double, double, int&) const noexcept override { g_called = #name; return 0; }

// This second layer gives every form the same two parameters, name and R, and drops R where the
// signature has no use for it. That lets R717_PROBE_OVERRIDE call any of them without knowing the
// form.
#define R717_PROBE_VALUE2(name, R) R717_PROBE_BODY_VALUE2(name)
#define R717_PROBE_VALUE1(name, R) R717_PROBE_BODY_VALUE1(name)
#define R717_PROBE_VALUE4(name, R) R717_PROBE_BODY_VALUE4(name)
#define R717_PROBE_CONSTANT(name, R) R717_PROBE_BODY_CONSTANT(name)
#define R717_PROBE_COUNT(name, R) R717_PROBE_BODY_COUNT(name)
#define R717_PROBE_STRING(name, R) R717_PROBE_BODY_STRING(name)
#define R717_PROBE_COMPOSITION(name, R) R717_PROBE_BODY_COMPOSITION(name)
#define R717_PROBE_VERSION(name, R) R717_PROBE_BODY_VERSION(name, R)
#define R717_PROBE_RECORD(name, R) R717_PROBE_BODY_RECORD(name, R)
#define R717_PROBE_STEP_RECORD(name, R) R717_PROBE_BODY_STEP_RECORD(name, R)
#define R717_PROBE_CONCENTRATION(name, R) R717_PROBE_BODY_CONCENTRATION(name, R)
#define R717_PROBE_SOLVER(name, R) R717_PROBE_BODY_SOLVER(name, R)
#define R717_PROBE_SOLVER_MUTABLE(name, R) R717_PROBE_BODY_SOLVER_MUTABLE(name, R)
#define R717_PROBE_QUALITY_SOLVER(name, R) R717_PROBE_BODY_QUALITY_SOLVER(name, R)
// Pastes the form onto the macro prefix. An entry T_px of form VALUE2 becomes
// R717_PROBE_VALUE2(T_px, R), then R717_PROBE_BODY_VALUE2(T_px), and so a double T_px(double,
// double) that records "T_px". A new form in the list needs a R717_PROBE_ macro of its own, or the
// class does not compile.
#define R717_PROBE_OVERRIDE(name, FORM, R) R717_PROBE_##FORM(name, R)

}  // namespace

namespace RefrigerantProperties {
// Defined in this namespace so that unqualified type names in the macros resolve. g_called is
// still found from here because its unnamed namespace sits at global scope.
class SlotProbe final : public RefrigerantInterface {
public:
    // The order of these overrides has no effect on the slots: an override takes the slot of the
    // base function it replaces. The probe's table therefore shows the declaration order of
    // RefrigerantInterface, which is what the test wants to see.
    R717_INTERFACE_OPERATIONS(R717_PROBE_OVERRIDE)
};
}  // namespace RefrigerantProperties

namespace {

using RefrigerantProperties::SlotProbe;

// Calls slot i of the object's dispatch table the way a caller compiled
// against an earlier copy of the interface does: by position, with the
// object as the first argument. Itanium C++ ABI on x86-64.
void callSlot(RefrigerantInterface* object, int i, Form form) {
    using Entry = void (*)();
    // The first word of the object is its dispatch pointer. In this ABI it points at the first
    // virtual function, with the type information stored before that address, so table[0] is slot
    // 0 and no offset is needed.
    const Entry* table = *reinterpret_cast<const Entry* const*>(object);
    // There is no bounds check, so i must be below the number of virtual functions. The entry is a
    // plain code address; its type is restored by the cast in the matching case below.
    const Entry entry = table[i];
    using I = RefrigerantInterface*;
    // Storage for whichever record pointer an operation takes. It is passed as void*, because data
    // pointers of different types travel in the same way in this ABI.
    GenRefPropertiesAll record{};
    RefrigerantProperties::pxProperties state{};
    // One pointer per component, the array length the composition operation is given.
    const char* names[R717::NC] = {};
    // An int& parameter is passed as an address, so the casts below have to keep the reference. A
    // plain int there would hand over the value 0 where the callee expects an address.
    int error = 0;
    // Every case has to restore the exact number and kinds of arguments, since doubles and
    // pointers go in different registers. The object comes first because a member function
    // receives its this pointer as a hidden first argument.
    switch (form) {
        // The integer literals are converted to double by the pointer type of the cast. The result
        // is dropped: only the name left in g_called matters.
        case Form::Value2: reinterpret_cast<double (*)(I, double, double)>(entry)(object, 1, 2); break;
        case Form::Value1: reinterpret_cast<double (*)(I, double)>(entry)(object, 1); break;
        case Form::Value4:
            reinterpret_cast<double (*)(I, double, double, double, double)>(entry)(object, 1, 2, 3, 4);
            break;
        case Form::Constant: reinterpret_cast<double (*)(I)>(entry)(object); break;
        // Kept apart from Constant because an int and a double come back in different registers.
        case Form::Count: reinterpret_cast<int (*)(I)>(entry)(object); break;
        case Form::String: reinterpret_cast<const char* (*)(I)>(entry)(object); break;
        case Form::Composition: reinterpret_cast<void (*)(I, const char**)>(entry)(object, names); break;
        case Form::Version: reinterpret_cast<void (*)(I, void*)>(entry)(object, nullptr); break;
        case Form::Record:
            reinterpret_cast<void (*)(I, double, double, void*, int&)>(entry)(object, 1, 2, &record, error);
            break;
        case Form::StepRecord:
            reinterpret_cast<void (*)(I, double, double, double, double, void*, int&)>(entry)(
                object, 1, 2, 3, 4, &record, error);
            break;
        // Unlike Record this form has no code argument, so error is not passed.
        case Form::Concentration:
            reinterpret_cast<void (*)(I, double, double, void*)>(entry)(object, 1, 2, &record);
            break;
        // Serves const and mutable solvers alike, since constness of the object changes the type
        // of the function but not how its arguments are passed.
        case Form::Solver:
            reinterpret_cast<void (*)(I, double, double, void*, int&)>(entry)(object, 1, 2, &state, error);
            break;
        case Form::QualitySolver:
            reinterpret_cast<double (*)(I, double, double, int&)>(entry)(object, 1, 2, error);
            break;
    }
}

// Catches a swap in the interface's declarations. If T_px and Ts_px were exchanged there, the call
// through slot 0 would record "Ts_px" while kSlots[0] expects "T_px".
TEST(InterfaceSlots, EverySlotDispatchesToItsOperation) {
    SlotProbe probe;
    // The call needs the address of the interface part, where the dispatch pointer lies, so the
    // probe is converted to its base before any cast.
    RefrigerantInterface* object = &probe;
    for (int i = 0; i < kSlotCount; ++i) {
        // Cleared before each call, so a slot that records nothing cannot pass on the name left by
        // the slot before it.
        g_called = nullptr;
        callSlot(object, i, kSlots[i].form);
        ASSERT_NE(g_called, nullptr) << "slot " << i;
        // Compares the characters, not the addresses: equal string literals need not share one
        // address.
        EXPECT_STREQ(g_called, kSlots[i].name) << "slot " << i;
    }
}

// All checks are static, so a violation stops the build and running the test does no work.
TEST(InterfaceSlots, ObjectHoldsOnlyItsDispatchPointer) {
    // On x86-64 this is 8 bytes. R717 is a base class too but may add nothing, which holds only
    // while it has no data members or virtual functions of its own. One added data member in
    // either class would break the equality.
    static_assert(sizeof(Refrigerant<R717>) == sizeof(void*));
    static_assert(sizeof(RefrigerantInterface) == sizeof(void*));
    static_assert(std::is_polymorphic_v<RefrigerantInterface>);
    // A virtual destructor would take entries in the dispatch table and move every slot declared
    // after it. Without one, deleting through an interface pointer is undefined, so objects have
    // to go back through the library's release functions.
    static_assert(!std::has_virtual_destructor_v<RefrigerantInterface>);
    static_assert(std::is_base_of_v<R717, Refrigerant<R717>>);
    static_assert(std::is_final_v<Refrigerant<R717>>);
}

// The library's object dispatches through the same layout: slot 0 is T_px,
// so a call by position equals the call by name.
TEST(InterfaceSlots, LibraryObjectAnswersByPosition) {
    // Here the object comes from the library's factory, so the real dispatch table is read rather
    // than the probe's.
    RefrigerantInterface* object = createRefrigerant();
    ASSERT_NE(object, nullptr);
    using Entry = void (*)();
    const Entry* table = *reinterpret_cast<const Entry* const*>(object);
    using ConstantFn = double (*)(RefrigerantInterface*);
    using CountFn = int (*)(RefrigerantInterface*);
    // Exact comparison is right because the constant must come back unchanged. The slots checked
    // lie from the start to the end of the table, so a shift in the middle shows up in the later
    // ones.
    EXPECT_EQ(reinterpret_cast<ConstantFn>(table[104])(object), R717::PC);        // pc
    EXPECT_EQ(reinterpret_cast<ConstantFn>(table[108])(object), R717::TC);        // Tc
    EXPECT_EQ(reinterpret_cast<ConstantFn>(table[121])(object), R717::TINC);      // Tinc
    // Read through CountFn because this operation returns an int; through ConstantFn the result
    // would be taken from a floating-point register.
    EXPECT_EQ(reinterpret_cast<CountFn>(table[223])(object), R717::NC);           // getRefComNum
    // Slot 269 is the last of the table, so this call also depends on no slot before it being
    // added or lost.
    EXPECT_EQ(reinterpret_cast<ConstantFn>(table[269])(object), 0.0);             // dpc
    using StringFn = const char* (*)(RefrigerantInterface*);
    // The operation returns a C string, so the contents are compared; EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(reinterpret_cast<StringFn>(table[220])(object), "R717");         // getName
    EXPECT_STREQ(reinterpret_cast<StringFn>(table[237])(object), "2.1.15.949");   // getVersionInfo
    using Value2Fn = double (*)(RefrigerantInterface*, double, double);
    const double p = 5e5, x = 1.3;
    // Bitwise equal results are expected, with no tolerance, because both calls should reach the
    // same function with the same arguments.
    EXPECT_EQ(reinterpret_cast<Value2Fn>(table[0])(object, p, x), object->T_px(p, x));
    EXPECT_EQ(reinterpret_cast<Value2Fn>(table[15])(object, p, x), object->v_px(p, x));
    destroyRefrigerant(object);
}

// Both objects are alive when their addresses are compared, so a factory that handed out one
// shared instance would fail.
TEST(Factory, CreatesIndependentObjectsAndFreesThem) {
    RefrigerantInterface* a = createRefrigerant();
    RefrigerantInterface* b = createRefrigerant();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // dynamic_cast gives null unless the object really is a Refrigerant<R717>. It works on the
    // interface pointer because the interface is polymorphic.
    EXPECT_NE(dynamic_cast<Refrigerant<R717>*>(a), nullptr);
    EXPECT_EQ(a->T_px(2e5, 1.5), b->T_px(2e5, 1.5));
    // Each object is released exactly once, a by destroyRefrigerant and b by deleteRefrigerant, so
    // both functions get exercised.
    destroyRefrigerant(a);
    // A copy taken before the release. Afterwards only the pointer values are compared; neither
    // pointer may be dereferenced any more.
    RefrigerantInterface* kept = b;
    deleteRefrigerant(b);
    EXPECT_EQ(b, kept);  // the caller's pointer is not changed
    // Both release functions have to accept a null pointer and return, as delete does in C++.
    deleteRefrigerant(nullptr);
    destroyRefrigerant(nullptr);
}

TEST(Factory, RefusesAnUnknownTableSetWithAnException) {
    // Passes only for std::invalid_argument or a class derived from it; another exception type, or
    // none, fails. It also needs this overload to stay without noexcept, since an exception
    // leaving a noexcept function ends the program.
    EXPECT_THROW(createRefrigerant(static_cast<RefrigerantProperties::TableSet>(99)),
                 std::invalid_argument);
}

}  // namespace
