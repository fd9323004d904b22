// Refrigerant<Fluid>: the adapter of a fluid traits class to
// RefrigerantInterface. The object holds nothing but its dispatch pointer.
// The operations at (p, x) forward to PxView<Fluid> in the switch's mode;
// the records and the solvers' operations are defined with their subsystem
// (properties/, solvers/) in headers of template definitions, and each
// subsystem's .cpp explicitly instantiates them (R717_INSTANTIATE_*) for
// every table set of fluid/table_sets.hpp. The grid engine (grid/) is free
// functions.
#pragma once

#include <r717/error_codes.hpp>
#include <r717/export.h>
#include <r717/fluid_r717.hpp>
#include <r717/refrigerant_interface.hpp>

#include "fluid/table_sets.hpp"
#include "grid/grid.hpp"
#include "properties/interface_operations.hpp"
#include "properties/px_view.hpp"
#include "solvers/input_pairs.hpp"

namespace RefrigerantProperties {

// The (p, x) record operations that also come with the mode given: a const
// member of the same name with a trailing bool bilinear (declared below).
#define R717_RECORDS_IN_MODE(X) \
    R717_PX_RECORDS(X) R717_PIPE_DERIVATIVE_RECORDS(X) R717_PIPE_STEP_RECORDS(X)

// Explicit instantiation of a mode-explicit record for every table set, at
// global scope.
#define R717_INSTANTIATE_IN_MODE_RECORD(Set, name, R)                       \
    template void ::RefrigerantProperties::Refrigerant<Set>::name(          \
        double, double, ::RefrigerantProperties::R*, int&, bool) const;
// The step variant takes four doubles, p, x, dp and dx, ahead of the record. R is placed behind
// ::RefrigerantProperties::, so the argument is the plain record name, e.g. SatRefPropertiesPipe,
// with no namespace. The parameter list and the trailing const must agree exactly with the member
// declared in the class; if either changes on one side only, the explicit instantiation matches no
// member and does not compile.
#define R717_INSTANTIATE_IN_MODE_STEP_RECORD(Set, name, R)                  \
    template void ::RefrigerantProperties::Refrigerant<Set>::name(          \
        double, double, double, double, ::RefrigerantProperties::R*, int&, bool) const;
// FORM chooses the macro by token pasting: RECORD gives R717_INSTANTIATE_IN_MODE_RECORD,
// STEP_RECORD gives R717_INSTANTIATE_IN_MODE_STEP_RECORD. The chosen macro is handed on by name
// and receives the table set first, then name and R. For a set S, (computeGenValues_px, RECORD,
// GenRefProperties) ends as template void
// ::RefrigerantProperties::Refrigerant<S>::computeGenValues_px(double, double,
// ::RefrigerantProperties::GenRefProperties*, int&, bool) const.
#define R717_INSTANTIATE_RECORD_IN_MODE(name, FORM, R) \
    R717_FOR_EACH_INSTANTIATED_SET(R717_INSTANTIATE_IN_MODE_##FORM, name, R)

// Declared ahead because genRecord and satRecord take a const Refrigerant<F>&, while the class
// bodies below call those two functions. A reference to a class that is not yet complete is enough
// for the declarations, and this breaks the circle between them.
template <class Fluid>
class Refrigerant;

namespace two_input {
// The general and the saturation record of a pair in the switch's mode, as
// the interface's record operations of the pair give them
// (solvers/two_input_records.hpp).
template <InputPair P, class F>
void genRecord(const Refrigerant<F>& r, double a, double b, GenRefPropertiesAll* out, int& err);
// P appears in no parameter, so a caller has to name it, while F is deduced from r. Both functions
// must be declared before the class: its inline bodies call them by qualified name with explicit
// template arguments, and such a name is looked up where the template is written, not where it is
// instantiated. The values a and b are the pair's two inputs in the order of the pair's name, e.g.
// p then h for InputPair::ph.
template <InputPair P, class F>
void satRecord(const Refrigerant<F>& r, double a, double b, SatRefProperties* out, int& err);
}  // namespace two_input

// Binds one fluid's traits to the virtual interface. The overrides that are only declared here
// still have to exist for dispatch, so each one needs a definition and an instantiation for every
// table set, or the program does not link. Fluid is a dependent base: member templates defined
// outside the class must write Fluid:: or this-> to reach its names, and a member declared here
// hides one of the same name in Fluid.
template <class Fluid>
class Refrigerant final : public RefrigerantInterface, public Fluid {
public:
    // Nothing about interpolation is fixed at construction. The mode is looked up when an
    // operation runs, so changing the switch also changes what already existing objects return.
    Refrigerant() = default;

    // ---- The operations of RefrigerantInterface, in its order, from the
    // manifest's adapter column: those at (p, x) are one-line forwarders to
    // PxView, the records of a pair call its stage, the others are defined
    // with their subsystem (properties/, solvers/) and instantiated there. ----
    // BEGIN generated [overrides] by tools/surface/generate.py from tools/surface/manifest.py
    double T_px(double p, double x) const noexcept override { return view().T_px(p, x); }
    // Each forwarder makes a new PxView through view(), so each call reads the switch again. Two
    // calls in a row, such as T_px and then Ts_px, share a mode only if the switch stays put
    // between them. The block is generated, so a change made here alone is lost the next time the
    // generator writes it; the manifest is the place to edit.
    double Ts_px(double p, double x) const noexcept override { return view().Ts_px(p, x); }
    double dTsh_px(double p, double x) const noexcept override { return view().dTsh_px(p, x); }
    double h_px(double p, double x) const noexcept override { return view().h_px(p, x); }
    double rho_px(double p, double x) const noexcept override { return view().rho_px(p, x); }
    double s_px(double p, double x) const noexcept override { return view().s_px(p, x); }
    double Cp_px(double p, double x) const noexcept override { return view().Cp_px(p, x); }
    double lambda_px(double p, double x) const noexcept override { return view().lambda_px(p, x); }
    double mu_px(double p, double x) const noexcept override { return view().mu_px(p, x); }
    double nu_px(double p, double x) const noexcept override { return view().nu_px(p, x); }
    double Pr_px(double p, double x) const noexcept override { return view().Pr_px(p, x); }
    double CpCv_px(double p, double x) const noexcept override { return view().CpCv_px(p, x); }
    double n_is_px(double p, double x) const noexcept override { return view().n_is_px(p, x); }
    double c_px(double p, double x) const noexcept override { return view().c_px(p, x); }
    // Takes p alone, unlike the forwarders around it, and still needs a view, because the result
    // comes from PxView in the mode then selected.
    double dTglide_p(double p) const noexcept override { return view().dTglide_p(p); }
    double v_px(double p, double x) const noexcept override { return view().v_px(p, x); }
    // From here the list turns to derivatives, given as pairs of one member by x and one by p.
    // Each is a PxView member of its own, and nothing is computed in this class by differencing
    // the value operations. A value and its derivative fetched separately are two reads of the
    // switch; code that needs them in one mode should use the record overloads that take bilinear.
    double dTdx_px(double p, double x) const noexcept override { return view().dTdx_px(p, x); }
    double dTdp_px(double p, double x) const noexcept override { return view().dTdp_px(p, x); }
    double dTsdx_px(double p, double x) const noexcept override { return view().dTsdx_px(p, x); }
    double dTsdp_px(double p, double x) const noexcept override { return view().dTsdp_px(p, x); }
    double dCpdx_px(double p, double x) const noexcept override { return view().dCpdx_px(p, x); }
    double dCpdp_px(double p, double x) const noexcept override { return view().dCpdp_px(p, x); }
    // The 2 in this name and in drhodp2_px is part of the interface's spelling. drhodp_px also
    // exists, further down, and forwards to a different PxView member, so the two names must not
    // be exchanged for each other.
    double drhodx2_px(double p, double x) const noexcept override {
        return view().drhodx2_px(p, x);
    }
    double drhodp2_px(double p, double x) const noexcept override {
        return view().drhodp2_px(p, x);
    }
    double dhdx_px(double p, double x) const noexcept override { return view().dhdx_px(p, x); }
    double dhdp_px(double p, double x) const noexcept override { return view().dhdp_px(p, x); }
    double dsdx_px(double p, double x) const noexcept override { return view().dsdx_px(p, x); }
    double dsdp_px(double p, double x) const noexcept override { return view().dsdp_px(p, x); }
    double dmudx_px(double p, double x) const noexcept override { return view().dmudx_px(p, x); }
    double dmudp_px(double p, double x) const noexcept override { return view().dmudp_px(p, x); }
    double dlambdadx_px(double p, double x) const noexcept override {
        return view().dlambdadx_px(p, x);
    }
    double dlambdadp_px(double p, double x) const noexcept override {
        return view().dlambdadp_px(p, x);
    }
    double dCpCvdx_px(double p, double x) const noexcept override {
        return view().dCpCvdx_px(p, x);
    }
    double dCpCvdp_px(double p, double x) const noexcept override {
        return view().dCpCvdp_px(p, x);
    }
    double dcdx_px(double p, double x) const noexcept override { return view().dcdx_px(p, x); }
    double dcdp_px(double p, double x) const noexcept override { return view().dcdp_px(p, x); }
    double dn_isdx_px(double p, double x) const noexcept override {
        return view().dn_isdx_px(p, x);
    }
    double dn_isdp_px(double p, double x) const noexcept override {
        return view().dn_isdp_px(p, x);
    }
    // Takes x as well as p, although dTglide_p itself has only p. Both arguments are passed on
    // unchanged and PxView decides what to do with them.
    double ddTglidedx_px(double p, double x) const noexcept override {
        return view().ddTglidedx_px(p, x);
    }
    double ddTglidedp_px(double p, double x) const noexcept override {
        return view().ddTglidedp_px(p, x);
    }
    double dsigmadx_px(double p, double x) const noexcept override {
        return view().dsigmadx_px(p, x);
    }
    double dsigmadp_px(double p, double x) const noexcept override {
        return view().dsigmadp_px(p, x);
    }
    double drhosldx_px(double p, double x) const noexcept override {
        return view().drhosldx_px(p, x);
    }
    double drhosldp_px(double p, double x) const noexcept override {
        return view().drhosldp_px(p, x);
    }
    double drhosvdx_px(double p, double x) const noexcept override {
        return view().drhosvdx_px(p, x);
    }
    double drhosvdp_px(double p, double x) const noexcept override {
        return view().drhosvdp_px(p, x);
    }
    double dhsldx_px(double p, double x) const noexcept override { return view().dhsldx_px(p, x); }
    double dhsldp_px(double p, double x) const noexcept override { return view().dhsldp_px(p, x); }
    double dhsvdx_px(double p, double x) const noexcept override { return view().dhsvdx_px(p, x); }
    double dhsvdp_px(double p, double x) const noexcept override { return view().dhsvdp_px(p, x); }
    double dssldx_px(double p, double x) const noexcept override { return view().dssldx_px(p, x); }
    double dssldp_px(double p, double x) const noexcept override { return view().dssldp_px(p, x); }
    double dssvdx_px(double p, double x) const noexcept override { return view().dssvdx_px(p, x); }
    double dssvdp_px(double p, double x) const noexcept override { return view().dssvdp_px(p, x); }
    double dCpsldx_px(double p, double x) const noexcept override {
        return view().dCpsldx_px(p, x);
    }
    double dCpsldp_px(double p, double x) const noexcept override {
        return view().dCpsldp_px(p, x);
    }
    double dCpsvdx_px(double p, double x) const noexcept override {
        return view().dCpsvdx_px(p, x);
    }
    double dCpsvdp_px(double p, double x) const noexcept override {
        return view().dCpsvdp_px(p, x);
    }
    double dmusldx_px(double p, double x) const noexcept override {
        return view().dmusldx_px(p, x);
    }
    double dmusldp_px(double p, double x) const noexcept override {
        return view().dmusldp_px(p, x);
    }
    double dmusvdx_px(double p, double x) const noexcept override {
        return view().dmusvdx_px(p, x);
    }
    double dmusvdp_px(double p, double x) const noexcept override {
        return view().dmusvdp_px(p, x);
    }
    double dlambdasldx_px(double p, double x) const noexcept override {
        return view().dlambdasldx_px(p, x);
    }
    double dlambdasldp_px(double p, double x) const noexcept override {
        return view().dlambdasldp_px(p, x);
    }
    double dlambdasvdx_px(double p, double x) const noexcept override {
        return view().dlambdasvdx_px(p, x);
    }
    double dlambdasvdp_px(double p, double x) const noexcept override {
        return view().dlambdasvdp_px(p, x);
    }
    double dcsldx_px(double p, double x) const noexcept override { return view().dcsldx_px(p, x); }
    double dcsldp_px(double p, double x) const noexcept override { return view().dcsldp_px(p, x); }
    // Here the p derivative stands before the x derivative, the reverse of the pairs above. The
    // order of overrides in this class does not affect dispatch, which follows the interface, so
    // the swap matters only to someone reading or searching the list.
    double dcsvdp_px(double p, double x) const noexcept override { return view().dcsvdp_px(p, x); }
    double dcsvdx_px(double p, double x) const noexcept override { return view().dcsvdx_px(p, x); }
    // The operations at (p, h) cannot be one-line forwarders, since a PxView is asked by p and x
    // and here x is itself unknown. They are therefore only declared, and each needs its own
    // instantiation line where it is defined. They have no error argument, so the returned double
    // is all a caller gets back.
    double x_ph(double p, double h) const noexcept override;
    double T_ph(double p, double h) const noexcept override;
    double Ts_ph(double p, double h) const noexcept override;
    double dTsh_ph(double p, double h) const noexcept override;
    double rho_ph(double p, double h) const noexcept override;
    double s_ph(double p, double h) const noexcept override;
    double Cp_ph(double p, double h) const noexcept override;
    double lambda_ph(double p, double h) const noexcept override;
    double mu_ph(double p, double h) const noexcept override;
    double nu_ph(double p, double h) const noexcept override;
    double Pr_ph(double p, double h) const noexcept override;
    double CpCv_ph(double p, double h) const noexcept override;
    double n_is_ph(double p, double h) const noexcept override;
    double c_ph(double p, double h) const noexcept override;
    // The stem is shared with drhodp_px, but the second argument is h and not x. Both are doubles,
    // so calling the wrong one of the two compiles without complaint.
    double drhodp_ph(double p, double h) const noexcept override;
    double drhodh_ph(double p, double h) const noexcept override;
    // The saturation values are asked with both p and x, like the values of the general state, and
    // x is passed through and not dropped. Callers must therefore supply the real x even when they
    // think of the result as depending on pressure only.
    double hsl_px(double p, double x) const noexcept override { return view().hsl_px(p, x); }
    double hsv_px(double p, double x) const noexcept override { return view().hsv_px(p, x); }
    double rhosl_px(double p, double x) const noexcept override { return view().rhosl_px(p, x); }
    double rhosv_px(double p, double x) const noexcept override { return view().rhosv_px(p, x); }
    double ssl_px(double p, double x) const noexcept override { return view().ssl_px(p, x); }
    double ssv_px(double p, double x) const noexcept override { return view().ssv_px(p, x); }
    double Cpsl_px(double p, double x) const noexcept override { return view().Cpsl_px(p, x); }
    double Cpsv_px(double p, double x) const noexcept override { return view().Cpsv_px(p, x); }
    double musl_px(double p, double x) const noexcept override { return view().musl_px(p, x); }
    double musv_px(double p, double x) const noexcept override { return view().musv_px(p, x); }
    double csl_px(double p, double x) const noexcept override { return view().csl_px(p, x); }
    double csv_px(double p, double x) const noexcept override { return view().csv_px(p, x); }
    double lambdasl_px(double p, double x) const noexcept override {
        return view().lambdasl_px(p, x);
    }
    double lambdasv_px(double p, double x) const noexcept override {
        return view().lambdasv_px(p, x);
    }
    double sigma_px(double p, double x) const noexcept override { return view().sigma_px(p, x); }
    // The letters after the underscore give the argument order: p_Tx takes T and then x, h_pT
    // takes p and then T. All arguments are plain doubles, so a swapped pair is not caught by the
    // compiler and simply asks for another state.
    double p_Tx(double T, double x) const noexcept override;
    double h_pT(double p, double T) const noexcept override;
    double h_ps(double p, double s) const noexcept override;
    // The operations without arguments that follow are virtual too, so code holding only a
    // RefrigerantInterface can ask for a fluid's limits and constants without knowing its traits
    // class. Inside this class the unqualified names mean these members, even if Fluid has one of
    // the same name.
    double pc() const noexcept override;
    double pcPseudo() const noexcept override;
    double pchlPseudo() const noexcept override;
    double pchvPseudo() const noexcept override;
    double Tc() const noexcept override;
    double xilMax() const noexcept override;
    double MolarMass() const noexcept override;
    double qbegin() const noexcept override;
    double qend() const noexcept override;
    double pbegin() const noexcept override;
    double pend() const noexcept override;
    double qinc() const noexcept override;
    double deltap() const noexcept override;
    double Tlow() const noexcept override;
    double Thigh() const noexcept override;
    double Tbeg() const noexcept override;
    double Tend() const noexcept override;
    double Tinc() const noexcept override;
    // Passes a pointer to text pointers with no length beside it and no error argument. The size
    // of the array is therefore an agreement between caller and definition that this signature
    // cannot check.
    void getRefComposition(const char** names) noexcept override;
    double hp_px(double p, double x) const noexcept override { return view().hp_px(p, x); }
    double hx_px(double p, double x) const noexcept override { return view().hx_px(p, x); }
    double vp_px(double p, double x) const noexcept override { return view().vp_px(p, x); }
    double vx_px(double p, double x) const noexcept override { return view().vx_px(p, x); }
    // Differs from drhodh_ph in its inputs: this one is asked at (p, x) and goes straight to the
    // view, whereas the (p, h) form is defined with its subsystem.
    double drhodh_px(double p, double x) const noexcept override { return view().drhodh_px(p, x); }
    double drhodp_px(double p, double x) const noexcept override { return view().drhodp_px(p, x); }
    // The record operations come in two overloads. This one overrides the interface, is not const
    // and takes no mode; the one further down is const and ends in bool bilinear. Only this one is
    // noexcept, so an exception leaving the other while it is called from here would end the
    // program instead of reaching the caller. Failures have to be reported through error.
    void computeGenValuesPipePH_px(double p, double x, GenRefPropertiesPipeph* record,
                                   int& error) noexcept override;
    void computeGenValuesPipePX_px(double p, double x, GenRefPropertiesPipepx* record,
                                   int& error) noexcept override;
    void computeGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record,
                                   int& error) noexcept override;
    void computeSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record,
                                 int& error) noexcept override;
    void computeGenValues_px(double p, double x, GenRefProperties* record,
                             int& error) noexcept override;
    // Fills the same record type as computeGenValues_px, so the compiler cannot tell the two apart
    // at a call. The Dx and Dp operations below share that type as well. A GenRefProperties does
    // not show by its type which operation filled it, and the caller has to keep track of that.
    void computeGenValues2_px(double p, double x, GenRefProperties* record,
                              int& error) noexcept override;
    void computeSatValues_px(double p, double x, SatRefProperties* record,
                             int& error) noexcept override;
    void computeGenDxValues_px(double p, double x, GenRefProperties* record,
                               int& error) noexcept override;
    void computeSatDxValues_px(double p, double x, SatRefProperties* record,
                               int& error) noexcept override;
    void computeGenDpValues_px(double p, double x, GenRefProperties* record,
                               int& error) noexcept override;
    void computeSatDpValues_px(double p, double x, SatRefProperties* record,
                               int& error) noexcept override;
    // The thermal and transport operations have smaller record types of their own, separately for
    // the general and the saturation side. Unlike with the Dx and Dp operations, passing the wrong
    // record here is a compile error.
    void computeGenThermalValues_px(double p, double x, GenThermalPro* record,
                                    int& error) noexcept override;
    void computeGenTransportValues_px(double p, double x, GenTransportPro* record,
                                      int& error) noexcept override;
    void computeSatThermalValues_px(double p, double x, SatThermalPro* record,
                                    int& error) noexcept override;
    void computeSatTransportValues_px(double p, double x, SatTransportPro* record,
                                      int& error) noexcept override;
    // The one (p, x) record operation with no error argument, and it has no overload with a bool
    // bilinear either. Code that fixes the mode for a group of records cannot include this one in
    // the same way.
    void computeConcentration_px(double p, double x, Concentration* record) noexcept override;
    // Pattern for all the input pairs below: the pair is a template argument, so the choice is
    // made at compile time, and the two values are passed on in the order of the pair's name. The
    // object goes in as const, so the stage cannot call the non-const overrides such as the
    // four-argument computeGenValues_px; through that reference only the const overload with an
    // explicit bilinear is reachable.
    void computeGenValues_ph(double p, double h, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::ph>(*this, p, h, record, error);
    }
    // Goes through a stage of its own and fills another record type than the general operation of
    // the pair. This object keeps nothing from one call for the next, so asking for both records
    // of one (p, h) state passes the inputs through two separate calls, each with its own error.
    void computeSatValues_ph(double p, double h, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::ph>(*this, p, h, record, error);
    }
    // With p given, x is the only unknown, so the result fits in the return value. It has no error
    // argument, in contrast to x_pv, x_pdTsh and x_ps further down.
    double x_pT(double p, double T) const noexcept override;
    void computeGenValues_pT(double p, double T, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::pT>(*this, p, T, record, error);
    }
    void computeSatValues_pT(double p, double T, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::pT>(*this, p, T, record, error);
    }
    // Three shapes of solver members follow from which coordinate is already known. With x given,
    // only p is sought and returned, as in p_hx. With p given, only x is sought, as in x_ps. With
    // neither given, as here with T and Ts, two numbers are needed, so they come back through a
    // pxProperties and the outcome through error.
    void px_TTs(double T, double Ts, pxProperties* state, int& error) const noexcept override;
    void computeGenValues_TTs(double T, double Ts, GenRefPropertiesAll* record,
                              int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::TTs>(*this, T, Ts, record, error);
    }
    void computeSatValues_TTs(double T, double Ts, SatRefProperties* record,
                              int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::TTs>(*this, T, Ts, record, error);
    }
    void px_Th(double T, double h, pxProperties* state, int& error) const noexcept override;
    void computeGenValues_Th(double T, double h, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::Th>(*this, T, h, record, error);
    }
    void computeSatValues_Th(double T, double h, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::Th>(*this, T, h, record, error);
    }
    // The pressure solver that belongs to this pair is p_Tx, declared further up among the
    // single-value operations; the records of the pair stand here with the other pairs.
    void computeGenValues_Tx(double T, double x, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::Tx>(*this, T, x, record, error);
    }
    void computeSatValues_Tx(double T, double x, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::Tx>(*this, T, x, record, error);
    }
    // Ts in the name is one quantity and x the other, so the arguments are Ts and x. A pressure
    // solver of this shape has no error argument, whereas the record operations of the same pair
    // do; a caller who needs an error code has to use those.
    double p_Tsx(double Ts, double x) const noexcept override;
    void computeGenValues_Tsx(double Ts, double x, GenRefPropertiesAll* record,
                              int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::Tsx>(*this, Ts, x, record, error);
    }
    void computeSatValues_Tsx(double Ts, double x, SatRefProperties* record,
                              int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::Tsx>(*this, Ts, x, record, error);
    }
    // The inputs are h first and x second, although x comes second to p elsewhere. A call with (x,
    // h) compiles and is passed on as it stands.
    double p_hx(double h, double x) const noexcept override;
    void computeGenValues_hx(double h, double x, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::hx>(*this, h, x, record, error);
    }
    void computeSatValues_hx(double h, double x, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::hx>(*this, h, x, record, error);
    }
    double p_vx(double v, double x) const noexcept override;
    void computeGenValues_vx(double v, double x, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::vx>(*this, v, x, record, error);
    }
    void computeSatValues_vx(double v, double x, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::vx>(*this, v, x, record, error);
    }
    // The name splits into dTsh and x. The first argument is a difference and not a temperature,
    // and it must not be mixed up with the Ts of p_Tsx, which is likewise a double in first place.
    double p_dTshx(double dTsh, double x) const noexcept override;
    void computeGenValues_dTshx(double dTsh, double x, GenRefPropertiesAll* record,
                                int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::dTshx>(*this, dTsh, x, record, error);
    }
    void computeSatValues_dTshx(double dTsh, double x, SatRefProperties* record,
                                int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::dTshx>(*this, dTsh, x, record, error);
    }
    double p_sx(double s, double x) const noexcept override;
    void computeGenValues_sx(double s, double x, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::sx>(*this, s, x, record, error);
    }
    void computeSatValues_sx(double s, double x, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::sx>(*this, s, x, record, error);
    }
    // T and dTsh fix neither p nor x directly, so this returns both through state. The pointer is
    // the only way out for the result, and the caller provides the object it points to.
    void px_TdTsh(double T, double dTsh, pxProperties* state, int& error) const noexcept override;
    void computeGenValues_TdTsh(double T, double dTsh, GenRefPropertiesAll* record,
                                int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::TdTsh>(*this, T, dTsh, record, error);
    }
    void computeSatValues_TdTsh(double T, double dTsh, SatRefProperties* record,
                                int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::TdTsh>(*this, T, dTsh, record, error);
    }
    // In this pair Ts means the two inputs T and s, while in px_TTs, p_Tsx and Ts_px the same
    // letters are the single quantity Ts. InputPair::Ts follows the same reading: (T, s). The pair
    // made of the quantity Ts and the entropy-named input s is Tss, further down.
    void px_Ts(double T, double s, pxProperties* state, int& error) const noexcept override;
    void computeGenValues_Ts(double T, double s, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::Ts>(*this, T, s, record, error);
    }
    void computeSatValues_Ts(double T, double s, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::Ts>(*this, T, s, record, error);
    }
    // Takes h and then s. Compare h_ps, which goes the other way round and returns h for a given p
    // and s.
    void px_hs(double h, double s, pxProperties* state, int& error) const noexcept override;
    void computeGenValues_hs(double h, double s, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::hs>(*this, h, s, record, error);
    }
    void computeSatValues_hs(double h, double s, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::hs>(*this, h, s, record, error);
    }
    // The dTsh pairs with T, h, s and v put dTsh second, as the names say. Only the pair with x
    // has it in first place, in p_dTshx.
    void px_hdTsh(double h, double dTsh, pxProperties* state, int& error) const noexcept override;
    void computeGenValues_hdTsh(double h, double dTsh, GenRefPropertiesAll* record,
                                int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::hdTsh>(*this, h, dTsh, record, error);
    }
    void computeSatValues_hdTsh(double h, double dTsh, SatRefProperties* record,
                                int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::hdTsh>(*this, h, dTsh, record, error);
    }
    void px_sdTsh(double s, double dTsh, pxProperties* state, int& error) const noexcept override;
    void computeGenValues_sdTsh(double s, double dTsh, GenRefPropertiesAll* record,
                                int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::sdTsh>(*this, s, dTsh, record, error);
    }
    void computeSatValues_sdTsh(double s, double dTsh, SatRefProperties* record,
                                int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::sdTsh>(*this, s, dTsh, record, error);
    }
    // Not const, unlike px_hs or px_sdTsh above. It therefore cannot be called through a const
    // Refrigerant, which is how the record stage receives this object, so the records of the pair
    // need another route than this member. The solver members px_Tsh, px_Tsv, px_Tss, px_vdTsh,
    // px_vs and px_hv below are non-const in the same way.
    void px_Tv(double T, double v, pxProperties* state, int& error) noexcept override;
    void computeGenValues_Tv(double T, double v, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::Tv>(*this, T, v, record, error);
    }
    void computeSatValues_Tv(double T, double v, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::Tv>(*this, T, v, record, error);
    }
    // Const and returning x directly, but with an error argument, so there are two results to look
    // at. Callers should examine error before using the returned double, which alone does not say
    // whether the search succeeded.
    double x_pv(double p, double v, int& error) const noexcept override;
    void computeGenValues_pv(double p, double v, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::pv>(*this, p, v, record, error);
    }
    void computeSatValues_pv(double p, double v, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::pv>(*this, p, v, record, error);
    }
    double x_pdTsh(double p, double dTsh, int& error) const noexcept override;
    void computeGenValues_pdTsh(double p, double dTsh, GenRefPropertiesAll* record,
                                int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::pdTsh>(*this, p, dTsh, record, error);
    }
    void computeSatValues_pdTsh(double p, double dTsh, SatRefProperties* record,
                                int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::pdTsh>(*this, p, dTsh, record, error);
    }
    // Shares its inputs with h_ps, yet returns x and reports through error, which h_ps does not.
    // The (p, s) pair can thus be asked for a property directly or for the coordinate that the (p,
    // x) operations need.
    double x_ps(double p, double s, int& error) const noexcept override;
    void computeGenValues_ps(double p, double s, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::ps>(*this, p, s, record, error);
    }
    void computeSatValues_ps(double p, double s, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::ps>(*this, p, s, record, error);
    }
    // Tsh is read as Ts and h. It is neither the difference dTsh nor a pair containing T; the pair
    // of T and h is px_Th, with const and the same parameter types, so a mix-up of the two
    // compiles.
    void px_Tsh(double Ts, double h, pxProperties* state, int& error) noexcept override;
    void computeGenValues_Tsh(double Ts, double h, GenRefPropertiesAll* record,
                              int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::Tsh>(*this, Ts, h, record, error);
    }
    void computeSatValues_Tsh(double Ts, double h, SatRefProperties* record,
                              int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::Tsh>(*this, Ts, h, record, error);
    }
    void px_Tsv(double Ts, double v, pxProperties* state, int& error) noexcept override;
    void computeGenValues_Tsv(double Ts, double v, GenRefPropertiesAll* record,
                              int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::Tsv>(*this, Ts, v, record, error);
    }
    void computeSatValues_Tsv(double Ts, double v, SatRefProperties* record,
                              int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::Tsv>(*this, Ts, v, record, error);
    }
    // The only pair here that has records but no px_ member to go with it. A caller who wants just
    // p and x for Ts and dTsh finds no operation for that among the overrides.
    void computeGenValues_TsdTsh(double Ts, double dTsh, GenRefPropertiesAll* record,
                                 int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::TsdTsh>(*this, Ts, dTsh, record, error);
    }
    void computeSatValues_TsdTsh(double Ts, double dTsh, SatRefProperties* record,
                                 int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::TsdTsh>(*this, Ts, dTsh, record, error);
    }
    // Tss is read as Ts and s, with the double s coming from the end of the first name and the
    // second input. The pair without the saturation-style first input is Ts, which takes T and s.
    void px_Tss(double Ts, double s, pxProperties* state, int& error) noexcept override;
    void computeGenValues_Tss(double Ts, double s, GenRefPropertiesAll* record,
                              int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::Tss>(*this, Ts, s, record, error);
    }
    void computeSatValues_Tss(double Ts, double s, SatRefProperties* record,
                              int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::Tss>(*this, Ts, s, record, error);
    }
    void px_vdTsh(double v, double dTsh, pxProperties* state, int& error) noexcept override;
    void computeGenValues_vdTsh(double v, double dTsh, GenRefPropertiesAll* record,
                                int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::vdTsh>(*this, v, dTsh, record, error);
    }
    void computeSatValues_vdTsh(double v, double dTsh, SatRefProperties* record,
                                int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::vdTsh>(*this, v, dTsh, record, error);
    }
    void px_vs(double v, double s, pxProperties* state, int& error) noexcept override;
    void computeGenValues_vs(double v, double s, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::vs>(*this, v, s, record, error);
    }
    void computeSatValues_vs(double v, double s, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::vs>(*this, v, s, record, error);
    }
    // The name puts h before v, and the arguments follow. InputPair::hv is used for both records,
    // so the order has to stay the same in all three members of this pair.
    void px_hv(double h, double v, pxProperties* state, int& error) noexcept override;
    void computeGenValues_hv(double h, double v, GenRefPropertiesAll* record,
                             int& error) noexcept override {
        two_input::genRecord<two_input::InputPair::hv>(*this, h, v, record, error);
    }
    void computeSatValues_hv(double h, double v, SatRefProperties* record,
                             int& error) noexcept override {
        two_input::satRecord<two_input::InputPair::hv>(*this, h, v, record, error);
    }
    // The result is a pointer to text, as with getVersionInfo, getUnitInfo and getFldFileInfo
    // below. A definition has to return storage that outlives the call, never a local buffer, and
    // the class has no operation for giving the text back.
    const char* getName() const noexcept override;
    void getVersion(versionControl* record) noexcept override;
    // Needs neither p nor x, yet is taken from a view like the rest, so it too reads the switch
    // although no state is involved.
    double FPercentPseudo() const noexcept override { return view().FPercentPseudo(); }
    int getRefComNum() const noexcept override;
    // These eight build on vp, vx, hp and hx, which have their own value operations above. The
    // last letter before the underscore names the variable: dvpdx_px is by x and dvpdp_px by p.
    double dvpdx_px(double p, double x) const noexcept override { return view().dvpdx_px(p, x); }
    double dvpdp_px(double p, double x) const noexcept override { return view().dvpdp_px(p, x); }
    double dvxdx_px(double p, double x) const noexcept override { return view().dvxdx_px(p, x); }
    double dvxdp_px(double p, double x) const noexcept override { return view().dvxdp_px(p, x); }
    double dhpdx_px(double p, double x) const noexcept override { return view().dhpdx_px(p, x); }
    double dhpdp_px(double p, double x) const noexcept override { return view().dhpdp_px(p, x); }
    double dhxdx_px(double p, double x) const noexcept override { return view().dhxdx_px(p, x); }
    double dhxdp_px(double p, double x) const noexcept override { return view().dhxdp_px(p, x); }
    // Here Dp and Dx stand before Gen or Sat, while computeGenDpValues_px has them after it. The
    // names also go into the macro lists for explicit instantiation, where they must be spelled
    // exactly as declared.
    void computeDpGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record,
                                     int& error) noexcept override;
    void computeDxGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record,
                                     int& error) noexcept override;
    void computeDpSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record,
                                   int& error) noexcept override;
    void computeDxSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record,
                                   int& error) noexcept override;
    double cliq_px(double p, double x) const noexcept override { return view().cliq_px(p, x); }
    const char* getVersionInfo() const noexcept override;
    const char* getUnitInfo() const noexcept override;
    const char* getFldFileInfo() const noexcept override;
    // The step operations take the state first and the step after it, p, x, dp, dx, so the third
    // argument belongs to the first and the fourth to the second. A name without a second d, like
    // dT_px, takes four arguments, whereas dTdx_px and dTdp_px take two.
    double dT_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dT_px(p, x, dp, dx);
    }
    double dTs_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dTs_px(p, x, dp, dx);
    }
    double dh_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dh_px(p, x, dp, dx);
    }
    double ds_px(double p, double x, double dp, double dx) const noexcept override {
        return view().ds_px(p, x, dp, dx);
    }
    double drho_px(double p, double x, double dp, double dx) const noexcept override {
        return view().drho_px(p, x, dp, dx);
    }
    // Steps in the inputs of the pair itself: dp goes with p and dh with h. With dh_ps the fourth
    // argument is ds instead, so the meaning of the last value changes with the suffix although
    // the type does not.
    double dx_ph(double p, double h, double dp, double dh) const noexcept override;
    double dc_ph(double p, double h, double dp, double dh) const noexcept override;
    double dmu_ph(double p, double h, double dp, double dh) const noexcept override;
    double dh_ps(double p, double s, double dp, double ds) const noexcept override;
    // The capital C is part of the name, and the overload with bilinear below keeps it. With a
    // lower-case c, override would reject the declaration because no interface operation matches.
    void ComputeDFGenValuesPipev2_px(double p, double x, double dp, double dx,
                                     GenRefPropertiesPipev2* record, int& error) noexcept override;
    void ComputeDFSatValuesPipe_px(double p, double x, double dp, double dx,
                                   SatRefPropertiesPipe* record, int& error) noexcept override;
    double dhsl_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dhsl_px(p, x, dp, dx);
    }
    double dvp_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dvp_px(p, x, dp, dx);
    }
    double dmu_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dmu_px(p, x, dp, dx);
    }
    double dvx_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dvx_px(p, x, dp, dx);
    }
    double dhx_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dhx_px(p, x, dp, dx);
    }
    // Easily confused with its neighbours: dhp_px takes a step in p and x, dhpdp_px is asked for a
    // state only, and dh_px concerns h itself. The different number of arguments catches the first
    // mix-up but not the second.
    double dhp_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dhp_px(p, x, dp, dx);
    }
    double drhosl_px(double p, double x, double dp, double dx) const noexcept override {
        return view().drhosl_px(p, x, dp, dx);
    }
    double drhosv_px(double p, double x, double dp, double dx) const noexcept override {
        return view().drhosv_px(p, x, dp, dx);
    }
    double dv_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dv_px(p, x, dp, dx);
    }
    double dCpCv_ph(double p, double h, double dp, double dh) const noexcept override;
    double drho_ph(double p, double h, double dp, double dh) const noexcept override;
    double dlambda_ph(double p, double h, double dp, double dh) const noexcept override;
    double dCp_ph(double p, double h, double dp, double dh) const noexcept override;
    double dh_pT(double p, double T, double dp, double dT) const noexcept override;
    // The step follows T and x, so the third argument is dT. The two-argument members dxdp_ph and
    // dxdh_ph after it take no step at all.
    double dp_Tx(double T, double x, double dT, double dx) const noexcept override;
    double dxdp_ph(double p, double h) const noexcept override;
    double dxdh_ph(double p, double h) const noexcept override;
    double dhsv_px(double p, double x, double dp, double dx) const noexcept override {
        return view().dhsv_px(p, x, dp, dx);
    }
    // Takes neither state nor step, unlike the other members of this group whose names begin with
    // d.
    double dpc() const noexcept override;
    // END generated [overrides]
    // ---- (p, x) records in a given interpolation mode: each record of
    // R717_RECORDS_IN_MODE with a trailing bool bilinear; the interface
    // operation reads the switch and calls it ----
    void computeGenValuesPipePH_px(double p, double x, GenRefPropertiesPipeph* record, int& error,
                                   bool bilinear) const;
    // Taking the mode as an argument lets a caller read the switch once and fill several records
    // from it, so that they agree even if the switch changes in between. bilinear has no default
    // on purpose of use: with one, a four-argument call on a const object would compile and
    // silently use a fixed mode instead of the switch.
    void computeGenValuesPipePX_px(double p, double x, GenRefPropertiesPipepx* record, int& error,
                                   bool bilinear) const;
    void computeGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record, int& error,
                                   bool bilinear) const;
    void computeSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record, int& error,
                                 bool bilinear) const;
    // Const, so it can be called through the const Refrigerant& given to genRecord and satRecord,
    // where the override of the same name cannot. Which overload is meant depends only on whether
    // the fifth argument is present.
    void computeGenValues_px(double p, double x, GenRefProperties* record, int& error,
                             bool bilinear) const;
    void computeGenValues2_px(double p, double x, GenRefProperties* record, int& error,
                              bool bilinear) const;
    void computeSatValues_px(double p, double x, SatRefProperties* record, int& error,
                             bool bilinear) const;
    void computeGenDxValues_px(double p, double x, GenRefProperties* record, int& error,
                               bool bilinear) const;
    void computeSatDxValues_px(double p, double x, SatRefProperties* record, int& error,
                               bool bilinear) const;
    void computeGenDpValues_px(double p, double x, GenRefProperties* record, int& error,
                               bool bilinear) const;
    void computeSatDpValues_px(double p, double x, SatRefProperties* record, int& error,
                               bool bilinear) const;
    void computeGenThermalValues_px(double p, double x, GenThermalPro* record, int& error,
                                    bool bilinear) const;
    void computeGenTransportValues_px(double p, double x, GenTransportPro* record, int& error,
                                      bool bilinear) const;
    void computeSatThermalValues_px(double p, double x, SatThermalPro* record, int& error,
                                    bool bilinear) const;
    void computeSatTransportValues_px(double p, double x, SatTransportPro* record, int& error,
                                      bool bilinear) const;
    // A record operation added to the interface needs its override above, the overload here, an
    // entry in the matching list behind R717_RECORDS_IN_MODE and a definition. The instantiation
    // macros fix the parameter list as double, double, record pointer, int& and bool, so an
    // overload of another shape needs a FORM of its own.
    void computeDpGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record, int& error,
                                     bool bilinear) const;
    void computeDxGenValuesPipev2_px(double p, double x, GenRefPropertiesPipev2* record, int& error,
                                     bool bilinear) const;
    void computeDpSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record, int& error,
                                   bool bilinear) const;
    void computeDxSatValuesPipe_px(double p, double x, SatRefPropertiesPipe* record, int& error,
                                   bool bilinear) const;
    // The two step records are that other shape: p, x, dp and dx come before the record, which is
    // what R717_INSTANTIATE_IN_MODE_STEP_RECORD spells out. bilinear stays last, behind error, as
    // in the overloads above.
    void ComputeDFGenValuesPipev2_px(double p, double x, double dp, double dx,
                                     GenRefPropertiesPipev2* record, int& error,
                                     bool bilinear) const;
    void ComputeDFSatValuesPipe_px(double p, double x, double dp, double dx,
                                   SatRefPropertiesPipe* record, int& error, bool bilinear) const;

    // ---- Solver pieces that are members but not interface operations ----
    // One-sided Newton search for T_px(p, x) = T, used by the (T, v) solver.
    double p_Tx_InitialV(double p0, double T, double x) const;
    // Crossing of the chord A-C with the chord B-D in the (x, p) plane.
    void px_4px(pxProperties* out, pxProperties A, pxProperties B, pxProperties C,
                pxProperties D) const;

private:
    // The properties at (p, x) in the switch's mode, read once per call.
    static PxView<Fluid> view() { return {grid::bilinearSwitch()}; }
};

// Explicit instantiation of one interface operation for every table set
// this translation unit instantiates (R717_FOR_EACH_INSTANTIATED_SET in
// fluid/table_sets.hpp), one line per operation in the .cpp that defines it:
// R717_INSTANTIATE_OPERATION(p_hx, VALUE2, _).
#define R717_INSTANTIATE_OPERATION_OF(Set, name, FORM, R) \
    R717_SIGNATURE_##FORM(template, ::RefrigerantProperties::Refrigerant<Set>::name, R, )
// The line p_hx, VALUE2, _ becomes, for a set S, R717_SIGNATURE_VALUE2(template,
// ::RefrigerantProperties::Refrigerant<S>::p_hx, _, ). The leading template makes the signature an
// explicit instantiation, and the last argument is left empty. FORM has to describe the
// operation's real parameters and constness, otherwise no member matches. Operations defined
// inside the class body need no such line, since their definition is visible wherever the header
// is included.
#define R717_INSTANTIATE_OPERATION(name, FORM, R) \
    R717_FOR_EACH_INSTANTIATED_SET(R717_INSTANTIATE_OPERATION_OF, name, FORM, R)

// Explicit instantiation of any other template for every table set: Decl is
// a macro of the set's traits class that declares it, e.g.
// #define R717_X(Set) template struct InMode<Set>;
#define R717_INSTANTIATE_FOR_EACH_TABLE_SET(Decl) R717_FOR_EACH_INSTANTIATED_SET(Decl)

}  // namespace RefrigerantProperties
