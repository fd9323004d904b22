"""The public surface of r717 in one place: the input quantities, the input
pairs, the 270 operations of RefrigerantInterface in slot order and the plain
C functions of <r717/r717.h> in header order, each with its doc text.

tools/surface/generate.py writes from these tables the declarations of
<r717/refrigerant_interface.hpp> and <r717/r717.h>, the batches' pair enums
(<r717/batch.hpp>, <r717/r717.h>), the slot table
(properties/interface_operations.hpp), the C function lists
(capi/function_lists.hpp), the pair tables of solvers/input_pairs.hpp, the
adapter's overrides (properties/refrigerant.hpp), the forwarding C functions
(capi/forwarding.cpp), the C records of the pairs (capi/records.cpp), the
docs' pair aliases (docs/Doxyfile.in) and, through tools/bindgen, the VBA
and Fortran modules. The slots and their order, the C names and their signatures are
fixed: append, never reorder.

Doc text is Doxygen; \\at_px and the like are the aliases of docs/Doxyfile.in.
"""

# ---- Input quantities -------------------------------------------------------
# symbol, unit, the words the docs use for it. The order is that of the enum
# InputQuantity.
QUANTITIES = (
    ("p", "Pa", "pressure"),
    ("x", "", "generalised quality"),
    ("T", "K", "temperature"),
    ("Ts", "K", "saturation temperature"),
    ("dTsh", "K", "superheat"),
    ("h", "J/kg", "specific enthalpy"),
    ("s", "J/(kg K)", "specific entropy"),
    ("v", "m3/kg", "specific volume"),
)

# ---- Input pairs ------------------------------------------------------------
# The 26 pairs of the two-input records, in registry order (the order of
# InputPair). Columns:
#   pair    computeGenValues_<pair>, computeSatValues_<pair>
#   a, b    the inputs, in argument order
#   stage   how solvers/two_input_records.hpp finds the state:
#           SOLVER px (the pair's solver), QUALITY xq (p given, x = xq(a, b)),
#           CORES gen sat (the searches of the (., x) and (p, T) records),
#           INVERSE px (seed index and exact inverse in the cells), OWN (a
#           stage of its own), REDUCED ((Ts, dTsh) as (T, Ts))
#   c_list  the C general record: A, AV (v in the place of rho), AD (the
#           superheat input at the end), ADV (both)
#   c_list2 the C general record without Ts (computeGenValues_<pair>2): D2,
#           D2S (Ts in the place of T), D2V (v for rho); None where there is none
PAIRS = (
    # pair     a       b       stage                  c_list  c_list2
    ("ph",     "p",    "h",    "OWN",                 "A",    None),
    ("pT",     "p",    "T",    "OWN",                 "A",    None),
    ("TTs",    "T",    "Ts",   "SOLVER px_TTs",       "A",    None),
    ("Th",     "T",    "h",    "INVERSE px_Th",       "A",    None),
    ("Tx",     "T",    "x",    "CORES Tx Tx",         "A",    None),
    ("Tsx",    "Ts",   "x",    "OWN",                 "A",    None),
    ("hx",     "h",    "x",    "CORES hx hx",         "A",    None),
    ("vx",     "v",    "x",    "CORES vxGen vxSat",   "AV",   None),
    ("dTshx",  "dTsh", "x",    "CORES dTshx dTshx",   "AD",   "D2"),
    ("sx",     "s",    "x",    "CORES sxGen sxSat",   "A",    None),
    ("TdTsh",  "T",    "dTsh", "SOLVER px_TdTsh",     "AD",   "D2"),
    ("Ts",     "T",    "s",    "INVERSE px_Ts",       "A",    None),
    ("hs",     "h",    "s",    "INVERSE px_hs",       "A",    None),
    ("hdTsh",  "h",    "dTsh", "INVERSE px_hdTsh",    "AD",   "D2"),
    ("sdTsh",  "s",    "dTsh", "INVERSE px_sdTsh",    "AD",   "D2"),
    ("Tv",     "T",    "v",    "INVERSE px_Tv",       "AV",   None),
    ("pv",     "p",    "v",    "OWN",                 "AV",   None),
    ("pdTsh",  "p",    "dTsh", "OWN",                 "AD",   "D2"),
    ("ps",     "p",    "s",    "QUALITY x_ps",        "A",    None),
    ("Tsh",    "Ts",   "h",    "SOLVER px_Tsh",       "A",    None),
    ("Tsv",    "Ts",   "v",    "SOLVER px_Tsv",       "AV",   None),
    ("TsdTsh", "Ts",   "dTsh", "REDUCED",             "AD",   "D2S"),
    ("Tss",    "Ts",   "s",    "SOLVER px_Tss",       "A",    None),
    ("vdTsh",  "v",    "dTsh", "INVERSE px_vdTsh",    "ADV",  "D2V"),
    ("vs",     "v",    "s",    "INVERSE px_vs",       "AV",   None),
    ("hv",     "h",    "v",    "INVERSE px_hv",       "AV",   None),
)

# The order of the pairs' C functions in <r717/r717.h> (fixed).
C_PAIR_ORDER = (
    "pT", "ph", "pv", "pdTsh", "ps", "Tx", "Tsx", "hx", "vx", "dTshx", "sx", "TTs", "Th",
    "TdTsh", "Ts", "Tsh", "Tsv", "Tv", "TsdTsh", "Tss", "hv", "hdTsh", "hs", "vdTsh", "vs",
    "sdTsh",
)

# ---- C record lists ---------------------------------------------------------
# The output places of the C records, by list name (the C functions take each
# as a double*).
C_LISTS = {
    "B": "T Ts h rho s Cp mu lambda CpCv n_is c dTglide",
    "S": "rhosl rhosv hsl hsv ssl ssv Cpsl Cpsv musl musv lambdasl lambdasv sigma csl csv",
    "A": "p x T Ts h rho s Cp mu lambda CpCv n_is c dTglide",
    "AV": "p x T Ts h v s Cp mu lambda CpCv n_is c dTglide",
    "AD": "p x T Ts h rho s Cp mu lambda CpCv n_is c dTglide",
    "ADV": "p x T Ts h v s Cp mu lambda CpCv n_is c dTglide",
    "D2": "p x T h rho s Cp mu lambda CpCv n_is c dTglide",
    "D2S": "p x Ts h rho s Cp mu lambda CpCv n_is c dTglide",
    "D2V": "p x T h v s Cp mu lambda CpCv n_is c dTglide",
    "PIPE_GEN": "T Ts rho Cp mu lambda",
    "PIPE_SAT": "rhosl rhosv hsl hsv Cpsl Cpsv musl musv lambdasl lambdasv sigma",
}
# The lists that end with the superheat input (read only) before err.
C_LISTS_WITH_SUPERHEAT = ("AD", "ADV", "D2", "D2S", "D2V")

# What a pair's saturation record adds to the common text.
C_PAIR_NOTES = {
    "Tx": r"""Saturation at a temperature: T and x = 0. Above 399.78 K and below 225.75 K the record
is that of PSEUDO, with code 0 or 406: the tables have no saturation line there.""",
}

# The fields of the two-input general records, as their docs name them.
C_FIELD_DOCS = {
    "p": "pressure, Pa",
    "x": "generalised quality, dimensionless",
    "T": "temperature, K",
    "Ts": "saturation temperature, K",
    "h": "specific enthalpy, J/kg",
    "rho": "density, kg/m3",
    "v": "specific volume, m3/kg",
    "s": "specific entropy, J/(kg K)",
    "Cp": "isobaric heat capacity, J/(kg K)",
    "mu": "dynamic viscosity, Pa s",
    "lambda": "thermal conductivity, W/(m K)",
    "CpCv": "heat-capacity ratio Cp/Cv, dimensionless",
    "n_is": "isentropic exponent, dimensionless",
    "c": "speed of sound, m/s",
    "dTglide": "temperature glide, K",
    "dTsh": "superheat T - Ts, K (read, never written)",
}
# The fields that a two-input general record reads as well as writes.
C_FIELDS_IN_OUT = ("p", "x", "T", "Ts", "h", "v", "s")


# ---- Row constructors -------------------------------------------------------

def group(title, text):
    """A Doxygen member group of the interface: its title and its text."""
    return ("group", title, text)


def op(slot, name, form, record, inputs, family, adapter, doc):
    """One operation of RefrigerantInterface.

    form     the signature (R717_SIGNATURE_<form> in the slot table)
    record   the record type of record forms, else None
    inputs   the input arguments, in order (their units: QUANTITIES; dp, dx,
             ... are steps of p, x, ...)
    family   what kind of operation: value_px, change, px_record, ...
    adapter  how properties/refrigerant.hpp implements it: view (forwards to
             PxView in the switch's mode), pair (the pair's general or
             saturation record), defined (declared; defined with its subsystem)
    """
    return ("op", slot, name, form, record, tuple(inputs.split()), family, adapter, doc)


def pair_record(slot, name, note):
    """The general (computeGenValues_<pair>) or saturation
    (computeSatValues_<pair>) record of a pair. Its doc text is the common
    one of its kind with the pair's inputs, and `note`, what this pair's
    record adds (how its state is found, its codes)."""
    pair = name.split("_", 1)[1]
    inputs = next(f"{row[1]} {row[2]}" for row in PAIRS if row[0] == pair)
    record = "GenRefPropertiesAll" if name.startswith("computeGen") else "SatRefProperties"
    return op(slot, name, "RECORD", record, inputs, "pair_record", "pair", ("pair", note))


def text(lines):
    """Lines of <r717/r717.h> between functions, copied as they are."""
    return ("text", lines)


def forward(family, name, inputs):
    """double name(const double* ...): the operation of the same name at the
    inputs; documented by \\c_forward. family: the list of capi/function_lists.hpp."""
    return ("forward", family, name, tuple(inputs.split()))


def constant(name):
    """double name(void): the operation of the same name."""
    return ("constant", name)


def unit(name, inputs, documented):
    """A unit conversion double name(const double* x[, const double* M])."""
    return ("unit", name, tuple(inputs.split()), documented)


def function(result, name, params, doc):
    """A C function of any other shape, its parameters written out."""
    return ("function", result, name, params, doc)


def pair_records(kind):
    """The C records of every pair, in C_PAIR_ORDER: general, general2 (the
    list without Ts, for the pairs with c_list2) or saturation."""
    return ("pair_records", kind)


# ---- RefrigerantInterface, slot by slot --------------------------------------

INTERFACE = (
    group("Values at (p, x)", r"""Slots 0-15. One property of the state (p, x), interpolated in the tables (bilinear,
or bicubic while Use_bilinear is false). They check nothing and report nothing:
outside the tables they extrapolate the edge cell; a record operation tells whether
a state is valid."""),
    op(0, "T_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Temperature.
\at_px
\return T, K"""),
    op(1, "Ts_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Saturation temperature at the pressure (at and above PSEUDO the constant 399.78 K
of the tables).
\at_px
\return Ts, K"""),
    op(2, "dTsh_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Superheat T - Ts: negative for subcooled liquid, 0 in the two-phase region.
\at_px
\return dTsh, K"""),
    op(3, "h_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Specific enthalpy.
\at_px
\return h, J/kg"""),
    op(4, "rho_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Density, 1/v.
\at_px
\return rho, kg/m3"""),
    op(5, "s_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Specific entropy.
\at_px
\return s, J/(kg K)"""),
    op(6, "Cp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Isobaric heat capacity.
\at_px
\return Cp, J/(kg K)"""),
    op(7, "lambda_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Thermal conductivity.
\at_px
\return lambda, W/(m K)"""),
    op(8, "mu_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Dynamic viscosity.
\at_px
\return mu, Pa s"""),
    op(9, "nu_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Kinematic viscosity mu v.
\at_px
\return nu, m2/s"""),
    op(10, "Pr_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Prandtl number Cp mu / lambda.
\at_px
\return Pr, dimensionless"""),
    op(11, "CpCv_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Heat-capacity ratio Cp/Cv.
\at_px
\return Cp/Cv, dimensionless"""),
    op(12, "n_is_px", "VALUE2", None, "p x", "value_is_px", "view",
       r"""Isentropic exponent rho c^2 / p.
\at_px
\return n_is, dimensionless"""),
    op(13, "c_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Speed of sound.
\at_px
\return c, m/s"""),
    op(14, "dTglide_p", "VALUE1", None, "p", "value_p", "view",
       r"""Temperature glide at the pressure (0: ammonia is a pure fluid).
\in_p
\return dTglide, K"""),
    op(15, "v_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Specific volume.
\at_px
\return v, m3/kg"""),
    group("Partial derivatives at (p, x)", r"""Slots 16-69: dQdx_px is the partial derivative of the quantity Q in x at constant
p, dQdp_px in p at constant x, from the same interpolant as the values. Outside the
valid region a derivative keeps the sign of the one at the nearest valid state and
at least a thousandth of its size (1e-6 where that one is 0), so that Newton steps
built on it never divide by zero. The saturation properties depend on p alone:
their x-derivatives are 0 in range (1e-6 outside it). Note dcsvdp_px before
dcsvdx_px in slots 68 and 69."""),
    op(16, "dTdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the temperature in x at constant p.
\at_px
\return K per unit x"""),
    op(17, "dTdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the temperature in p at constant x.
\at_px
\return K per Pa"""),
    op(18, "dTsdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the saturation temperature in x at constant p.
\at_px
\return K per unit x"""),
    op(19, "dTsdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the saturation temperature in p at constant x.
\at_px
\return K per Pa"""),
    op(20, "dCpdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the isobaric heat capacity in x at constant p.
\at_px
\return J/(kg K) per unit x"""),
    op(21, "dCpdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the isobaric heat capacity in p at constant x.
\at_px
\return J/(kg K) per Pa"""),
    op(22, "drhodx2_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the density in x at constant p. From the derivative of the
specific volume, -(dv)/v^2.
\at_px
\return kg/m3 per unit x"""),
    op(23, "drhodp2_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the density in p at constant x. From the derivative of the
specific volume, -(dv)/v^2.
\at_px
\return kg/m3 per Pa"""),
    op(24, "dhdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific enthalpy in x at constant p.
\at_px
\return J/kg per unit x"""),
    op(25, "dhdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific enthalpy in p at constant x.
\at_px
\return J/kg per Pa"""),
    op(26, "dsdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific entropy in x at constant p.
\at_px
\return J/(kg K) per unit x"""),
    op(27, "dsdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific entropy in p at constant x.
\at_px
\return J/(kg K) per Pa"""),
    op(28, "dmudx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the dynamic viscosity in x at constant p.
\at_px
\return Pa s per unit x"""),
    op(29, "dmudp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the dynamic viscosity in p at constant x.
\at_px
\return Pa s per Pa"""),
    op(30, "dlambdadx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the thermal conductivity in x at constant p.
\at_px
\return W/(m K) per unit x"""),
    op(31, "dlambdadp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the thermal conductivity in p at constant x.
\at_px
\return W/(m K) per Pa"""),
    op(32, "dCpCvdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the heat-capacity ratio Cp/Cv in x at constant p.
\at_px
\return per unit x"""),
    op(33, "dCpCvdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the heat-capacity ratio Cp/Cv in p at constant x.
\at_px
\return 1/Pa"""),
    op(34, "dcdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the speed of sound in x at constant p.
\at_px
\return m/s per unit x"""),
    op(35, "dcdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the speed of sound in p at constant x.
\at_px
\return m/s per Pa"""),
    op(36, "dn_isdx_px", "VALUE2", None, "p x", "value_isdx_px", "view",
       r"""Partial derivative of the isentropic exponent in x at constant p.
\at_px
\return per unit x"""),
    op(37, "dn_isdp_px", "VALUE2", None, "p x", "value_isdp_px", "view",
       r"""Partial derivative of the isentropic exponent in p at constant x.
\at_px
\return 1/Pa"""),
    op(38, "ddTglidedx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the temperature glide in x at constant p.
\at_px
\return K per unit x"""),
    op(39, "ddTglidedp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the temperature glide in p at constant x.
\at_px
\return K per Pa"""),
    op(40, "dsigmadx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the surface tension in x at constant p.
\at_px
\return N/m per unit x"""),
    op(41, "dsigmadp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the surface tension in p at constant x.
\at_px
\return N/m per Pa"""),
    op(42, "drhosldx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the density of saturated liquid in x at constant p.
\at_px
\return kg/m3 per unit x"""),
    op(43, "drhosldp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the density of saturated liquid in p at constant x.
\at_px
\return kg/m3 per Pa"""),
    op(44, "drhosvdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the density of saturated vapour in x at constant p.
\at_px
\return kg/m3 per unit x"""),
    op(45, "drhosvdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the density of saturated vapour in p at constant x.
\at_px
\return kg/m3 per Pa"""),
    op(46, "dhsldx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific enthalpy of saturated liquid in x at constant p.
\at_px
\return J/kg per unit x"""),
    op(47, "dhsldp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific enthalpy of saturated liquid in p at constant x.
\at_px
\return J/kg per Pa"""),
    op(48, "dhsvdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific enthalpy of saturated vapour in x at constant p.
\at_px
\return J/kg per unit x"""),
    op(49, "dhsvdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific enthalpy of saturated vapour in p at constant x.
\at_px
\return J/kg per Pa"""),
    op(50, "dssldx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific entropy of saturated liquid in x at constant p.
\at_px
\return J/(kg K) per unit x"""),
    op(51, "dssldp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific entropy of saturated liquid in p at constant x.
\at_px
\return J/(kg K) per Pa"""),
    op(52, "dssvdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific entropy of saturated vapour in x at constant p.
\at_px
\return J/(kg K) per unit x"""),
    op(53, "dssvdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the specific entropy of saturated vapour in p at constant x.
\at_px
\return J/(kg K) per Pa"""),
    op(54, "dCpsldx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the isobaric heat capacity of saturated liquid in x at
constant p.
\at_px
\return J/(kg K) per unit x"""),
    op(55, "dCpsldp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the isobaric heat capacity of saturated liquid in p at
constant x.
\at_px
\return J/(kg K) per Pa"""),
    op(56, "dCpsvdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the isobaric heat capacity of saturated vapour in x at
constant p.
\at_px
\return J/(kg K) per unit x"""),
    op(57, "dCpsvdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the isobaric heat capacity of saturated vapour in p at
constant x.
\at_px
\return J/(kg K) per Pa"""),
    op(58, "dmusldx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the dynamic viscosity of saturated liquid in x at constant p.
\at_px
\return Pa s per unit x"""),
    op(59, "dmusldp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the dynamic viscosity of saturated liquid in p at constant x.
\at_px
\return Pa s per Pa"""),
    op(60, "dmusvdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the dynamic viscosity of saturated vapour in x at constant p.
\at_px
\return Pa s per unit x"""),
    op(61, "dmusvdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the dynamic viscosity of saturated vapour in p at constant x.
\at_px
\return Pa s per Pa"""),
    op(62, "dlambdasldx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the thermal conductivity of saturated liquid in x at constant
p.
\at_px
\return W/(m K) per unit x"""),
    op(63, "dlambdasldp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the thermal conductivity of saturated liquid in p at constant
x.
\at_px
\return W/(m K) per Pa"""),
    op(64, "dlambdasvdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the thermal conductivity of saturated vapour in x at constant
p.
\at_px
\return W/(m K) per unit x"""),
    op(65, "dlambdasvdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the thermal conductivity of saturated vapour in p at constant
x.
\at_px
\return W/(m K) per Pa"""),
    op(66, "dcsldx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the speed of sound in saturated liquid in x at constant p.
\at_px
\return m/s per unit x"""),
    op(67, "dcsldp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the speed of sound in saturated liquid in p at constant x.
\at_px
\return m/s per Pa"""),
    op(68, "dcsvdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the speed of sound in saturated vapour in p at constant x.
\at_px
\return m/s per Pa"""),
    op(69, "dcsvdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the speed of sound in saturated vapour in x at constant p.
\at_px
\return m/s per unit x"""),
    group("Values at (p, h)", r"""Slots 70-85: the (p, x) operation of the same stem at x = x_ph(p, h); no iteration,
no code."""),
    op(70, "x_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Generalised quality (h - hl) / (hv - hl), with hl and hv at min(p, PSEUDO); not
limited to [0, 1].
\at_ph
\return x, dimensionless"""),
    op(71, "T_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Temperature: T_px at x = x_ph(p, h).
\at_ph
\return T, K"""),
    op(72, "Ts_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Saturation temperature at the pressure.
\at_ph
\return Ts, K"""),
    op(73, "dTsh_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Superheat T - Ts.
\at_ph
\return dTsh, K"""),
    op(74, "rho_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Density.
\at_ph
\return rho, kg/m3"""),
    op(75, "s_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Specific entropy.
\at_ph
\return s, J/(kg K)"""),
    op(76, "Cp_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Isobaric heat capacity.
\at_ph
\return Cp, J/(kg K)"""),
    op(77, "lambda_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Thermal conductivity.
\at_ph
\return lambda, W/(m K)"""),
    op(78, "mu_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Dynamic viscosity.
\at_ph
\return mu, Pa s"""),
    op(79, "nu_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Kinematic viscosity.
\at_ph
\return nu, m2/s"""),
    op(80, "Pr_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Prandtl number.
\at_ph
\return Pr, dimensionless"""),
    op(81, "CpCv_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Heat-capacity ratio Cp/Cv.
\at_ph
\return Cp/Cv, dimensionless"""),
    op(82, "n_is_ph", "VALUE2", None, "p h", "value_is_ph", "defined",
       r"""Isentropic exponent.
\at_ph
\return n_is, dimensionless"""),
    op(83, "c_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Speed of sound.
\at_ph
\return c, m/s"""),
    op(84, "drhodp_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Partial derivative of the density in p at constant h.
\at_ph
\return kg/(m3 Pa)"""),
    op(85, "drhodh_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Partial derivative of the density in h at constant p.
\at_ph
\return kg^2/(m3 J)"""),
    group("Saturated liquid and vapour", r"""Slots 86-100: properties of saturated liquid (sl) and saturated vapour (sv) at the
pressure. x is not used (any value gives the same result); pressures above PSEUDO
give the values at PSEUDO."""),
    op(86, "hsl_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Specific enthalpy of saturated liquid at the pressure.
\at_px
\return hsl, J/kg"""),
    op(87, "hsv_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Specific enthalpy of saturated vapour at the pressure.
\at_px
\return hsv, J/kg"""),
    op(88, "rhosl_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Density of saturated liquid at the pressure.
\at_px
\return rhosl, kg/m3"""),
    op(89, "rhosv_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Density of saturated vapour at the pressure.
\at_px
\return rhosv, kg/m3"""),
    op(90, "ssl_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Specific entropy of saturated liquid at the pressure.
\at_px
\return ssl, J/(kg K)"""),
    op(91, "ssv_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Specific entropy of saturated vapour at the pressure.
\at_px
\return ssv, J/(kg K)"""),
    op(92, "Cpsl_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Isobaric heat capacity of saturated liquid at the pressure.
\at_px
\return Cpsl, J/(kg K)"""),
    op(93, "Cpsv_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Isobaric heat capacity of saturated vapour at the pressure.
\at_px
\return Cpsv, J/(kg K)"""),
    op(94, "musl_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Dynamic viscosity of saturated liquid at the pressure.
\at_px
\return musl, Pa s"""),
    op(95, "musv_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Dynamic viscosity of saturated vapour at the pressure.
\at_px
\return musv, Pa s"""),
    op(96, "csl_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Speed of sound in saturated liquid at the pressure.
\at_px
\return csl, m/s"""),
    op(97, "csv_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Speed of sound in saturated vapour at the pressure.
\at_px
\return csv, m/s"""),
    op(98, "lambdasl_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Thermal conductivity of saturated liquid at the pressure.
\at_px
\return lambdasl, W/(m K)"""),
    op(99, "lambdasv_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Thermal conductivity of saturated vapour at the pressure.
\at_px
\return lambdasv, W/(m K)"""),
    op(100, "sigma_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Surface tension at the pressure.
\at_px
\return sigma, N/m"""),
    group("Values from other inputs", r"""Slots 101-103: solved single values without a code."""),
    op(101, "p_Tx", "VALUE2", None, "T x", "value_Tx", "defined",
       r"""Pressure at which the temperature at quality x is T.
Two Newton searches, below and above PSEUDO; returns PSEUDO where x is that of T
there, the first search that reaches T otherwise, and the lower search's last
pressure, silently, where neither does (the (T, x) records report that case).
\at_Tx
\return p, Pa"""),
    op(102, "h_pT", "VALUE2", None, "p T", "value_pT", "defined",
       r"""Specific enthalpy at the pressure for the temperature, h_px(p, x_pT(p, T)); at the
saturation temperature, the saturated liquid.
\at_pT
\return h, J/kg"""),
    op(103, "h_ps", "VALUE2", None, "p s", "value_ps", "defined",
       r"""Specific enthalpy at the pressure for the entropy; beyond the entropy range of the
tables extrapolated linearly in s.
\at_ps
\return h, J/kg"""),
    group("Fluid and table constants", r"""Slots 104-122."""),
    op(104, "pc", "CONSTANT", None, "", "constant", "defined",
       r"""Critical pressure (11.333 MPa), above the tables.
\return Pa"""),
    op(105, "pcPseudo", "CONSTANT", None, "", "constant", "defined",
       r"""Pseudo-critical pressure PSEUDO (10.265 MPa): the top of the saturation tables;
above it x is measured from two fixed enthalpies.
\return Pa"""),
    op(106, "pchlPseudo", "CONSTANT", None, "", "constant", "defined",
       r"""Enthalpy of saturated liquid at PSEUDO, the x = 0 enthalpy at and above it.
\return J/kg"""),
    op(107, "pchvPseudo", "CONSTANT", None, "", "constant", "defined",
       r"""Enthalpy of saturated vapour at PSEUDO, the x = 1 enthalpy at and above it.
\return J/kg"""),
    op(108, "Tc", "CONSTANT", None, "", "constant", "defined",
       r"""Critical temperature (405.4 K).
\return K"""),
    op(109, "xilMax", "CONSTANT", None, "", "constant", "defined",
       r"""Largest liquid fraction (1 for a pure fluid).
\return dimensionless"""),
    op(110, "MolarMass", "CONSTANT", None, "", "constant", "defined",
       r"""Molar mass (0.01703026 kg/mol).
\return kg/mol"""),
    op(111, "qbegin", "CONSTANT", None, "", "constant", "defined",
       r"""Lowest generalised quality of the normal grid columns (-2.72).
\return dimensionless"""),
    op(112, "qend", "CONSTANT", None, "", "constant", "defined",
       r"""Highest generalised quality of the normal grid columns (2.16; extension columns
reach 4.16).
\return dimensionless"""),
    op(113, "pbegin", "CONSTANT", None, "", "constant", "defined",
       r"""Lowest pressure of the tables (47.52 kPa).
\return Pa"""),
    op(114, "pend", "CONSTANT", None, "", "constant", "defined",
       r"""Highest pressure of the tables (11 MPa).
\return Pa"""),
    op(115, "qinc", "CONSTANT", None, "", "constant", "defined",
       r"""Spacing of the normal grid columns (0.02).
\return dimensionless"""),
    op(116, "deltap", "CONSTANT", None, "", "constant", "defined",
       r"""Pressure step of the solvers' difference quotients (1000 Pa).
\return Pa"""),
    op(117, "Tlow", "CONSTANT", None, "", "constant", "defined",
       r"""Lowest temperature of the valid region (195.5 K).
\return K"""),
    op(118, "Thigh", "CONSTANT", None, "", "constant", "defined",
       r"""Highest temperature of the valid region (700 K).
\return K"""),
    op(119, "Tbeg", "CONSTANT", None, "", "constant", "defined",
       r"""Lowest temperature of the tabulated range as reported (220.75 K).
\return K"""),
    op(120, "Tend", "CONSTANT", None, "", "constant", "defined",
       r"""Highest temperature of the tabulated range as reported (459.26 K).
\return K"""),
    op(121, "Tinc", "CONSTANT", None, "", "constant", "defined",
       r"""Temperature step of the range description (0.35 K).
\return K"""),
    op(122, "getRefComposition", "COMPOSITION", None, "", "identification", "defined",
       r"""Names of the components ("ammonia").
\param[out] names room for getRefComNum() pointers; entry i receives the name of
component i, a static string not to be freed"""),
    group("Slopes and density derivatives at (p, x)", r"""Slots 123-128: the node slopes of h and v (tabulated while Use_bilinear is true,
the derivative of the bicubic surface otherwise) and the density derivatives at
constant h and at constant p built from them."""),
    op(123, "hp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Tabulated slope dh/dp at constant x.
\at_px
\return (J/kg)/Pa"""),
    op(124, "hx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Tabulated slope dh/dx at constant p (the latent heat).
\at_px
\return J/kg"""),
    op(125, "vp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Tabulated slope dv/dp at constant x.
\at_px
\return (m3/kg)/Pa"""),
    op(126, "vx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Tabulated slope dv/dx at constant p.
\at_px
\return m3/kg"""),
    op(127, "drhodh_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the density in h at constant p, -rho^2 vx / hx.
\at_px
\return kg^2/(m3 J)"""),
    op(128, "drhodp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the density in p at constant h, -rho^2 (vp - vx hp / hx).
\at_px
\return kg/(m3 Pa)"""),
    group("Pipe records at (p, x)", r"""Slots 129-132: compact records for pipe models, one cell location per call. The
code is that of the state: 0 valid, 302 pressure out of range, 303 quality out of
range, 501 two-phase (general records); the saturation record evaluates pressures
above PSEUDO at PSEUDO with code 0."""),
    op(129, "computeGenValuesPipePH_px", "RECORD", "GenRefPropertiesPipeph", "p x", "px_record", "defined",
       r"""Pipe record with the density derivatives at constant h and at constant p: T, Ts,
rho, Cp, mu, lambda, drhodp, drhodh.
\at_px
\param[out] record the GenRefPropertiesPipeph to fill, every field written
\code_set"""),
    op(130, "computeGenValuesPipePX_px", "RECORD", "GenRefPropertiesPipepx", "p x", "px_record", "defined",
       r"""Pipe record with the enthalpy and the tabulated slopes: T, Ts, rho, h, Cp, mu,
lambda, hp, hx, vp, vx.
\at_px
\param[out] record the GenRefPropertiesPipepx to fill, every field written
\code_set"""),
    op(131, "computeGenValuesPipev2_px", "RECORD", "GenRefPropertiesPipev2", "p x", "px_record", "defined",
       r"""Pipe record: T, Ts, rho, Cp, mu, lambda.
\at_px
\param[out] record the GenRefPropertiesPipev2 to fill, every field written
\code_set"""),
    op(132, "computeSatValuesPipe_px", "RECORD", "SatRefPropertiesPipe", "p x", "px_record", "defined",
       r"""Saturation pipe record (densities): rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv,
lambdasl, lambdasv, sigma.
\at_px
\param[out] record the SatRefPropertiesPipe to fill, every field written
\param[out] error the code of the pressure, overwritten: 0 valid (also above
PSEUDO, evaluated there, up to 11 MPa), 302 out of range"""),
    group("Records at (p, x)", r"""Slots 133-144: a group of properties of one state in one call, with the state's
code. Every field the operation fills is written in every case, also outside the
tables; the code says whether the state is valid. Saturation records hold their
values at PSEUDO for pressures above it (code 0 up to 11 MPa) and report 302
beyond."""),
    op(133, "computeGenValues_px", "RECORD", "GenRefProperties", "p x", "px_record", "defined",
       r"""General record: the twelve properties of the state.
\at_px
\param[out] record the record to fill, every field written
\code_set"""),
    op(134, "computeGenValues2_px", "RECORD", "GenRefProperties", "p x", "px_record", "defined",
       r"""The five state fields T, Ts, v, h, s of the general record, always bilinear
whatever Use_bilinear says; the other seven fields keep their contents.
\at_px
\param[out] record the record to fill, T, Ts, v, h and s written, the others kept
\code_set"""),
    op(135, "computeSatValues_px", "RECORD", "SatRefProperties", "p x", "px_record", "defined",
       r"""Saturation record at the pressure: the fifteen properties of saturated liquid and
vapour (specific volumes), surface tension.
\at_px
\param[out] record the record to fill, every field written
\param[out] error the code of the pressure, overwritten: 0 valid (also above
PSEUDO, evaluated there, up to 11 MPa), 302 out of range"""),
    op(136, "computeGenDxValues_px", "RECORD", "GenRefProperties", "p x", "px_record", "defined",
       r"""Partial derivatives in x at constant p of the twelve general properties, field by
field (v: the derivative of the specific volume).
\at_px
\param[out] record the record to fill, every field written
\code_set"""),
    op(137, "computeSatDxValues_px", "RECORD", "SatRefProperties", "p x", "px_record", "defined",
       r"""Partial derivatives in x of the saturation record (0 inside the range: the
saturation properties depend on p alone).
\at_px
\param[out] record the record to fill, every field written
\param[out] error the code of the pressure, overwritten: 0 valid (also above
PSEUDO, evaluated there, up to 11 MPa), 302 out of range"""),
    op(138, "computeGenDpValues_px", "RECORD", "GenRefProperties", "p x", "px_record", "defined",
       r"""Partial derivatives in p at constant x of the twelve general properties, field by
field.
\at_px
\param[out] record the record to fill, every field written
\code_set"""),
    op(139, "computeSatDpValues_px", "RECORD", "SatRefProperties", "p x", "px_record", "defined",
       r"""Partial derivatives in p of the saturation record, field by field.
\at_px
\param[out] record the record to fill, every field written
\param[out] error the code of the pressure, overwritten: 0 valid (also above
PSEUDO, evaluated there, up to 11 MPa), 302 out of range"""),
    op(140, "computeGenThermalValues_px", "RECORD", "GenThermalPro", "p x", "px_record", "defined",
       r"""Thermal part of the general record: h, s, T, Ts, rho = 1/v and dTsh = T - Ts.
\at_px
\param[out] record the record to fill, every field written
\code_set"""),
    op(141, "computeGenTransportValues_px", "RECORD", "GenTransportPro", "p x", "px_record", "defined",
       r"""Transport part of the general record: Cp, mu, lambda, CpCv, n_is, c, dTglide.
\at_px
\param[out] record the record to fill, every field written
\code_set"""),
    op(142, "computeSatThermalValues_px", "RECORD", "SatThermalPro", "p x", "px_record", "defined",
       r"""Thermal part of the saturation record as densities: rhosl, rhosv, hsl, hsv, ssl,
ssv.
\at_px
\param[out] record the record to fill, every field written
\param[out] error the code of the pressure, overwritten: 0 valid (also above
PSEUDO, evaluated there, up to 11 MPa), 302 out of range"""),
    op(143, "computeSatTransportValues_px", "RECORD", "SatTransportPro", "p x", "px_record", "defined",
       r"""Transport part of the saturation record: Cpsl, Cpsv, musl, musv, lambdasl,
lambdasv, sigma, csl, csv.
\at_px
\param[out] record the record to fill, every field written
\param[out] error the code of the pressure, overwritten: 0 valid (also above
PSEUDO, evaluated there, up to 11 MPa), 302 out of range"""),
    op(144, "computeConcentration_px", "CONCENTRATION", "Concentration", "p x", "concentration", "defined",
       r"""Concentrations of the components in the liquid and in the vapour phase (1 for
ammonia); entries beyond the first keep their contents; no code.
\at_px
\param[out] record the concentrations, cliq[0] and cvap[0] written"""),
    group("Two-input states and records", r"""Slots 145-219: for each input pair, a solver (px_, p_ or x_ followed by the pair),
a general record (computeGenValues_) with the solved p and x and the twelve
properties, and a saturation record (computeSatValues_) at the solved pressure.
Inputs are taken in the order of the name. Pass error = 0: the solver's code comes
first (401-405 several solutions, 406 iteration limit, 407 no solution, 302 and 304
out of range), then the evaluation's (302, 303, 501). Where no state is found the
solver returns the special values of special_values.hpp (777777777, 999999999,
88888888) and the record is evaluated there: test the code before using a field.
The tables have no saturation line above PSEUDO (10.265 MPa, 399.78 K): a
saturation record whose state lies above it holds the record at PSEUDO, with code 0
up to 11 MPa, whatever temperature was asked for. Compare the solved pressure or
temperature with pcPseudo() before trusting it; Python and the tool report such
states as out of range."""),
    pair_record(145, "computeGenValues_ph", r"""No solver: x = x_ph(p, h), and the code is the evaluation's."""),
    pair_record(146, "computeSatValues_ph", r"""x is solved at min(p, PSEUDO); the code is the evaluation's."""),
    op(147, "x_pT", "VALUE2", None, "p T", "value_pT", "defined",
       r"""Generalised quality at the pressure for the temperature: 0 at exactly the
saturation temperature below PSEUDO, otherwise searched on the subcooled or the
superheated side.
Special results instead of a code: -10 where the search runs out of passes, 10
where the temperature is flat in x outside the two-phase band.
\at_pT
\return x, dimensionless"""),
    pair_record(148, "computeGenValues_pT", r"""x = x_pT(p, T); where that does not converge the record is evaluated at x = 1 with
code 406."""),
    pair_record(149, "computeSatValues_pT", r""""""),
    op(150, "px_TTs", "SOLVER", None, "T Ts", "pair_solver", "defined",
       r"""Solves the state (p, x) from temperature and saturation temperature.
The pressure is the saturation pressure of Ts, T tells the side: 402 for T = Ts
(saturated vapour returned), 407 where Ts lies above the saturation range or T lies
on the wrong side.
\at_TTs
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(151, "computeGenValues_TTs", r"""The pressure is the saturation pressure of Ts, T tells the side: 402 for T = Ts
(saturated vapour returned), 407 where Ts lies above the saturation range or T lies
on the wrong side."""),
    pair_record(152, "computeSatValues_TTs", r""""""),
    op(153, "px_Th", "SOLVER", None, "T h", "pair_solver", "defined",
       r"""Solves the state (p, x) from temperature and specific enthalpy.
A Newton search in p along the isotherm: 401 at the saturated-liquid enthalpy, 403
at the enthalpy of the lowest pressure, 404 where the isotherm reaches h twice
above PSEUDO, 407 where no pressure gives T.
\at_Th
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(154, "computeGenValues_Th", r"""A Newton search in p along the isotherm: 401 at the saturated-liquid enthalpy, 403
at the enthalpy of the lowest pressure, 404 where the isotherm reaches h twice above
PSEUDO, 407 where no pressure gives T."""),
    pair_record(155, "computeSatValues_Th", r""""""),
    pair_record(156, "computeGenValues_Tx", r"""Along a line of constant x the temperature can be reached at up to three pressures:
401 or 403 where two searches find different ones (the lower is kept), 404 at
PSEUDO, 406 where neither search reaches T."""),
    pair_record(157, "computeSatValues_Tx", r"""Saturation at a temperature: computeSatValues_Tx(T, 0, ...). Above 399.78 K the
record is that of PSEUDO, with code 0 where the search finds a pressure above PSEUDO
and 406 where it finds none; below the lowest row (225.75 K) the search fails (406)
and the record is again that of PSEUDO."""),
    op(158, "p_Tsx", "VALUE2", None, "Ts x", "value_Tsx", "defined",
       r"""Pressure at which the saturation temperature is Ts: p_Tx(Ts, x limited to [0, 1]).
\at_Tsx
\return p, Pa"""),
    pair_record(159, "computeGenValues_Tsx", r"""The pressure of (Ts, x limited to [0, 1]); the record is evaluated at the given x."""),
    pair_record(160, "computeSatValues_Tsx", r""""""),
    op(161, "p_hx", "VALUE2", None, "h x", "value_hx", "defined",
       r"""Pressure at which the specific enthalpy at quality x takes the given value; no
code.
Special results: 777777777 where no pressure is found.
\at_hx
\return p, Pa"""),
    pair_record(162, "computeGenValues_hx", r"""402 or 403 where two pressures fit, 404 at PSEUDO, 406 where none does."""),
    pair_record(163, "computeSatValues_hx", r""""""),
    op(164, "p_vx", "VALUE2", None, "v x", "value_vx", "defined",
       r"""Pressure at which the specific volume at quality x takes the given value; no code.
Special results: 777777777 where no pressure is found.
\at_vx
\return p, Pa"""),
    pair_record(165, "computeGenValues_vx", r"""401 or 402 where two pressures fit, 406 where none does."""),
    pair_record(166, "computeSatValues_vx", r""""""),
    op(167, "p_dTshx", "VALUE2", None, "dTsh x", "value_dTshx", "defined",
       r"""Pressure at which the superheat at quality x takes the given value; no code.
Special results: 999999999 for zero superheat inside the two-phase band (any
pressure), 88888888 where superheat and quality have opposite signs.
\at_dTshx
\return p, Pa"""),
    pair_record(168, "computeGenValues_dTshx", r"""405 for zero superheat inside the two-phase band (any pressure fits), 407 where the
superheat and the quality have opposite signs, 406 where the search misses."""),
    pair_record(169, "computeSatValues_dTshx", r""""""),
    op(170, "p_sx", "VALUE2", None, "s x", "value_sx", "defined",
       r"""Pressure at which the specific entropy at quality x takes the given value; no code.
Special results: 999999999 where several pressures fit, 777777777 where none does.
\at_sx
\return p, Pa"""),
    pair_record(171, "computeGenValues_sx", r"""Three searches: 401 to 403 where they find different pressures, 406 where none
reaches s."""),
    pair_record(172, "computeSatValues_sx", r""""""),
    op(173, "px_TdTsh", "SOLVER", None, "T dTsh", "pair_solver", "defined",
       r"""Solves the state (p, x) from temperature and superheat.
The pair (T, Ts = T - dTsh).
\at_TdTsh
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(174, "computeGenValues_TdTsh", r"""The pair (T, Ts = T - dTsh)."""),
    pair_record(175, "computeSatValues_TdTsh", r""""""),
    op(176, "px_Ts", "SOLVER", None, "T s", "pair_solver", "defined",
       r"""Solves the state (p, x) from temperature and specific entropy.
A Newton search in p: 405 for a liquid result or where no state fits.
\at_Ts
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(177, "computeGenValues_Ts", r"""A Newton search in p: 405 for a liquid result or where no state fits."""),
    pair_record(178, "computeSatValues_Ts", r""""""),
    op(179, "px_hs", "SOLVER", None, "h s", "pair_solver", "defined",
       r"""Solves the state (p, x) from specific enthalpy and specific entropy.
A Newton search in p: 405 for a liquid result, 406 where no state fits.
\at_hs
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(180, "computeGenValues_hs", r"""A Newton search in p: 405 for a liquid result, 406 where no state fits."""),
    pair_record(181, "computeSatValues_hs", r""""""),
    op(182, "px_hdTsh", "SOLVER", None, "h dTsh", "pair_solver", "defined",
       r"""Solves the state (p, x) from specific enthalpy and superheat.
Two searches in p: 402 for zero superheat, 405 where two pressures fit or h lies
outside what the superheat allows, 406 where none fits.
\at_hdTsh
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(183, "computeGenValues_hdTsh", r"""Two searches in p: 402 for zero superheat, 405 where two pressures fit or h lies
outside what the superheat allows, 406 where none fits."""),
    pair_record(184, "computeSatValues_hdTsh", r""""""),
    op(185, "px_sdTsh", "SOLVER", None, "s dTsh", "pair_solver", "defined",
       r"""Solves the state (p, x) from specific entropy and superheat.
Two searches in p: 402 for zero superheat, 405 where two pressures fit or s lies
outside what the superheat allows, 406 where none fits.
\at_sdTsh
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[in,out] error the solver's code, 0 where one state was found; pass 0"""),
    pair_record(186, "computeGenValues_sdTsh", r"""Two searches in p: 402 for zero superheat, 405 where two pressures fit or s lies
outside what the superheat allows, 406 where none fits."""),
    pair_record(187, "computeSatValues_sdTsh", r""""""),
    op(188, "px_Tv", "SOLVER_MUTABLE", None, "T v", "pair_solver", "defined",
       r"""Solves the state (p, x) from temperature and specific volume.
Chord steps along the isotherm and the isochore: 405 where several states fit, 406
where the search does not settle, 407 for a liquid denser than any the tables hold
at T.
\at_Tv
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(189, "computeGenValues_Tv", r"""Chord steps along the isotherm and the isochore: 405 where several states fit, 406
where the search does not settle, 407 for a liquid denser than any the tables hold
at T."""),
    pair_record(190, "computeSatValues_Tv", r""""""),
    op(191, "x_pv", "QUALITY_SOLVER", None, "p v", "pair_solver", "defined",
       r"""Generalised quality at the pressure for the given specific volume: a Newton search
in x.
The quality at the given pressure (406 where the search does not settle); the
saturation record reports 302 above PSEUDO.
\at_pv
\param[out] error the code, overwritten
\return x, dimensionless"""),
    pair_record(192, "computeGenValues_pv", r"""The quality at the given pressure (406 where the search does not settle); the
saturation record reports 302 above PSEUDO."""),
    pair_record(193, "computeSatValues_pv", r""""""),
    op(194, "x_pdTsh", "QUALITY_SOLVER", None, "p dTsh", "pair_solver", "defined",
       r"""Generalised quality at the pressure for the given superheat: a Newton search in x.
The quality at the given pressure: 402 for zero superheat, 302 above PSEUDO, 406
where the search does not settle.
\at_pdTsh
\param[out] error the code, overwritten
\return x, dimensionless"""),
    pair_record(195, "computeGenValues_pdTsh", r"""The quality at the given pressure: 402 for zero superheat, 302 above PSEUDO, 406
where the search does not settle."""),
    pair_record(196, "computeSatValues_pdTsh", r""""""),
    op(197, "x_ps", "QUALITY_SOLVER", None, "p s", "pair_solver", "defined",
       r"""Generalised quality at the pressure for the given specific entropy: a Newton search
in x.
The quality at the given pressure: 406 where the search does not settle.
\at_ps
\param[out] error the code, overwritten
\return x, dimensionless"""),
    pair_record(198, "computeGenValues_ps", r"""The quality at the given pressure: 406 where the search does not settle."""),
    pair_record(199, "computeSatValues_ps", r""""""),
    op(200, "px_Tsh", "SOLVER_MUTABLE", None, "Ts h", "pair_solver", "defined",
       r"""Solves the state (p, x) from saturation temperature and specific enthalpy.
A fixed-point iteration between the quality from h and the pressure of Ts: 304
above the saturation range, 406 where it does not settle.
\at_Tsh
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(201, "computeGenValues_Tsh", r"""A fixed-point iteration between the quality from h and the pressure of Ts: 304
above the saturation range, 406 where it does not settle."""),
    pair_record(202, "computeSatValues_Tsh", r""""""),
    op(203, "px_Tsv", "SOLVER_MUTABLE", None, "Ts v", "pair_solver", "defined",
       r"""Solves the state (p, x) from saturation temperature and specific volume.
As (Ts, h), with the specific volume.
\at_Tsv
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[in,out] error the solver's code, 0 where one state was found; pass 0"""),
    pair_record(204, "computeGenValues_Tsv", r"""As (Ts, h), with the specific volume."""),
    pair_record(205, "computeSatValues_Tsv", r""""""),
    pair_record(206, "computeGenValues_TsdTsh", r"""The pair (T = Ts + dTsh, Ts); 304 where Ts lies above the saturation range."""),
    pair_record(207, "computeSatValues_TsdTsh", r""""""),
    op(208, "px_Tss", "SOLVER_MUTABLE", None, "Ts s", "pair_solver", "defined",
       r"""Solves the state (p, x) from saturation temperature and specific entropy.
As (Ts, h), with the specific entropy.
\at_Tss
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[in,out] error the solver's code, 0 where one state was found; pass 0"""),
    pair_record(209, "computeGenValues_Tss", r"""As (Ts, h), with the specific entropy."""),
    pair_record(210, "computeSatValues_Tss", r""""""),
    op(211, "px_vdTsh", "SOLVER_MUTABLE", None, "v dTsh", "pair_solver", "defined",
       r"""Solves the state (p, x) from specific volume and superheat.
Chord steps: 402 for zero superheat, 407 where the volume cannot have that
superheat, 405 or 406 as for (v, s).
\at_vdTsh
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[in,out] error the solver's code, 0 where one state was found; pass 0"""),
    pair_record(212, "computeGenValues_vdTsh", r"""Chord steps: 402 for zero superheat, 407 where the volume cannot have that
superheat, 405 or 406 as for (v, s)."""),
    pair_record(213, "computeSatValues_vdTsh", r""""""),
    op(214, "px_vs", "SOLVER_MUTABLE", None, "v s", "pair_solver", "defined",
       r"""Solves the state (p, x) from specific volume and specific entropy.
Chord steps between the isentrope and the isochore: 405 where several states fit,
406 where the search does not settle.
\at_vs
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(215, "computeGenValues_vs", r"""Chord steps between the isentrope and the isochore: 405 where several states fit,
406 where the search does not settle."""),
    pair_record(216, "computeSatValues_vs", r""""""),
    op(217, "px_hv", "SOLVER_MUTABLE", None, "h v", "pair_solver", "defined",
       r"""Solves the state (p, x) from specific enthalpy and specific volume.
Chord steps between the isenthalp and the isochore: 405 where several states fit,
406 where the search does not settle.
\at_hv
\param[out] state the state found, or where none is, the special values of
special_values.hpp
\param[out] error the solver's code, 0 where one state was found"""),
    pair_record(218, "computeGenValues_hv", r"""Chord steps between the isenthalp and the isochore: 405 where several states fit,
406 where the search does not settle."""),
    pair_record(219, "computeSatValues_hv", r""""""),
    group("Identification", r"""Slots 220-223."""),
    op(220, "getName", "STRING", None, "", "identification", "defined",
       r"""Name of the fluid, "R717".
\return a static string"""),
    op(221, "getVersion", "VERSION", "versionControl", "", "identification", "defined",
       r"""Fills the version record: reference database, fluid file, compiler, configuration,
unit system, range, file version and precision; Reserved_1 and Reserved_2 keep
their contents.
\param[out] record the record to fill"""),
    op(222, "FPercentPseudo", "CONSTANT", None, "", "constant", "view",
       r"""Latent heat at PSEUDO relative to that at the lowest pressure (0.25): a fraction,
not a percentage.
\return dimensionless"""),
    op(223, "getRefComNum", "COUNT", None, "", "constant", "defined",
       r"""Number of components (1).
\return the count"""),
    group("Partial derivatives of the slopes", r"""Slots 224-231: partial derivatives of the tabulated slopes vp, vx, hp and hx."""),
    op(224, "dvpdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the tabulated slope dv/dp at constant x in x at constant p.
\at_px
\return (m3/kg)/Pa per unit x"""),
    op(225, "dvpdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the tabulated slope dv/dp at constant x in p at constant x.
\at_px
\return (m3/kg)/Pa per Pa"""),
    op(226, "dvxdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the tabulated slope dv/dx at constant p in x at constant p.
\at_px
\return m3/kg per unit x"""),
    op(227, "dvxdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the tabulated slope dv/dx at constant p in p at constant x.
\at_px
\return m3/kg per Pa"""),
    op(228, "dhpdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the tabulated slope dh/dp at constant x in x at constant p.
\at_px
\return (J/kg)/Pa per unit x"""),
    op(229, "dhpdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the tabulated slope dh/dp at constant x in p at constant x.
\at_px
\return (J/kg)/Pa per Pa"""),
    op(230, "dhxdx_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the tabulated slope dh/dx at constant p (the latent heat) in
x at constant p.
\at_px
\return J/kg per unit x"""),
    op(231, "dhxdp_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Partial derivative of the tabulated slope dh/dx at constant p (the latent heat) in
p at constant x.
\at_px
\return J/kg per Pa"""),
    group("Pipe records of the derivatives", r"""Slots 232-235: the pipe records holding partial derivatives in p or in x, field by
field (densities: the derivative of the density, -(dv)/v^2). No range check: the
general ones always set error to 1, the saturation ones leave it as it was."""),
    op(232, "computeDpGenValuesPipev2_px", "RECORD", "GenRefPropertiesPipev2", "p x", "pipe_derivative_record", "defined",
       r"""Partial derivatives in p at constant x of the fields of the pipe record.
\at_px
\param[out] record the GenRefPropertiesPipev2 to fill, every field written
\param[out] error always set to 1: these records make no range check"""),
    op(233, "computeDxGenValuesPipev2_px", "RECORD", "GenRefPropertiesPipev2", "p x", "pipe_derivative_record", "defined",
       r"""Partial derivatives in x at constant p of the fields of the pipe record.
\at_px
\param[out] record the GenRefPropertiesPipev2 to fill, every field written
\param[out] error always set to 1: these records make no range check"""),
    op(234, "computeDpSatValuesPipe_px", "RECORD", "SatRefPropertiesPipe", "p x", "pipe_derivative_record", "defined",
       r"""Partial derivatives in p of the fields of the saturation pipe record.
\at_px
\param[out] record the SatRefPropertiesPipe to fill, every field written
\param[in,out] error left as it was: these records make no range check"""),
    op(235, "computeDxSatValuesPipe_px", "RECORD", "SatRefPropertiesPipe", "p x", "pipe_derivative_record", "defined",
       r"""Partial derivatives in x of the fields of the saturation pipe record (0 in range).
\at_px
\param[out] record the SatRefPropertiesPipe to fill, every field written
\param[in,out] error left as it was: these records make no range check"""),
    group("Concentration and information strings", r"""Slots 236-239."""),
    op(236, "cliq_px", "VALUE2", None, "p x", "value_px", "view",
       r"""Concentration of the main component in the liquid phase (1 for ammonia).
\at_px
\return a fraction, dimensionless"""),
    op(237, "getVersionInfo", "STRING", None, "", "identification", "defined",
       r"""Version of the library, "2.1.15.949".
\return a static string"""),
    op(238, "getUnitInfo", "STRING", None, "", "identification", "defined",
       r"""Unit system of every value, "SI".
\return a static string"""),
    op(239, "getFldFileInfo", "STRING", None, "", "identification", "defined",
       r"""Version of the fluid data, "Lorn_20210102".
\return a static string"""),
    group("First-order changes", r"""Slots 240-248: the linearised change dY = (dY/da) da + (dY/db) db of one property
for the step (da, db) from the state (a, b), from the partial derivatives at the
state; no second state is evaluated and no code is reported."""),
    op(240, "dT_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the temperature for the step (dp, dx) from the state (p, x).
\step_px
\return the change, K"""),
    op(241, "dTs_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the saturation temperature for the step (dp, dx) from the
state (p, x).
\step_px
\return the change, K"""),
    op(242, "dh_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the specific enthalpy for the step (dp, dx) from the state
(p, x).
\step_px
\return the change, J/kg"""),
    op(243, "ds_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the specific entropy for the step (dp, dx) from the state (p,
x).
\step_px
\return the change, J/(kg K)"""),
    op(244, "drho_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the density for the step (dp, dx) from the state (p, x).
\step_px
\return the change, kg/m3"""),
    op(245, "dx_ph", "VALUE4", None, "p h dp dh", "change", "defined",
       r"""First-order change of the generalised quality for the step (dp, dh) from the state
(p, h).
\step_ph
\return the change, dimensionless"""),
    op(246, "dc_ph", "VALUE4", None, "p h dp dh", "change", "defined",
       r"""First-order change of the speed of sound for the step (dp, dh) from the state (p,
h).
\step_ph
\return the change, m/s"""),
    op(247, "dmu_ph", "VALUE4", None, "p h dp dh", "change", "defined",
       r"""First-order change of the dynamic viscosity for the step (dp, dh) from the state
(p, h).
\step_ph
\return the change, Pa s"""),
    op(248, "dh_ps", "VALUE4", None, "p s dp ds", "change", "defined",
       r"""First-order change of the specific enthalpy for the step (dp, ds) from the state
(p, s).
\step_ps
\return the change, J/kg"""),
    group("Pipe records of a first-order change", r"""Slots 249-250: the pipe records holding the first-order change of each field for
the step (dp, dx)."""),
    op(249, "ComputeDFGenValuesPipev2_px", "STEP_RECORD", "GenRefPropertiesPipev2", "p x dp dx", "pipe_step_record", "defined",
       r"""First-order change of each field of the pipe record for the step (dp, dx).
\step_px
\param[out] record the GenRefPropertiesPipev2 to fill, every field written
\param[out] error always set to 1: these records make no range check"""),
    op(250, "ComputeDFSatValuesPipe_px", "STEP_RECORD", "SatRefPropertiesPipe", "p x dp dx", "pipe_step_record", "defined",
       r"""First-order change of each field of the saturation pipe record for the step (dp,
dx).
\step_px
\param[out] record the SatRefPropertiesPipe to fill, every field written
\param[in,out] error left as it was: these records make no range check"""),
    group("More first-order changes", r"""Slots 251-265: as slots 240-248."""),
    op(251, "dhsl_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the specific enthalpy of saturated liquid for the step (dp,
dx) from the state (p, x).
\step_px
\return the change, J/kg"""),
    op(252, "dvp_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the tabulated slope dv/dp at constant x for the step (dp, dx)
from the state (p, x).
\step_px
\return the change, (m3/kg)/Pa"""),
    op(253, "dmu_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the dynamic viscosity for the step (dp, dx) from the state
(p, x).
\step_px
\return the change, Pa s"""),
    op(254, "dvx_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the tabulated slope dv/dx at constant p for the step (dp, dx)
from the state (p, x).
\step_px
\return the change, m3/kg"""),
    op(255, "dhx_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the tabulated slope dh/dx at constant p (the latent heat) for
the step (dp, dx) from the state (p, x).
\step_px
\return the change, J/kg"""),
    op(256, "dhp_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the tabulated slope dh/dp at constant x for the step (dp, dx)
from the state (p, x).
\step_px
\return the change, (J/kg)/Pa"""),
    op(257, "drhosl_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the density of saturated liquid for the step (dp, dx) from
the state (p, x).
\step_px
\return the change, kg/m3"""),
    op(258, "drhosv_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the density of saturated vapour for the step (dp, dx) from
the state (p, x).
\step_px
\return the change, kg/m3"""),
    op(259, "dv_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the specific volume for the step (dp, dx) from the state (p,
x).
\step_px
\return the change, m3/kg"""),
    op(260, "dCpCv_ph", "VALUE4", None, "p h dp dh", "change", "defined",
       r"""First-order change of the heat-capacity ratio Cp/Cv for the step (dp, dh) from the
state (p, h).
\step_ph
\return the change, dimensionless"""),
    op(261, "drho_ph", "VALUE4", None, "p h dp dh", "change", "defined",
       r"""First-order change of the density for the step (dp, dh) from the state (p, h).
\step_ph
\return the change, kg/m3"""),
    op(262, "dlambda_ph", "VALUE4", None, "p h dp dh", "change", "defined",
       r"""First-order change of the thermal conductivity for the step (dp, dh) from the state
(p, h).
\step_ph
\return the change, W/(m K)"""),
    op(263, "dCp_ph", "VALUE4", None, "p h dp dh", "change", "defined",
       r"""First-order change of the isobaric heat capacity for the step (dp, dh) from the
state (p, h).
\step_ph
\return the change, J/(kg K)"""),
    op(264, "dh_pT", "VALUE4", None, "p T dp dT", "change", "defined",
       r"""First-order change of the specific enthalpy for the step (dp, dT) from the state
(p, T).
\step_pT
\return the change, J/kg"""),
    op(265, "dp_Tx", "VALUE4", None, "T x dT dx", "change", "defined",
       r"""First-order change of the pressure that gives the temperature change dT together
with the quality change dx, from the state (T, x).
\step_Tx
\return the change, Pa"""),
    group("Derivatives of x at (p, h), and the last slots", r"""Slots 266-269."""),
    op(266, "dxdp_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Partial derivative of x in p at constant h, -hp/hx.
\at_ph
\return 1/Pa"""),
    op(267, "dxdh_ph", "VALUE2", None, "p h", "value_ph", "defined",
       r"""Partial derivative of x in h at constant p, 1/(hsv - hsl): the reciprocal of the
latent heat.
\at_ph
\return kg/J"""),
    op(268, "dhsv_px", "VALUE4", None, "p x dp dx", "change", "view",
       r"""First-order change of the specific enthalpy of saturated vapour for the step (dp,
dx) from the state (p, x).
\step_px
\return the change, J/kg"""),
    op(269, "dpc", "CONSTANT", None, "", "constant", "defined",
       r"""Change of the critical pressure (always 0).
\return Pa"""),
)

# ---- The C functions of <r717/r717.h> from the values to the unit conversions

C_API = (
    text(r"""/* ---- Values at (p, x) -------------------------------------------------- */
/** \name Values at (p, x)
 * double f(const double* p, const double* x): the property at the state
 * (p, x). */
///@{

"""),
    forward("values_px", "T_px", "p x"),
    forward("values_px", "Ts_px", "p x"),
    forward("values_px", "dTsh_px", "p x"),
    forward("values_px", "h_px", "p x"),
    forward("values_px", "rho_px", "p x"),
    forward("values_px", "s_px", "p x"),
    forward("values_px", "Cp_px", "p x"),
    forward("values_px", "lambda_px", "p x"),
    forward("values_px", "mu_px", "p x"),
    forward("values_px", "nu_px", "p x"),
    forward("values_px", "Pr_px", "p x"),
    forward("values_px", "CpCv_px", "p x"),
    forward("values_px", "n_is_px", "p x"),
    forward("values_px", "c_px", "p x"),
    forward("values_px", "v_px", "p x"),
    forward("values_px", "hp_px", "p x"),
    forward("values_px", "hx_px", "p x"),
    forward("values_px", "vp_px", "p x"),
    forward("values_px", "vx_px", "p x"),
    forward("values_px", "drhodp_px", "p x"),
    forward("values_px", "drhodh_px", "p x"),
    forward("values_px", "cliq_px", "p x"),
    text(r"""
/* Partial derivatives in x (at constant p) and in p (at constant x). */"""),
    forward("derivatives_px", "dTdp_px", "p x"),
    forward("derivatives_px", "dTdx_px", "p x"),
    forward("derivatives_px", "dTsdx_px", "p x"),
    forward("derivatives_px", "dTsdp_px", "p x"),
    forward("derivatives_px", "dhdx_px", "p x"),
    forward("derivatives_px", "dhdp_px", "p x"),
    forward("derivatives_px", "dsdp_px", "p x"),
    forward("derivatives_px", "dsdx_px", "p x"),
    forward("derivatives_px", "dCpdp_px", "p x"),
    forward("derivatives_px", "dCpdx_px", "p x"),
    forward("derivatives_px", "dCpCvdx_px", "p x"),
    forward("derivatives_px", "dCpCvdp_px", "p x"),
    forward("derivatives_px", "dmudp_px", "p x"),
    forward("derivatives_px", "dmudx_px", "p x"),
    forward("derivatives_px", "dlambdadp_px", "p x"),
    forward("derivatives_px", "dlambdadx_px", "p x"),
    forward("derivatives_px", "dcdp_px", "p x"),
    forward("derivatives_px", "dcdx_px", "p x"),
    forward("derivatives_px", "dhpdp_px", "p x"),
    forward("derivatives_px", "dhpdx_px", "p x"),
    forward("derivatives_px", "dhxdp_px", "p x"),
    forward("derivatives_px", "dhxdx_px", "p x"),
    forward("derivatives_px", "dvpdp_px", "p x"),
    forward("derivatives_px", "dvpdx_px", "p x"),
    forward("derivatives_px", "dvxdp_px", "p x"),
    forward("derivatives_px", "dvxdx_px", "p x"),
    text(r"""
/* Saturated liquid (sl) and vapour (sv) at the pressure, and derivatives. */"""),
    forward("saturation_px", "hsl_px", "p x"),
    forward("saturation_px", "hsv_px", "p x"),
    forward("saturation_px", "rhosl_px", "p x"),
    forward("saturation_px", "rhosv_px", "p x"),
    forward("saturation_px", "ssl_px", "p x"),
    forward("saturation_px", "ssv_px", "p x"),
    forward("saturation_px", "Cpsl_px", "p x"),
    forward("saturation_px", "Cpsv_px", "p x"),
    forward("saturation_px", "musl_px", "p x"),
    forward("saturation_px", "musv_px", "p x"),
    forward("saturation_px", "csl_px", "p x"),
    forward("saturation_px", "csv_px", "p x"),
    forward("saturation_px", "lambdasl_px", "p x"),
    forward("saturation_px", "lambdasv_px", "p x"),
    forward("saturation_px", "sigma_px", "p x"),
    forward("saturation_px", "dhsldp_px", "p x"),
    forward("saturation_px", "dhsldx_px", "p x"),
    forward("saturation_px", "dhsvdp_px", "p x"),
    forward("saturation_px", "dhsvdx_px", "p x"),
    forward("saturation_px", "dssldp_px", "p x"),
    forward("saturation_px", "dssldx_px", "p x"),
    forward("saturation_px", "dssvdp_px", "p x"),
    forward("saturation_px", "dssvdx_px", "p x"),
    forward("saturation_px", "dCpsldp_px", "p x"),
    forward("saturation_px", "dCpsldx_px", "p x"),
    forward("saturation_px", "dCpsvdp_px", "p x"),
    forward("saturation_px", "dCpsvdx_px", "p x"),
    forward("saturation_px", "dmusldp_px", "p x"),
    forward("saturation_px", "dmusldx_px", "p x"),
    forward("saturation_px", "dmusvdp_px", "p x"),
    forward("saturation_px", "dmusvdx_px", "p x"),
    forward("saturation_px", "dlambdasldp_px", "p x"),
    forward("saturation_px", "dlambdasldx_px", "p x"),
    forward("saturation_px", "dlambdasvdp_px", "p x"),
    forward("saturation_px", "dlambdasvdx_px", "p x"),
    forward("saturation_px", "dcsldp_px", "p x"),
    forward("saturation_px", "dcsldx_px", "p x"),
    forward("saturation_px", "dcsvdp_px", "p x"),
    forward("saturation_px", "dcsvdx_px", "p x"),
    forward("saturation_px", "dsigmadp_px", "p x"),
    forward("saturation_px", "dsigmadx_px", "p x"),
    forward("saturation_px", "drhosldp_px", "p x"),
    forward("saturation_px", "drhosldx_px", "p x"),
    forward("saturation_px", "drhosvdp_px", "p x"),
    forward("saturation_px", "drhosvdx_px", "p x"),
    text(r"""
/* The glide at p; x is never read and may be null. */"""),
    function("double", "dTglide_p", "const double* p, const double* x",
             r"""\c_forward{dTglide_p}
\param x not read; may be null"""),
    text(r"""
///@}

/* ---- Values at other inputs --------------------------------------------- */
/** \name Values at other inputs
 * double f(const double* a, const double* b) with the inputs in the order of
 * the name: (p, h) for *_ph, (T, x) for p_Tx, (Ts, x) for p_Tsx, (p, T) for
 * h_pT, (p, s) for h_ps. */
///@{

"""),
    forward("values_other", "x_ph", "p h"),
    forward("values_other", "T_ph", "p h"),
    forward("values_other", "Ts_ph", "p h"),
    forward("values_other", "dTsh_ph", "p h"),
    forward("values_other", "rho_ph", "p h"),
    forward("values_other", "s_ph", "p h"),
    forward("values_other", "Cp_ph", "p h"),
    forward("values_other", "lambda_ph", "p h"),
    forward("values_other", "mu_ph", "p h"),
    forward("values_other", "nu_ph", "p h"),
    forward("values_other", "Pr_ph", "p h"),
    forward("values_other", "CpCv_ph", "p h"),
    forward("values_other", "n_is_ph", "p h"),
    forward("values_other", "c_ph", "p h"),
    forward("values_other", "drhodp_ph", "p h"),
    forward("values_other", "drhodh_ph", "p h"),
    forward("values_other", "dxdp_ph", "p h"),
    forward("values_other", "dxdh_ph", "p h"),
    forward("values_other", "p_Tx", "T x"),
    forward("values_other", "p_Tsx", "Ts x"),
    forward("values_other", "h_pT", "p T"),
    forward("values_other", "h_ps", "p s"),
    text(r"""
///@}

/* ---- First-order changes ------------------------------------------------ */
/** \name First-order changes
 * double f(a, b, da, db): the change of the property for the step (da, db)
 * from the state (a, b), the inputs in the order of the name: (p, x) for
 * *_px, (p, h) for *_ph, (p, s) for dh_ps, (p, T) for dh_pT, (T, x) for
 * dp_Tx. */
///@{

"""),
    forward("changes", "dh_px", "p x dp dx"),
    forward("changes", "dhsl_px", "p x dp dx"),
    forward("changes", "dhsv_px", "p x dp dx"),
    forward("changes", "ds_px", "p x dp dx"),
    forward("changes", "dmu_px", "p x dp dx"),
    forward("changes", "dhp_px", "p x dp dx"),
    forward("changes", "dhx_px", "p x dp dx"),
    forward("changes", "dvp_px", "p x dp dx"),
    forward("changes", "dvx_px", "p x dp dx"),
    forward("changes", "drho_px", "p x dp dx"),
    forward("changes", "drhosl_px", "p x dp dx"),
    forward("changes", "drhosv_px", "p x dp dx"),
    forward("changes", "dv_px", "p x dp dx"),
    forward("changes", "dT_px", "p x dp dx"),
    forward("changes", "dTs_px", "p x dp dx"),
    forward("changes", "drho_ph", "p h dp dh"),
    forward("changes", "dCp_ph", "p h dp dh"),
    forward("changes", "dCpCv_ph", "p h dp dh"),
    forward("changes", "dmu_ph", "p h dp dh"),
    forward("changes", "dc_ph", "p h dp dh"),
    forward("changes", "dlambda_ph", "p h dp dh"),
    forward("changes", "dx_ph", "p h dp dh"),
    forward("changes", "dh_ps", "p s dp ds"),
    forward("changes", "dh_pT", "p T dp dT"),
    forward("changes", "dp_Tx", "T x dT dx"),
    text(r"""
///@}

/* ---- Fluid and grid constants: double f(void) --------------------------- */
/** \name Fluid and grid constants
 * SI like the values: pressures (pc, pcPseudo, pbegin, pend, deltap, dpc) in
 * Pa, temperatures (Tc, Tlow, Thigh, Tbeg, Tend, Tinc) in K, pchlPseudo and
 * pchvPseudo (saturated liquid and vapour at pcPseudo) in J/kg, MolarMass in
 * kg/mol; qbegin, qend, qinc span the quality grid; xilMax and
 * FPercentPseudo are fractions. */
///@{

"""),
    constant("pc"),
    constant("pcPseudo"),
    constant("pchlPseudo"),
    constant("pchvPseudo"),
    constant("Tc"),
    constant("xilMax"),
    constant("MolarMass"),
    constant("qbegin"),
    constant("qend"),
    constant("pbegin"),
    constant("pend"),
    constant("qinc"),
    constant("deltap"),
    constant("Tlow"),
    constant("Thigh"),
    constant("Tbeg"),
    constant("Tend"),
    constant("Tinc"),
    constant("dpc"),
    constant("FPercentPseudo"),
    text(r"""/* Number of components of the fluid (1). */"""),
    function("int", "getRefComNum", "void",
             r"""\c_forward{getRefComNum}"""),
    text(r"""
///@}

/* ---- Identification strings --------------------------------------------- */
/** \name Identification strings
 * Zero-terminated strings copied into caller buffers. getName, getVersionInfo,
 * getUnitInfo and getFldFileInfo need at most 14 bytes; each getVersion
 * buffer 200 bytes; getRefComposition 100 bytes per component, name i at
 * offset 100 * i. */
///@{

"""),
    function("void", "getName", "char* name",
             r"""Copies the name of the fluid, "R717".
\param[out] name a buffer of at least 5 bytes"""),
    function("void", "getVersionInfo", "char* text",
             r"""Copies the version of the library, "2.1.15.949".
\param[out] text a buffer of at least 11 bytes"""),
    function("void", "getUnitInfo", "char* text",
             r"""Copies the unit system, "SI".
\param[out] text a buffer of at least 3 bytes"""),
    function("void", "getFldFileInfo", "char* text",
             r"""Copies the version of the fluid data, "Lorn_20210102".
\param[out] text a buffer of at least 14 bytes"""),
    text(r"""/* Reference database, fluid file, two reserved (always empty), compiler,
 * configuration, unit system. */"""),
    function("void", "getVersion", "char* database, char* fluid_file, char* reserved_1, char* reserved_2, char* compiler, char* configuration, char* units",
             r'''Copies the version strings, each into a buffer of 200 bytes.
\param[out] database reference database of the tables, "Refprop.9.1"
\param[out] fluid_file version of the fluid data, "Lorn_20210102"
\param[out] reserved_1 always an empty string
\param[out] reserved_2 always an empty string
\param[out] compiler compiler tool, "VS2010"
\param[out] configuration build configuration, "release"
\param[out] units unit system, "SI"'''),
    function("void", "getRefComposition", "char* names",
             r"""Copies the names of the components, name i at byte offset 100 i ("ammonia" at 0).
\param[out] names a buffer of 100 bytes per component (getRefComNum())"""),
    text(r"""
///@}

/* ---- Records ------------------------------------------------------------ */
/** \name Records
 * A record function reads its inputs, evaluates one record of the instance
 * and writes the record's fields through the pointers. err is passed on to
 * the evaluation, which sets it (or, for several two-input functions, merges
 * into it: set *err = 0 before the call). Where a list says rho, rhosl or
 * rhosv the function writes a density: the reciprocal of the specific volume,
 * or in the derivative records the derivative of the density.
 *
 * Codes: 0 valid; 302 pressure out of range (also below it, and NaN); 303
 * quality out of the valid range of its pressure (also NaN); 501 two-phase
 * state of a general record (filled all the same); 405, 406, 407 a two-input
 * state that several states fit, that no search found, or whose inputs
 * contradict each other. The saturation records hold their values at PSEUDO
 * for pressures above it up to 11 MPa (code 0), and report 302 above that.
 *
 * Special results of the two-input states, evaluated like any state and
 * told apart by err: 777777777.0 in p (and x, for some pairs) where no state
 * is found (406, 407); 999999999.0 in p where several states fit or any
 * pressure does, as for zero superheat inside the two-phase band (405);
 * 88888888.0 in p where superheat and quality have opposite signs (407). */
///@{


/* Records at (p, x), list B: the state (p, x) is input only, then the
 * general record T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide and
 * err. The Dx and Dp forms give the derivatives in x and in p; rho holds the
 * derivative of the density. */"""),
    function("void", "computeGenValues_px", "const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err",
             r"""General record at (p, x) (RefrigerantProperties::RefrigerantInterface::computeGenValues_px).
\at_px
\c_gen_fields
\c_err"""),
    function("void", "computeGenDxValues_px", "const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err",
             r"""Partial derivatives in x at constant p of the general record at (p, x), field by field; rho
receives the derivative of the density.
\at_px
\c_gen_fields
\c_err"""),
    function("void", "computeGenDpValues_px", "const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err",
             r"""Partial derivatives in p at constant x of the general record at (p, x), field by field; rho
receives the derivative of the density.
\at_px
\c_gen_fields
\c_err"""),
    text(r"""
/* T, Ts, h, v (not inverted), dTsh = T - Ts, s: the five state fields of
 * the record and their difference. Always bilinear, whatever Use_bilinear
 * says; the range code is dropped. */"""),
    function("void", "computeGenValues2_px", "const double* p, const double* x, double* T, double* Ts, double* h, double* v, double* dTsh, double* s",
             r"""The five state fields at (p, x) and the superheat, always bilinear.
\at_px
\param[out] T temperature, K
\param[out] Ts saturation temperature, K
\param[out] h specific enthalpy, J/kg
\param[out] v specific volume, m3/kg
\param[out] dTsh superheat T - Ts, K
\param[out] s specific entropy, J/(kg K)"""),
    text(r"""
/* The thermal and the transport part of the general record at (p, x). */"""),
    function("void", "computeGenThermalValues_px", "const double* p, const double* x, double* T, double* Ts, double* h, double* rho, double* s, double* dTsh, int* err",
             r"""Thermal part of the general record at (p, x).
\at_px
\param[out] T temperature, K
\param[out] Ts saturation temperature, K
\param[out] h specific enthalpy, J/kg
\param[out] rho density, kg/m3
\param[out] s specific entropy, J/(kg K)
\param[out] dTsh superheat T - Ts, K
\c_err"""),
    function("void", "computeGenTransportValues_px", "const double* p, const double* x, double* Cp, double* mu, double* lambda, double* CpCv, double* n_is, double* c, double* dTglide, int* err",
             r"""Transport part of the general record at (p, x).
\at_px
\param[out] Cp isobaric heat capacity, J/(kg K)
\param[out] mu dynamic viscosity, Pa s
\param[out] lambda thermal conductivity, W/(m K)
\param[out] CpCv heat-capacity ratio Cp/Cv, dimensionless
\param[out] n_is isentropic exponent, dimensionless
\param[out] c speed of sound, m/s
\param[out] dTglide temperature glide, K
\c_err"""),
    text(r"""
/* Saturation records at (p, x), list S: the two inputs, then the saturation
 * record rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl,
 * lambdasv, sigma, csl, csv (densities) and err. The Dx and Dp forms give the
 * derivatives in x and in p; rhosl, rhosv hold the density derivatives.
 * Between PSEUDO and 11 MPa they give the record at PSEUDO with code 0 (the
 * tables' saturation line ends there); for range codes and NaN beyond the
 * line use r717_saturation_at_p. */"""),
    function("void", "computeSatValues_px", "const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err",
             r"""Saturation record at the pressure, with densities
(RefrigerantProperties::RefrigerantInterface::computeSatValues_px).
\at_px
\c_sat_fields
\c_err"""),
    function("void", "computeSatDxValues_px", "const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err",
             r"""Partial derivatives in x of the saturation record; rhosl and rhosv receive the derivatives of
the densities.
\at_px
\c_sat_fields
\c_err"""),
    function("void", "computeSatDpValues_px", "const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err",
             r"""Partial derivatives in p of the saturation record; rhosl and rhosv receive the derivatives of
the densities.
\at_px
\c_sat_fields
\c_err"""),
    text(r"""
/* The thermal part of the saturation record at (p, x). */"""),
    function("void", "computeSatThermalValues_px", "const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, int* err",
             r"""Thermal part of the saturation record, with densities.
\at_px
\param[out] rhosl density of saturated liquid, kg/m3
\param[out] rhosv density of saturated vapour, kg/m3
\param[out] hsl specific enthalpy of saturated liquid, J/kg
\param[out] hsv specific enthalpy of saturated vapour, J/kg
\param[out] ssl specific entropy of saturated liquid, J/(kg K)
\param[out] ssv specific entropy of saturated vapour, J/(kg K)
\c_err"""),
    text(r"""
/* List S of which only the transport part is written: the six arguments from
 * rhosl to ssv are neither read nor written (and may be null). */"""),
    function("void", "computeSatTransportValues_px", "const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* ssl, double* ssv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, double* csl, double* csv, int* err",
             r"""Transport part of the saturation record, in the places of the whole list.
\at_px
\param rhosl not used (may be null)
\param rhosv not used (may be null)
\param hsl not used (may be null)
\param hsv not used (may be null)
\param ssl not used (may be null)
\param ssv not used (may be null)
\param[out] Cpsl isobaric heat capacity of saturated liquid, J/(kg K)
\param[out] Cpsv isobaric heat capacity of saturated vapour, J/(kg K)
\param[out] musl dynamic viscosity of saturated liquid, Pa s
\param[out] musv dynamic viscosity of saturated vapour, Pa s
\param[out] lambdasl thermal conductivity of saturated liquid, W/(m K)
\param[out] lambdasv thermal conductivity of saturated vapour, W/(m K)
\param[out] sigma surface tension, N/m
\param[out] csl speed of sound in saturated liquid, m/s
\param[out] csv speed of sound in saturated vapour, m/s
\c_err"""),
    text(r"""
/* Liquid and vapour concentration of the component (1 for this fluid). */"""),
    function("void", "computeConcentration_px", "const double* p, const double* x, double* cliq, double* cvap",
             r"""Concentration of the component in the liquid and in the vapour (1 for ammonia).
\at_px
\param[out] cliq concentration in the liquid phase, dimensionless
\param[out] cvap concentration in the vapour phase, dimensionless"""),
    text(r"""
/* The general record of a two-input state, list A: p, x, T, Ts, h, rho, s,
 * Cp, mu, lambda, CpCv, n_is, c, dTglide, then err. The two inputs named by
 * the function are read from their own places and overwritten with the
 * solved state's values. Where a pair has v as an input, the list has v in
 * the place of rho: a specific volume, read and written as is. The pairs with
 * a superheat input read dTsh (never written) from its own argument before
 * err. */"""),
    pair_records("general"),
    text(r"""
/* The pairs with a superheat input, without the saturation temperature in
 * the list (T without Ts; for computeGenValues_TsdTsh2, Ts without T). */"""),
    pair_records("general2"),
    text(r"""
/* The saturation record at a two-input state: list S with the two inputs
 * first, in the order of the name; they are input only. Where the state lies
 * above PSEUDO (computeSatValues_Tx at 401 K, say) the record is the one at
 * PSEUDO, with the code of the state's own search; r717_saturation_at_T and
 * r717_saturation_at_p below give range codes and NaN there instead. */"""),
    pair_records("saturation"),
    text(r"""
///@}

/* ---- Pipe records: fields copied as the record holds them -------------- */
/** \name Pipe records
 * The value records set err to their range code. The change records make no
 * range check: the general ones (computeDpGenValuesPipev2_px,
 * computeDxGenValuesPipev2_px, ComputeDFGenValuesPipev2_px) always set
 * *err = 1, the saturation ones leave *err as it was. */
///@{


/* General: (p, x), then T, Ts, rho, Cp, mu, lambda, err; the Dp and Dx
 * forms hold the derivatives in p and in x. */"""),
    function("void", "computeGenValuesPipev2_px", "const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err",
             r"""Pipe record at (p, x).
\at_px
\c_pipe_gen_fields
\c_err"""),
    function("void", "computeDpGenValuesPipev2_px", "const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err",
             r"""Partial derivatives in p of the pipe record; rho receives the derivative of the density.
\at_px
\c_pipe_gen_fields
\param[out] err always set to 1"""),
    function("void", "computeDxGenValuesPipev2_px", "const double* p, const double* x, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err",
             r"""Partial derivatives in x of the pipe record; rho receives the derivative of the density.
\at_px
\c_pipe_gen_fields
\param[out] err always set to 1"""),
    text(r"""/* Saturation: (p, x), then rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv,
 * lambdasl, lambdasv, sigma, err. */"""),
    function("void", "computeSatValuesPipe_px", "const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err",
             r"""Saturation pipe record at the pressure.
\at_px
\c_pipe_sat_fields
\c_err"""),
    function("void", "computeDpSatValuesPipe_px", "const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err",
             r"""Partial derivatives in p of the saturation pipe record.
\at_px
\c_pipe_sat_fields
\param[in,out] err left as it was"""),
    function("void", "computeDxSatValuesPipe_px", "const double* p, const double* x, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err",
             r"""Partial derivatives in x of the saturation pipe record.
\at_px
\c_pipe_sat_fields
\param[in,out] err left as it was"""),
    text(r"""/* First-order changes for the step (dp, dx) at the state (p, x). */"""),
    function("void", "ComputeDFGenValuesPipev2_px", "const double* p, const double* x, const double* dp, const double* dx, double* T, double* Ts, double* rho, double* Cp, double* mu, double* lambda, int* err",
             r"""First-order changes of the pipe record for the step (dp, dx).
\step_px
\c_pipe_gen_fields
\param[out] err always set to 1"""),
    function("void", "ComputeDFSatValuesPipe_px", "const double* p, const double* x, const double* dp, const double* dx, double* rhosl, double* rhosv, double* hsl, double* hsv, double* Cpsl, double* Cpsv, double* musl, double* musv, double* lambdasl, double* lambdasv, double* sigma, int* err",
             r"""First-order changes of the saturation pipe record for the step (dp, dx).
\step_px
\c_pipe_sat_fields
\param[in,out] err left as it was"""),
    text(r"""
///@}

/* ---- Unit conversions: double f(const double* x[, const double* M]) ----- */
/* M is a molar mass in g/mol. Return 0 while no conversion instance exists. */
"""),
    unit("F_to_K", "x", True),
    unit("K_to_F", "x", True),
    unit("F_to_C", "x", True),
    unit("C_to_F", "x", True),
    unit("K_to_C", "x", True),
    unit("C_to_K", "x", True),
    unit("FK_to_R", "x", True),
    unit("FkPa_to_Pa", "x", True),
    unit("FPa_to_kPa", "x", True),
    unit("Mol_to_kg", "x M", True),
    unit("Rho_Mol_to_kg", "x M", True),
    unit("FuPas_to_Pas", "x", True),
    unit("kPa_to_psi", "x", True),
    unit("psi_to_kPa", "x", False),
    unit("JPerMol_to_BtuPerlbm", "x M", False),
    unit("Rho_Mol_to_Btu", "x M", False),
    unit("JPerMolK_to_BtuPerlbmK", "x M", False),
    unit("FWPermK_to_BtuPerhrftR", "x", False),
    unit("FkgPerms_to_lbmPerfthr", "x", False),
    unit("NPerm_to_lbfPerft", "x", False),
    unit("FNPerm_to_dynPercm", "x", False),
    unit("mPers_to_ftPers", "x", False),
)
