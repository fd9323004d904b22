! r717: bind(C) interfaces of the C functions.
! Generated from include/r717/r717.h by tools/bindgen/bindgen.py: do not edit.
! Arguments by reference as in C; records through separate variables;
! strings are character(kind=c_char) arrays, zero-terminated.
module r717
  use, intrinsic :: iso_c_binding
  implicit none

  integer(c_int), parameter :: R717_PAIR_PX = 0
  integer(c_int), parameter :: R717_PAIR_PH = 1
  integer(c_int), parameter :: R717_PAIR_PT = 2
  integer(c_int), parameter :: R717_PAIR_TTS = 3
  integer(c_int), parameter :: R717_PAIR_TH = 4
  integer(c_int), parameter :: R717_PAIR_TX = 5
  integer(c_int), parameter :: R717_PAIR_TSX = 6
  integer(c_int), parameter :: R717_PAIR_HX = 7
  integer(c_int), parameter :: R717_PAIR_VX = 8
  integer(c_int), parameter :: R717_PAIR_DTSHX = 9
  integer(c_int), parameter :: R717_PAIR_SX = 10
  integer(c_int), parameter :: R717_PAIR_TDTSH = 11
  integer(c_int), parameter :: R717_PAIR_TS = 12
  integer(c_int), parameter :: R717_PAIR_HS = 13
  integer(c_int), parameter :: R717_PAIR_HDTSH = 14
  integer(c_int), parameter :: R717_PAIR_SDTSH = 15
  integer(c_int), parameter :: R717_PAIR_TV = 16
  integer(c_int), parameter :: R717_PAIR_PV = 17
  integer(c_int), parameter :: R717_PAIR_PDTSH = 18
  integer(c_int), parameter :: R717_PAIR_PS = 19
  integer(c_int), parameter :: R717_PAIR_TSH = 20
  integer(c_int), parameter :: R717_PAIR_TSV = 21
  integer(c_int), parameter :: R717_PAIR_TSDTSH = 22
  integer(c_int), parameter :: R717_PAIR_TSS = 23
  integer(c_int), parameter :: R717_PAIR_VDTSH = 24
  integer(c_int), parameter :: R717_PAIR_VS = 25
  integer(c_int), parameter :: R717_PAIR_HV = 26
  integer(c_int), parameter :: R717_PAIR_COUNT = 27
  integer(c_int), parameter :: R717_BILINEAR = 0
  integer(c_int), parameter :: R717_BICUBIC = 1
  integer(c_int), parameter :: R717_VALUES = 0
  integer(c_int), parameter :: R717_ALONG_P = 1
  integer(c_int), parameter :: R717_ALONG_X = 2
  integer(c_int), parameter :: R717_TR1993 = 0
  integer(c_int), parameter :: R717_GAO2023 = 1

  type, bind(C) :: r717_gen_record
    real(c_double) :: p
    real(c_double) :: x
    real(c_double) :: T
    real(c_double) :: Ts
    real(c_double) :: v
    real(c_double) :: h
    real(c_double) :: s
    real(c_double) :: Cp
    real(c_double) :: mu
    real(c_double) :: lambda
    real(c_double) :: CpCv
    real(c_double) :: n_is
    real(c_double) :: c
    real(c_double) :: dTglide
  end type r717_gen_record

  type, bind(C) :: r717_sat_record
    real(c_double) :: vsl
    real(c_double) :: vsv
    real(c_double) :: hsl
    real(c_double) :: hsv
    real(c_double) :: ssl
    real(c_double) :: ssv
    real(c_double) :: Cpsl
    real(c_double) :: Cpsv
    real(c_double) :: musl
    real(c_double) :: musv
    real(c_double) :: lambdasl
    real(c_double) :: lambdasv
    real(c_double) :: sigma
    real(c_double) :: csl
    real(c_double) :: csv
  end type r717_sat_record

  type, bind(C) :: r717_saturation_record
    real(c_double) :: T
    real(c_double) :: p
    real(c_double) :: vsl
    real(c_double) :: vsv
    real(c_double) :: hsl
    real(c_double) :: hsv
    real(c_double) :: ssl
    real(c_double) :: ssv
    real(c_double) :: Cpsl
    real(c_double) :: Cpsv
    real(c_double) :: musl
    real(c_double) :: musv
    real(c_double) :: lambdasl
    real(c_double) :: lambdasv
    real(c_double) :: sigma
    real(c_double) :: csl
    real(c_double) :: csv
  end type r717_saturation_record

  type, bind(C) :: r717_px_record
    real(c_double) :: T
    real(c_double) :: Ts
    real(c_double) :: v
    real(c_double) :: h
    real(c_double) :: s
    real(c_double) :: Cp
    real(c_double) :: mu
    real(c_double) :: lambda
    real(c_double) :: CpCv
    real(c_double) :: n_is
    real(c_double) :: c
    real(c_double) :: dTglide
  end type r717_px_record

  type, bind(C) :: r717_pipe_record
    real(c_double) :: T
    real(c_double) :: Ts
    real(c_double) :: rho
    real(c_double) :: Cp
    real(c_double) :: mu
    real(c_double) :: lambda
  end type r717_pipe_record

  type, bind(C) :: r717_pipe_sat_record
    real(c_double) :: rhosl
    real(c_double) :: rhosv
    real(c_double) :: hsl
    real(c_double) :: hsv
    real(c_double) :: Cpsl
    real(c_double) :: Cpsv
    real(c_double) :: musl
    real(c_double) :: musv
    real(c_double) :: lambdasl
    real(c_double) :: lambdasv
    real(c_double) :: sigma
  end type r717_pipe_sat_record

  type, bind(C) :: r717_pipe_ph_record
    real(c_double) :: T
    real(c_double) :: Ts
    real(c_double) :: rho
    real(c_double) :: Cp
    real(c_double) :: mu
    real(c_double) :: lambda
    real(c_double) :: drhodp
    real(c_double) :: drhodh
  end type r717_pipe_ph_record

  type, bind(C) :: r717_pipe_px_record
    real(c_double) :: T
    real(c_double) :: Ts
    real(c_double) :: rho
    real(c_double) :: h
    real(c_double) :: Cp
    real(c_double) :: mu
    real(c_double) :: lambda
    real(c_double) :: hp
    real(c_double) :: hx
    real(c_double) :: vp
    real(c_double) :: vx
  end type r717_pipe_px_record

  type, bind(C) :: r717_ph_slope_record
    real(c_double) :: drhodp
    real(c_double) :: drhodh
    real(c_double) :: dxdp
    real(c_double) :: dxdh
  end type r717_ph_slope_record

  ! The library's own variables on Linux. A Windows DLL's variables may not
  ! bind so (the program can get a copy of its own): check before relying on it.
  type(c_ptr), bind(C, name="pgRefrigerant") :: pgRefrigerant
  logical(c_bool), bind(C, name="Use_bilinear") :: Use_bilinear
  type(c_ptr), bind(C, name="unitRefrigerant") :: unitRefrigerant

  interface
    subroutine InitialDll() bind(C, name="InitialDll")
    end subroutine InitialDll
    subroutine ReleaseDll() bind(C, name="ReleaseDll")
    end subroutine ReleaseDll
    subroutine InitialDll2() bind(C, name="InitialDll2")
    end subroutine InitialDll2
    subroutine ReleaseDll2() bind(C, name="ReleaseDll2")
    end subroutine ReleaseDll2
    function createRefrigerant() bind(C, name="createRefrigerant")
      import :: c_ptr
      type(c_ptr) :: createRefrigerant
    end function createRefrigerant
    subroutine destroyRefrigerant(p) bind(C, name="destroyRefrigerant")
      import :: c_ptr
      type(c_ptr), value :: p
    end subroutine destroyRefrigerant
    subroutine deleteRefrigerant(p) bind(C, name="deleteRefrigerant")
      import :: c_ptr
      type(c_ptr), value :: p
    end subroutine deleteRefrigerant
    function createUnit() bind(C, name="createUnit")
      import :: c_ptr
      type(c_ptr) :: createUnit
    end function createUnit
    subroutine deleteUnit(p) bind(C, name="deleteUnit")
      import :: c_ptr
      type(c_ptr), value :: p
    end subroutine deleteUnit
    function T_px(p, x) bind(C, name="T_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: T_px
    end function T_px
    function Ts_px(p, x) bind(C, name="Ts_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: Ts_px
    end function Ts_px
    function dTsh_px(p, x) bind(C, name="dTsh_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dTsh_px
    end function dTsh_px
    function h_px(p, x) bind(C, name="h_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: h_px
    end function h_px
    function rho_px(p, x) bind(C, name="rho_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: rho_px
    end function rho_px
    function s_px(p, x) bind(C, name="s_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: s_px
    end function s_px
    function Cp_px(p, x) bind(C, name="Cp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: Cp_px
    end function Cp_px
    function lambda_px(p, x) bind(C, name="lambda_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: lambda_px
    end function lambda_px
    function mu_px(p, x) bind(C, name="mu_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: mu_px
    end function mu_px
    function nu_px(p, x) bind(C, name="nu_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: nu_px
    end function nu_px
    function Pr_px(p, x) bind(C, name="Pr_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: Pr_px
    end function Pr_px
    function CpCv_px(p, x) bind(C, name="CpCv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: CpCv_px
    end function CpCv_px
    function n_is_px(p, x) bind(C, name="n_is_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: n_is_px
    end function n_is_px
    function c_px(p, x) bind(C, name="c_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: c_px
    end function c_px
    function v_px(p, x) bind(C, name="v_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: v_px
    end function v_px
    function hp_px(p, x) bind(C, name="hp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: hp_px
    end function hp_px
    function hx_px(p, x) bind(C, name="hx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: hx_px
    end function hx_px
    function vp_px(p, x) bind(C, name="vp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: vp_px
    end function vp_px
    function vx_px(p, x) bind(C, name="vx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: vx_px
    end function vx_px
    function drhodp_px(p, x) bind(C, name="drhodp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: drhodp_px
    end function drhodp_px
    function drhodh_px(p, x) bind(C, name="drhodh_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: drhodh_px
    end function drhodh_px
    function cliq_px(p, x) bind(C, name="cliq_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: cliq_px
    end function cliq_px
    function dTdp_px(p, x) bind(C, name="dTdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dTdp_px
    end function dTdp_px
    function dTdx_px(p, x) bind(C, name="dTdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dTdx_px
    end function dTdx_px
    function dTsdx_px(p, x) bind(C, name="dTsdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dTsdx_px
    end function dTsdx_px
    function dTsdp_px(p, x) bind(C, name="dTsdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dTsdp_px
    end function dTsdp_px
    function dhdx_px(p, x) bind(C, name="dhdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhdx_px
    end function dhdx_px
    function dhdp_px(p, x) bind(C, name="dhdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhdp_px
    end function dhdp_px
    function dsdp_px(p, x) bind(C, name="dsdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dsdp_px
    end function dsdp_px
    function dsdx_px(p, x) bind(C, name="dsdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dsdx_px
    end function dsdx_px
    function dCpdp_px(p, x) bind(C, name="dCpdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dCpdp_px
    end function dCpdp_px
    function dCpdx_px(p, x) bind(C, name="dCpdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dCpdx_px
    end function dCpdx_px
    function dCpCvdx_px(p, x) bind(C, name="dCpCvdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dCpCvdx_px
    end function dCpCvdx_px
    function dCpCvdp_px(p, x) bind(C, name="dCpCvdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dCpCvdp_px
    end function dCpCvdp_px
    function dmudp_px(p, x) bind(C, name="dmudp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dmudp_px
    end function dmudp_px
    function dmudx_px(p, x) bind(C, name="dmudx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dmudx_px
    end function dmudx_px
    function dlambdadp_px(p, x) bind(C, name="dlambdadp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dlambdadp_px
    end function dlambdadp_px
    function dlambdadx_px(p, x) bind(C, name="dlambdadx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dlambdadx_px
    end function dlambdadx_px
    function dcdp_px(p, x) bind(C, name="dcdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dcdp_px
    end function dcdp_px
    function dcdx_px(p, x) bind(C, name="dcdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dcdx_px
    end function dcdx_px
    function dhpdp_px(p, x) bind(C, name="dhpdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhpdp_px
    end function dhpdp_px
    function dhpdx_px(p, x) bind(C, name="dhpdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhpdx_px
    end function dhpdx_px
    function dhxdp_px(p, x) bind(C, name="dhxdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhxdp_px
    end function dhxdp_px
    function dhxdx_px(p, x) bind(C, name="dhxdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhxdx_px
    end function dhxdx_px
    function dvpdp_px(p, x) bind(C, name="dvpdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dvpdp_px
    end function dvpdp_px
    function dvpdx_px(p, x) bind(C, name="dvpdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dvpdx_px
    end function dvpdx_px
    function dvxdp_px(p, x) bind(C, name="dvxdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dvxdp_px
    end function dvxdp_px
    function dvxdx_px(p, x) bind(C, name="dvxdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dvxdx_px
    end function dvxdx_px
    function hsl_px(p, x) bind(C, name="hsl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: hsl_px
    end function hsl_px
    function hsv_px(p, x) bind(C, name="hsv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: hsv_px
    end function hsv_px
    function rhosl_px(p, x) bind(C, name="rhosl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: rhosl_px
    end function rhosl_px
    function rhosv_px(p, x) bind(C, name="rhosv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: rhosv_px
    end function rhosv_px
    function ssl_px(p, x) bind(C, name="ssl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: ssl_px
    end function ssl_px
    function ssv_px(p, x) bind(C, name="ssv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: ssv_px
    end function ssv_px
    function Cpsl_px(p, x) bind(C, name="Cpsl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: Cpsl_px
    end function Cpsl_px
    function Cpsv_px(p, x) bind(C, name="Cpsv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: Cpsv_px
    end function Cpsv_px
    function musl_px(p, x) bind(C, name="musl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: musl_px
    end function musl_px
    function musv_px(p, x) bind(C, name="musv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: musv_px
    end function musv_px
    function csl_px(p, x) bind(C, name="csl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: csl_px
    end function csl_px
    function csv_px(p, x) bind(C, name="csv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: csv_px
    end function csv_px
    function lambdasl_px(p, x) bind(C, name="lambdasl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: lambdasl_px
    end function lambdasl_px
    function lambdasv_px(p, x) bind(C, name="lambdasv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: lambdasv_px
    end function lambdasv_px
    function sigma_px(p, x) bind(C, name="sigma_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: sigma_px
    end function sigma_px
    function dhsldp_px(p, x) bind(C, name="dhsldp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhsldp_px
    end function dhsldp_px
    function dhsldx_px(p, x) bind(C, name="dhsldx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhsldx_px
    end function dhsldx_px
    function dhsvdp_px(p, x) bind(C, name="dhsvdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhsvdp_px
    end function dhsvdp_px
    function dhsvdx_px(p, x) bind(C, name="dhsvdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dhsvdx_px
    end function dhsvdx_px
    function dssldp_px(p, x) bind(C, name="dssldp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dssldp_px
    end function dssldp_px
    function dssldx_px(p, x) bind(C, name="dssldx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dssldx_px
    end function dssldx_px
    function dssvdp_px(p, x) bind(C, name="dssvdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dssvdp_px
    end function dssvdp_px
    function dssvdx_px(p, x) bind(C, name="dssvdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dssvdx_px
    end function dssvdx_px
    function dCpsldp_px(p, x) bind(C, name="dCpsldp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dCpsldp_px
    end function dCpsldp_px
    function dCpsldx_px(p, x) bind(C, name="dCpsldx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dCpsldx_px
    end function dCpsldx_px
    function dCpsvdp_px(p, x) bind(C, name="dCpsvdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dCpsvdp_px
    end function dCpsvdp_px
    function dCpsvdx_px(p, x) bind(C, name="dCpsvdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dCpsvdx_px
    end function dCpsvdx_px
    function dmusldp_px(p, x) bind(C, name="dmusldp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dmusldp_px
    end function dmusldp_px
    function dmusldx_px(p, x) bind(C, name="dmusldx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dmusldx_px
    end function dmusldx_px
    function dmusvdp_px(p, x) bind(C, name="dmusvdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dmusvdp_px
    end function dmusvdp_px
    function dmusvdx_px(p, x) bind(C, name="dmusvdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dmusvdx_px
    end function dmusvdx_px
    function dlambdasldp_px(p, x) bind(C, name="dlambdasldp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dlambdasldp_px
    end function dlambdasldp_px
    function dlambdasldx_px(p, x) bind(C, name="dlambdasldx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dlambdasldx_px
    end function dlambdasldx_px
    function dlambdasvdp_px(p, x) bind(C, name="dlambdasvdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dlambdasvdp_px
    end function dlambdasvdp_px
    function dlambdasvdx_px(p, x) bind(C, name="dlambdasvdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dlambdasvdx_px
    end function dlambdasvdx_px
    function dcsldp_px(p, x) bind(C, name="dcsldp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dcsldp_px
    end function dcsldp_px
    function dcsldx_px(p, x) bind(C, name="dcsldx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dcsldx_px
    end function dcsldx_px
    function dcsvdp_px(p, x) bind(C, name="dcsvdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dcsvdp_px
    end function dcsvdp_px
    function dcsvdx_px(p, x) bind(C, name="dcsvdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dcsvdx_px
    end function dcsvdx_px
    function dsigmadp_px(p, x) bind(C, name="dsigmadp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dsigmadp_px
    end function dsigmadp_px
    function dsigmadx_px(p, x) bind(C, name="dsigmadx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dsigmadx_px
    end function dsigmadx_px
    function drhosldp_px(p, x) bind(C, name="drhosldp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: drhosldp_px
    end function drhosldp_px
    function drhosldx_px(p, x) bind(C, name="drhosldx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: drhosldx_px
    end function drhosldx_px
    function drhosvdp_px(p, x) bind(C, name="drhosvdp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: drhosvdp_px
    end function drhosvdp_px
    function drhosvdx_px(p, x) bind(C, name="drhosvdx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: drhosvdx_px
    end function drhosvdx_px
    function dTglide_p(p, x) bind(C, name="dTglide_p")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double) :: dTglide_p
    end function dTglide_p
    function x_ph(p, h) bind(C, name="x_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: x_ph
    end function x_ph
    function T_ph(p, h) bind(C, name="T_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: T_ph
    end function T_ph
    function Ts_ph(p, h) bind(C, name="Ts_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: Ts_ph
    end function Ts_ph
    function dTsh_ph(p, h) bind(C, name="dTsh_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: dTsh_ph
    end function dTsh_ph
    function rho_ph(p, h) bind(C, name="rho_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: rho_ph
    end function rho_ph
    function s_ph(p, h) bind(C, name="s_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: s_ph
    end function s_ph
    function Cp_ph(p, h) bind(C, name="Cp_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: Cp_ph
    end function Cp_ph
    function lambda_ph(p, h) bind(C, name="lambda_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: lambda_ph
    end function lambda_ph
    function mu_ph(p, h) bind(C, name="mu_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: mu_ph
    end function mu_ph
    function nu_ph(p, h) bind(C, name="nu_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: nu_ph
    end function nu_ph
    function Pr_ph(p, h) bind(C, name="Pr_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: Pr_ph
    end function Pr_ph
    function CpCv_ph(p, h) bind(C, name="CpCv_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: CpCv_ph
    end function CpCv_ph
    function n_is_ph(p, h) bind(C, name="n_is_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: n_is_ph
    end function n_is_ph
    function c_ph(p, h) bind(C, name="c_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: c_ph
    end function c_ph
    function drhodp_ph(p, h) bind(C, name="drhodp_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: drhodp_ph
    end function drhodp_ph
    function drhodh_ph(p, h) bind(C, name="drhodh_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: drhodh_ph
    end function drhodh_ph
    function dxdp_ph(p, h) bind(C, name="dxdp_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: dxdp_ph
    end function dxdp_ph
    function dxdh_ph(p, h) bind(C, name="dxdh_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double) :: dxdh_ph
    end function dxdh_ph
    function p_Tx(T, x) bind(C, name="p_Tx")
      import :: c_double
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: x
      real(c_double) :: p_Tx
    end function p_Tx
    function p_Tsx(Ts, x) bind(C, name="p_Tsx")
      import :: c_double
      real(c_double), intent(in) :: Ts
      real(c_double), intent(in) :: x
      real(c_double) :: p_Tsx
    end function p_Tsx
    function h_pT(p, T) bind(C, name="h_pT")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: T
      real(c_double) :: h_pT
    end function h_pT
    function h_ps(p, s) bind(C, name="h_ps")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: s
      real(c_double) :: h_ps
    end function h_ps
    function dh_px(p, x, dp, dx) bind(C, name="dh_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dh_px
    end function dh_px
    function dhsl_px(p, x, dp, dx) bind(C, name="dhsl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dhsl_px
    end function dhsl_px
    function dhsv_px(p, x, dp, dx) bind(C, name="dhsv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dhsv_px
    end function dhsv_px
    function ds_px(p, x, dp, dx) bind(C, name="ds_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: ds_px
    end function ds_px
    function dmu_px(p, x, dp, dx) bind(C, name="dmu_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dmu_px
    end function dmu_px
    function dhp_px(p, x, dp, dx) bind(C, name="dhp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dhp_px
    end function dhp_px
    function dhx_px(p, x, dp, dx) bind(C, name="dhx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dhx_px
    end function dhx_px
    function dvp_px(p, x, dp, dx) bind(C, name="dvp_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dvp_px
    end function dvp_px
    function dvx_px(p, x, dp, dx) bind(C, name="dvx_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dvx_px
    end function dvx_px
    function drho_px(p, x, dp, dx) bind(C, name="drho_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: drho_px
    end function drho_px
    function drhosl_px(p, x, dp, dx) bind(C, name="drhosl_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: drhosl_px
    end function drhosl_px
    function drhosv_px(p, x, dp, dx) bind(C, name="drhosv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: drhosv_px
    end function drhosv_px
    function dv_px(p, x, dp, dx) bind(C, name="dv_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dv_px
    end function dv_px
    function dT_px(p, x, dp, dx) bind(C, name="dT_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dT_px
    end function dT_px
    function dTs_px(p, x, dp, dx) bind(C, name="dTs_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double) :: dTs_px
    end function dTs_px
    function drho_ph(p, h, dp, dh) bind(C, name="drho_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dh
      real(c_double) :: drho_ph
    end function drho_ph
    function dCp_ph(p, h, dp, dh) bind(C, name="dCp_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dh
      real(c_double) :: dCp_ph
    end function dCp_ph
    function dCpCv_ph(p, h, dp, dh) bind(C, name="dCpCv_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dh
      real(c_double) :: dCpCv_ph
    end function dCpCv_ph
    function dmu_ph(p, h, dp, dh) bind(C, name="dmu_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dh
      real(c_double) :: dmu_ph
    end function dmu_ph
    function dc_ph(p, h, dp, dh) bind(C, name="dc_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dh
      real(c_double) :: dc_ph
    end function dc_ph
    function dlambda_ph(p, h, dp, dh) bind(C, name="dlambda_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dh
      real(c_double) :: dlambda_ph
    end function dlambda_ph
    function dx_ph(p, h, dp, dh) bind(C, name="dx_ph")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dh
      real(c_double) :: dx_ph
    end function dx_ph
    function dh_ps(p, s, dp, ds) bind(C, name="dh_ps")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: s
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: ds
      real(c_double) :: dh_ps
    end function dh_ps
    function dh_pT(p, T, dp, dT) bind(C, name="dh_pT")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dT
      real(c_double) :: dh_pT
    end function dh_pT
    function dp_Tx(T, x, dT, dx) bind(C, name="dp_Tx")
      import :: c_double
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dT
      real(c_double), intent(in) :: dx
      real(c_double) :: dp_Tx
    end function dp_Tx
    function pc() bind(C, name="pc")
      import :: c_double
      real(c_double) :: pc
    end function pc
    function pcPseudo() bind(C, name="pcPseudo")
      import :: c_double
      real(c_double) :: pcPseudo
    end function pcPseudo
    function pchlPseudo() bind(C, name="pchlPseudo")
      import :: c_double
      real(c_double) :: pchlPseudo
    end function pchlPseudo
    function pchvPseudo() bind(C, name="pchvPseudo")
      import :: c_double
      real(c_double) :: pchvPseudo
    end function pchvPseudo
    function Tc() bind(C, name="Tc")
      import :: c_double
      real(c_double) :: Tc
    end function Tc
    function xilMax() bind(C, name="xilMax")
      import :: c_double
      real(c_double) :: xilMax
    end function xilMax
    function MolarMass() bind(C, name="MolarMass")
      import :: c_double
      real(c_double) :: MolarMass
    end function MolarMass
    function qbegin() bind(C, name="qbegin")
      import :: c_double
      real(c_double) :: qbegin
    end function qbegin
    function qend() bind(C, name="qend")
      import :: c_double
      real(c_double) :: qend
    end function qend
    function pbegin() bind(C, name="pbegin")
      import :: c_double
      real(c_double) :: pbegin
    end function pbegin
    function pend() bind(C, name="pend")
      import :: c_double
      real(c_double) :: pend
    end function pend
    function qinc() bind(C, name="qinc")
      import :: c_double
      real(c_double) :: qinc
    end function qinc
    function deltap() bind(C, name="deltap")
      import :: c_double
      real(c_double) :: deltap
    end function deltap
    function Tlow() bind(C, name="Tlow")
      import :: c_double
      real(c_double) :: Tlow
    end function Tlow
    function Thigh() bind(C, name="Thigh")
      import :: c_double
      real(c_double) :: Thigh
    end function Thigh
    function Tbeg() bind(C, name="Tbeg")
      import :: c_double
      real(c_double) :: Tbeg
    end function Tbeg
    function Tend() bind(C, name="Tend")
      import :: c_double
      real(c_double) :: Tend
    end function Tend
    function Tinc() bind(C, name="Tinc")
      import :: c_double
      real(c_double) :: Tinc
    end function Tinc
    function dpc() bind(C, name="dpc")
      import :: c_double
      real(c_double) :: dpc
    end function dpc
    function FPercentPseudo() bind(C, name="FPercentPseudo")
      import :: c_double
      real(c_double) :: FPercentPseudo
    end function FPercentPseudo
    function getRefComNum() bind(C, name="getRefComNum")
      import :: c_int
      integer(c_int) :: getRefComNum
    end function getRefComNum
    subroutine getName(name) bind(C, name="getName")
      import :: c_char
      character(kind=c_char), intent(inout) :: name(*)
    end subroutine getName
    subroutine getVersionInfo(text) bind(C, name="getVersionInfo")
      import :: c_char
      character(kind=c_char), intent(inout) :: text(*)
    end subroutine getVersionInfo
    subroutine getUnitInfo(text) bind(C, name="getUnitInfo")
      import :: c_char
      character(kind=c_char), intent(inout) :: text(*)
    end subroutine getUnitInfo
    subroutine getFldFileInfo(text) bind(C, name="getFldFileInfo")
      import :: c_char
      character(kind=c_char), intent(inout) :: text(*)
    end subroutine getFldFileInfo
    subroutine getVersion(database, fluid_file, reserved_1, reserved_2, compiler, configuration, &
        units) bind(C, name="getVersion")
      import :: c_char
      character(kind=c_char), intent(inout) :: database(*)
      character(kind=c_char), intent(inout) :: fluid_file(*)
      character(kind=c_char), intent(inout) :: reserved_1(*)
      character(kind=c_char), intent(inout) :: reserved_2(*)
      character(kind=c_char), intent(inout) :: compiler(*)
      character(kind=c_char), intent(inout) :: configuration(*)
      character(kind=c_char), intent(inout) :: units(*)
    end subroutine getVersion
    subroutine getRefComposition(names) bind(C, name="getRefComposition")
      import :: c_char
      character(kind=c_char), intent(inout) :: names(*)
    end subroutine getRefComposition
    subroutine computeGenValues_px(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: h
      real(c_double), intent(out) :: rho
      real(c_double), intent(out) :: s
      real(c_double), intent(out) :: Cp
      real(c_double), intent(out) :: mu
      real(c_double), intent(out) :: lambda
      real(c_double), intent(out) :: CpCv
      real(c_double), intent(out) :: n_is
      real(c_double), intent(out) :: c
      real(c_double), intent(out) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_px
    subroutine computeGenDxValues_px(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, err) bind(C, name="computeGenDxValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: h
      real(c_double), intent(out) :: rho
      real(c_double), intent(out) :: s
      real(c_double), intent(out) :: Cp
      real(c_double), intent(out) :: mu
      real(c_double), intent(out) :: lambda
      real(c_double), intent(out) :: CpCv
      real(c_double), intent(out) :: n_is
      real(c_double), intent(out) :: c
      real(c_double), intent(out) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenDxValues_px
    subroutine computeGenDpValues_px(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, err) bind(C, name="computeGenDpValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: h
      real(c_double), intent(out) :: rho
      real(c_double), intent(out) :: s
      real(c_double), intent(out) :: Cp
      real(c_double), intent(out) :: mu
      real(c_double), intent(out) :: lambda
      real(c_double), intent(out) :: CpCv
      real(c_double), intent(out) :: n_is
      real(c_double), intent(out) :: c
      real(c_double), intent(out) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenDpValues_px
    subroutine computeGenValues2_px(p, x, T, Ts, h, v, dTsh, s) bind(C, name="computeGenValues2_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: h
      real(c_double), intent(out) :: v
      real(c_double), intent(out) :: dTsh
      real(c_double), intent(out) :: s
    end subroutine computeGenValues2_px
    subroutine computeGenThermalValues_px(p, x, T, Ts, h, rho, s, dTsh, err) &
        bind(C, name="computeGenThermalValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: h
      real(c_double), intent(out) :: rho
      real(c_double), intent(out) :: s
      real(c_double), intent(out) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenThermalValues_px
    subroutine computeGenTransportValues_px(p, x, Cp, mu, lambda, CpCv, n_is, c, dTglide, err) &
        bind(C, name="computeGenTransportValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: Cp
      real(c_double), intent(out) :: mu
      real(c_double), intent(out) :: lambda
      real(c_double), intent(out) :: CpCv
      real(c_double), intent(out) :: n_is
      real(c_double), intent(out) :: c
      real(c_double), intent(out) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenTransportValues_px
    subroutine computeSatValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_px
    subroutine computeSatDxValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatDxValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatDxValues_px
    subroutine computeSatDpValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatDpValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatDpValues_px
    subroutine computeSatThermalValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, err) &
        bind(C, name="computeSatThermalValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatThermalValues_px
    subroutine computeSatTransportValues_px(p, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, &
        musl, musv, lambdasl, lambdasv, sigma, csl, csv, err) &
        bind(C, name="computeSatTransportValues_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatTransportValues_px
    subroutine computeConcentration_px(p, x, cliq, cvap) bind(C, name="computeConcentration_px")
      import :: c_double
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: cliq
      real(c_double), intent(out) :: cvap
    end subroutine computeConcentration_px
    subroutine computeGenValues_pT(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_pT")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_pT
    subroutine computeGenValues_ph(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_ph")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_ph
    subroutine computeGenValues_pv(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_pv")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: v
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_pv
    subroutine computeGenValues_pdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, dTsh, err) bind(C, name="computeGenValues_pdTsh")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_pdTsh
    subroutine computeGenValues_ps(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_ps")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_ps
    subroutine computeGenValues_Tx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_Tx")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_Tx
    subroutine computeGenValues_Tsx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, err) bind(C, name="computeGenValues_Tsx")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_Tsx
    subroutine computeGenValues_hx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_hx")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_hx
    subroutine computeGenValues_vx(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_vx")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: v
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_vx
    subroutine computeGenValues_dTshx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, dTsh, err) bind(C, name="computeGenValues_dTshx")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_dTshx
    subroutine computeGenValues_sx(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_sx")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_sx
    subroutine computeGenValues_TTs(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, err) bind(C, name="computeGenValues_TTs")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_TTs
    subroutine computeGenValues_Th(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_Th")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_Th
    subroutine computeGenValues_TdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, dTsh, err) bind(C, name="computeGenValues_TdTsh")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_TdTsh
    subroutine computeGenValues_Ts(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_Ts")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_Ts
    subroutine computeGenValues_Tsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, err) bind(C, name="computeGenValues_Tsh")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_Tsh
    subroutine computeGenValues_Tsv(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_Tsv")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: v
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_Tsv
    subroutine computeGenValues_Tv(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_Tv")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: v
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_Tv
    subroutine computeGenValues_TsdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, dTsh, err) bind(C, name="computeGenValues_TsdTsh")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_TsdTsh
    subroutine computeGenValues_Tss(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, err) bind(C, name="computeGenValues_Tss")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_Tss
    subroutine computeGenValues_hv(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_hv")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: v
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_hv
    subroutine computeGenValues_hdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, dTsh, err) bind(C, name="computeGenValues_hdTsh")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_hdTsh
    subroutine computeGenValues_hs(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_hs")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_hs
    subroutine computeGenValues_vdTsh(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, dTsh, err) bind(C, name="computeGenValues_vdTsh")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: v
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_vdTsh
    subroutine computeGenValues_vs(p, x, T, Ts, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        err) bind(C, name="computeGenValues_vs")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: v
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_vs
    subroutine computeGenValues_sdTsh(p, x, T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, dTsh, err) bind(C, name="computeGenValues_sdTsh")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_sdTsh
    subroutine computeGenValues_pdTsh2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        dTsh, err) bind(C, name="computeGenValues_pdTsh2")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_pdTsh2
    subroutine computeGenValues_dTshx2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        dTsh, err) bind(C, name="computeGenValues_dTshx2")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_dTshx2
    subroutine computeGenValues_TdTsh2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        dTsh, err) bind(C, name="computeGenValues_TdTsh2")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_TdTsh2
    subroutine computeGenValues_TsdTsh2(p, x, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, &
        dTglide, dTsh, err) bind(C, name="computeGenValues_TsdTsh2")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: Ts
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_TsdTsh2
    subroutine computeGenValues_hdTsh2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        dTsh, err) bind(C, name="computeGenValues_hdTsh2")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_hdTsh2
    subroutine computeGenValues_vdTsh2(p, x, T, h, v, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        dTsh, err) bind(C, name="computeGenValues_vdTsh2")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: v
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_vdTsh2
    subroutine computeGenValues_sdTsh2(p, x, T, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide, &
        dTsh, err) bind(C, name="computeGenValues_sdTsh2")
      import :: c_double, c_int
      real(c_double), intent(inout) :: p
      real(c_double), intent(inout) :: x
      real(c_double), intent(inout) :: T
      real(c_double), intent(inout) :: h
      real(c_double), intent(inout) :: rho
      real(c_double), intent(inout) :: s
      real(c_double), intent(inout) :: Cp
      real(c_double), intent(inout) :: mu
      real(c_double), intent(inout) :: lambda
      real(c_double), intent(inout) :: CpCv
      real(c_double), intent(inout) :: n_is
      real(c_double), intent(inout) :: c
      real(c_double), intent(inout) :: dTglide
      real(c_double), intent(in) :: dTsh
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValues_sdTsh2
    subroutine computeSatValues_pT(p, T, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_pT")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: T
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_pT
    subroutine computeSatValues_ph(p, h, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_ph")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: h
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_ph
    subroutine computeSatValues_pv(p, v, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_pv")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: v
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_pv
    subroutine computeSatValues_pdTsh(p, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_pdTsh")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: dTsh
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_pdTsh
    subroutine computeSatValues_ps(p, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_ps")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: s
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_ps
    subroutine computeSatValues_Tx(T, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_Tx")
      import :: c_double, c_int
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_Tx
    subroutine computeSatValues_Tsx(Ts, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_Tsx")
      import :: c_double, c_int
      real(c_double), intent(in) :: Ts
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_Tsx
    subroutine computeSatValues_hx(h, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_hx")
      import :: c_double, c_int
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_hx
    subroutine computeSatValues_vx(v, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_vx")
      import :: c_double, c_int
      real(c_double), intent(in) :: v
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_vx
    subroutine computeSatValues_dTshx(dTsh, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_dTshx")
      import :: c_double, c_int
      real(c_double), intent(in) :: dTsh
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_dTshx
    subroutine computeSatValues_sx(s, x, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_sx")
      import :: c_double, c_int
      real(c_double), intent(in) :: s
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_sx
    subroutine computeSatValues_TTs(T, Ts, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_TTs")
      import :: c_double, c_int
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: Ts
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_TTs
    subroutine computeSatValues_Th(T, h, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_Th")
      import :: c_double, c_int
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: h
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_Th
    subroutine computeSatValues_TdTsh(T, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_TdTsh")
      import :: c_double, c_int
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: dTsh
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_TdTsh
    subroutine computeSatValues_Ts(T, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_Ts")
      import :: c_double, c_int
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: s
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_Ts
    subroutine computeSatValues_Tsh(Ts, h, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_Tsh")
      import :: c_double, c_int
      real(c_double), intent(in) :: Ts
      real(c_double), intent(in) :: h
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_Tsh
    subroutine computeSatValues_Tsv(Ts, v, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_Tsv")
      import :: c_double, c_int
      real(c_double), intent(in) :: Ts
      real(c_double), intent(in) :: v
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_Tsv
    subroutine computeSatValues_Tv(T, v, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_Tv")
      import :: c_double, c_int
      real(c_double), intent(in) :: T
      real(c_double), intent(in) :: v
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_Tv
    subroutine computeSatValues_TsdTsh(Ts, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, &
        musl, musv, lambdasl, lambdasv, sigma, csl, csv, err) &
        bind(C, name="computeSatValues_TsdTsh")
      import :: c_double, c_int
      real(c_double), intent(in) :: Ts
      real(c_double), intent(in) :: dTsh
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_TsdTsh
    subroutine computeSatValues_Tss(Ts, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_Tss")
      import :: c_double, c_int
      real(c_double), intent(in) :: Ts
      real(c_double), intent(in) :: s
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_Tss
    subroutine computeSatValues_hv(h, v, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_hv")
      import :: c_double, c_int
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: v
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_hv
    subroutine computeSatValues_hdTsh(h, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_hdTsh")
      import :: c_double, c_int
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: dTsh
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_hdTsh
    subroutine computeSatValues_hs(h, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_hs")
      import :: c_double, c_int
      real(c_double), intent(in) :: h
      real(c_double), intent(in) :: s
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_hs
    subroutine computeSatValues_vdTsh(v, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_vdTsh")
      import :: c_double, c_int
      real(c_double), intent(in) :: v
      real(c_double), intent(in) :: dTsh
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_vdTsh
    subroutine computeSatValues_vs(v, s, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_vs")
      import :: c_double, c_int
      real(c_double), intent(in) :: v
      real(c_double), intent(in) :: s
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_vs
    subroutine computeSatValues_sdTsh(s, dTsh, rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, csl, csv, err) bind(C, name="computeSatValues_sdTsh")
      import :: c_double, c_int
      real(c_double), intent(in) :: s
      real(c_double), intent(in) :: dTsh
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: ssl
      real(c_double), intent(out) :: ssv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      real(c_double), intent(out) :: csl
      real(c_double), intent(out) :: csv
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValues_sdTsh
    subroutine computeGenValuesPipev2_px(p, x, T, Ts, rho, Cp, mu, lambda, err) &
        bind(C, name="computeGenValuesPipev2_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: rho
      real(c_double), intent(out) :: Cp
      real(c_double), intent(out) :: mu
      real(c_double), intent(out) :: lambda
      integer(c_int), intent(inout) :: err
    end subroutine computeGenValuesPipev2_px
    subroutine computeDpGenValuesPipev2_px(p, x, T, Ts, rho, Cp, mu, lambda, err) &
        bind(C, name="computeDpGenValuesPipev2_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: rho
      real(c_double), intent(out) :: Cp
      real(c_double), intent(out) :: mu
      real(c_double), intent(out) :: lambda
      integer(c_int), intent(inout) :: err
    end subroutine computeDpGenValuesPipev2_px
    subroutine computeDxGenValuesPipev2_px(p, x, T, Ts, rho, Cp, mu, lambda, err) &
        bind(C, name="computeDxGenValuesPipev2_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: rho
      real(c_double), intent(out) :: Cp
      real(c_double), intent(out) :: mu
      real(c_double), intent(out) :: lambda
      integer(c_int), intent(inout) :: err
    end subroutine computeDxGenValuesPipev2_px
    subroutine computeSatValuesPipe_px(p, x, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, err) bind(C, name="computeSatValuesPipe_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      integer(c_int), intent(inout) :: err
    end subroutine computeSatValuesPipe_px
    subroutine computeDpSatValuesPipe_px(p, x, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, err) bind(C, name="computeDpSatValuesPipe_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      integer(c_int), intent(inout) :: err
    end subroutine computeDpSatValuesPipe_px
    subroutine computeDxSatValuesPipe_px(p, x, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, musv, &
        lambdasl, lambdasv, sigma, err) bind(C, name="computeDxSatValuesPipe_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      integer(c_int), intent(inout) :: err
    end subroutine computeDxSatValuesPipe_px
    subroutine ComputeDFGenValuesPipev2_px(p, x, dp, dx, T, Ts, rho, Cp, mu, lambda, err) &
        bind(C, name="ComputeDFGenValuesPipev2_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double), intent(out) :: T
      real(c_double), intent(out) :: Ts
      real(c_double), intent(out) :: rho
      real(c_double), intent(out) :: Cp
      real(c_double), intent(out) :: mu
      real(c_double), intent(out) :: lambda
      integer(c_int), intent(inout) :: err
    end subroutine ComputeDFGenValuesPipev2_px
    subroutine ComputeDFSatValuesPipe_px(p, x, dp, dx, rhosl, rhosv, hsl, hsv, Cpsl, Cpsv, musl, &
        musv, lambdasl, lambdasv, sigma, err) bind(C, name="ComputeDFSatValuesPipe_px")
      import :: c_double, c_int
      real(c_double), intent(in) :: p
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: dp
      real(c_double), intent(in) :: dx
      real(c_double), intent(out) :: rhosl
      real(c_double), intent(out) :: rhosv
      real(c_double), intent(out) :: hsl
      real(c_double), intent(out) :: hsv
      real(c_double), intent(out) :: Cpsl
      real(c_double), intent(out) :: Cpsv
      real(c_double), intent(out) :: musl
      real(c_double), intent(out) :: musv
      real(c_double), intent(out) :: lambdasl
      real(c_double), intent(out) :: lambdasv
      real(c_double), intent(out) :: sigma
      integer(c_int), intent(inout) :: err
    end subroutine ComputeDFSatValuesPipe_px
    function F_to_K(x) bind(C, name="F_to_K")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: F_to_K
    end function F_to_K
    function K_to_F(x) bind(C, name="K_to_F")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: K_to_F
    end function K_to_F
    function F_to_C(x) bind(C, name="F_to_C")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: F_to_C
    end function F_to_C
    function C_to_F(x) bind(C, name="C_to_F")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: C_to_F
    end function C_to_F
    function K_to_C(x) bind(C, name="K_to_C")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: K_to_C
    end function K_to_C
    function C_to_K(x) bind(C, name="C_to_K")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: C_to_K
    end function C_to_K
    function FK_to_R(x) bind(C, name="FK_to_R")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: FK_to_R
    end function FK_to_R
    function FkPa_to_Pa(x) bind(C, name="FkPa_to_Pa")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: FkPa_to_Pa
    end function FkPa_to_Pa
    function FPa_to_kPa(x) bind(C, name="FPa_to_kPa")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: FPa_to_kPa
    end function FPa_to_kPa
    function Mol_to_kg(x, M) bind(C, name="Mol_to_kg")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: M
      real(c_double) :: Mol_to_kg
    end function Mol_to_kg
    function Rho_Mol_to_kg(x, M) bind(C, name="Rho_Mol_to_kg")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: M
      real(c_double) :: Rho_Mol_to_kg
    end function Rho_Mol_to_kg
    function FuPas_to_Pas(x) bind(C, name="FuPas_to_Pas")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: FuPas_to_Pas
    end function FuPas_to_Pas
    function kPa_to_psi(x) bind(C, name="kPa_to_psi")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: kPa_to_psi
    end function kPa_to_psi
    function psi_to_kPa(x) bind(C, name="psi_to_kPa")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: psi_to_kPa
    end function psi_to_kPa
    function JPerMol_to_BtuPerlbm(x, M) bind(C, name="JPerMol_to_BtuPerlbm")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: M
      real(c_double) :: JPerMol_to_BtuPerlbm
    end function JPerMol_to_BtuPerlbm
    function Rho_Mol_to_Btu(x, M) bind(C, name="Rho_Mol_to_Btu")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: M
      real(c_double) :: Rho_Mol_to_Btu
    end function Rho_Mol_to_Btu
    function JPerMolK_to_BtuPerlbmK(x, M) bind(C, name="JPerMolK_to_BtuPerlbmK")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double), intent(in) :: M
      real(c_double) :: JPerMolK_to_BtuPerlbmK
    end function JPerMolK_to_BtuPerlbmK
    function FWPermK_to_BtuPerhrftR(x) bind(C, name="FWPermK_to_BtuPerhrftR")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: FWPermK_to_BtuPerhrftR
    end function FWPermK_to_BtuPerhrftR
    function FkgPerms_to_lbmPerfthr(x) bind(C, name="FkgPerms_to_lbmPerfthr")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: FkgPerms_to_lbmPerfthr
    end function FkgPerms_to_lbmPerfthr
    function NPerm_to_lbfPerft(x) bind(C, name="NPerm_to_lbfPerft")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: NPerm_to_lbfPerft
    end function NPerm_to_lbfPerft
    function FNPerm_to_dynPercm(x) bind(C, name="FNPerm_to_dynPercm")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: FNPerm_to_dynPercm
    end function FNPerm_to_dynPercm
    function mPers_to_ftPers(x) bind(C, name="mPers_to_ftPers")
      import :: c_double
      real(c_double), intent(in) :: x
      real(c_double) :: mPers_to_ftPers
    end function mPers_to_ftPers
    function r717_gen_values(pair, n, a, b, records, codes, interpolation) &
        bind(C, name="r717_gen_values")
      import :: c_double, c_int, c_size_t, r717_gen_record
      integer(c_int), value :: pair
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: a(*)
      real(c_double), intent(in) :: b(*)
      type(r717_gen_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_gen_values
    end function r717_gen_values
    function r717_sat_values(pair, n, a, b, records, codes, interpolation) &
        bind(C, name="r717_sat_values")
      import :: c_double, c_int, c_size_t, r717_sat_record
      integer(c_int), value :: pair
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: a(*)
      real(c_double), intent(in) :: b(*)
      type(r717_sat_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_sat_values
    end function r717_sat_values
    function r717_saturation_at_T(n, T, records, codes, interpolation) &
        bind(C, name="r717_saturation_at_T")
      import :: c_double, c_int, c_size_t, r717_saturation_record
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: T(*)
      type(r717_saturation_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_saturation_at_T
    end function r717_saturation_at_T
    function r717_saturation_at_p(n, p, records, codes, interpolation) &
        bind(C, name="r717_saturation_at_p")
      import :: c_double, c_int, c_size_t, r717_saturation_record
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      type(r717_saturation_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_saturation_at_p
    end function r717_saturation_at_p
    function r717_error_message(code) bind(C, name="r717_error_message")
      import :: c_int, c_ptr
      integer(c_int), value :: code
      type(c_ptr) :: r717_error_message
    end function r717_error_message
    function r717_px_records(along, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_px_records")
      import :: c_double, c_int, c_size_t, r717_px_record
      integer(c_int), value :: along
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_px_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_px_records
    end function r717_px_records
    function r717_sat_px_records(along, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_sat_px_records")
      import :: c_double, c_int, c_size_t, r717_sat_record
      integer(c_int), value :: along
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_sat_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_sat_px_records
    end function r717_sat_px_records
    function r717_pipe_records(along, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_pipe_records")
      import :: c_double, c_int, c_size_t, r717_pipe_record
      integer(c_int), value :: along
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_pipe_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_records
    end function r717_pipe_records
    function r717_pipe_sat_records(along, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_pipe_sat_records")
      import :: c_double, c_int, c_size_t, r717_pipe_sat_record
      integer(c_int), value :: along
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_pipe_sat_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_sat_records
    end function r717_pipe_sat_records
    function r717_pipe_ph_records(n, p, x, records, codes, interpolation) &
        bind(C, name="r717_pipe_ph_records")
      import :: c_double, c_int, c_size_t, r717_pipe_ph_record
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_pipe_ph_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_ph_records
    end function r717_pipe_ph_records
    function r717_pipe_px_records(n, p, x, records, codes, interpolation) &
        bind(C, name="r717_pipe_px_records")
      import :: c_double, c_int, c_size_t, r717_pipe_px_record
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_pipe_px_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_px_records
    end function r717_pipe_px_records
    function r717_pipe_changes(n, p, x, dp, dx, records, codes, interpolation) &
        bind(C, name="r717_pipe_changes")
      import :: c_double, c_int, c_size_t, r717_pipe_record
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      real(c_double), intent(in) :: dp(*)
      real(c_double), intent(in) :: dx(*)
      type(r717_pipe_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_changes
    end function r717_pipe_changes
    function r717_pipe_sat_changes(n, p, x, dp, dx, records, codes, interpolation) &
        bind(C, name="r717_pipe_sat_changes")
      import :: c_double, c_int, c_size_t, r717_pipe_sat_record
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      real(c_double), intent(in) :: dp(*)
      real(c_double), intent(in) :: dx(*)
      type(r717_pipe_sat_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_sat_changes
    end function r717_pipe_sat_changes
    function r717_px_volumes(n, p, x, v, interpolation) bind(C, name="r717_px_volumes")
      import :: c_double, c_int, c_size_t
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      real(c_double), intent(out) :: v(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_px_volumes
    end function r717_px_volumes
    function r717_ph_slopes(n, p, h, slopes, interpolation) bind(C, name="r717_ph_slopes")
      import :: c_double, c_int, c_size_t, r717_ph_slope_record
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: h(*)
      type(r717_ph_slope_record), intent(out) :: slopes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_ph_slopes
    end function r717_ph_slopes
    function r717_create(table_set) bind(C, name="r717_create")
      import :: c_int, c_ptr
      integer(c_int), value :: table_set
      type(c_ptr) :: r717_create
    end function r717_create
    subroutine r717_destroy(r) bind(C, name="r717_destroy")
      import :: c_ptr
      type(c_ptr), value :: r
    end subroutine r717_destroy
    function r717_table_set_named(name) bind(C, name="r717_table_set_named")
      import :: c_char, c_int
      character(kind=c_char), intent(in) :: name(*)
      integer(c_int) :: r717_table_set_named
    end function r717_table_set_named
    function r717_table_set_name(table_set) bind(C, name="r717_table_set_name")
      import :: c_int, c_ptr
      integer(c_int), value :: table_set
      type(c_ptr) :: r717_table_set_name
    end function r717_table_set_name
    function r717_table_set_of(r) bind(C, name="r717_table_set_of")
      import :: c_int, c_ptr
      type(c_ptr), value :: r
      integer(c_int) :: r717_table_set_of
    end function r717_table_set_of
    function r717_gen_values_in(table_set, pair, n, a, b, records, codes, interpolation) &
        bind(C, name="r717_gen_values_in")
      import :: c_double, c_int, c_size_t, r717_gen_record
      integer(c_int), value :: table_set
      integer(c_int), value :: pair
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: a(*)
      real(c_double), intent(in) :: b(*)
      type(r717_gen_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_gen_values_in
    end function r717_gen_values_in
    function r717_sat_values_in(table_set, pair, n, a, b, records, codes, interpolation) &
        bind(C, name="r717_sat_values_in")
      import :: c_double, c_int, c_size_t, r717_sat_record
      integer(c_int), value :: table_set
      integer(c_int), value :: pair
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: a(*)
      real(c_double), intent(in) :: b(*)
      type(r717_sat_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_sat_values_in
    end function r717_sat_values_in
    function r717_gen_values_of(r, pair, n, a, b, records, codes, interpolation) &
        bind(C, name="r717_gen_values_of")
      import :: c_double, c_int, c_ptr, c_size_t, r717_gen_record
      type(c_ptr), value :: r
      integer(c_int), value :: pair
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: a(*)
      real(c_double), intent(in) :: b(*)
      type(r717_gen_record), intent(inout) :: records(*)
      integer(c_int), intent(inout) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_gen_values_of
    end function r717_gen_values_of
    function r717_sat_values_of(r, pair, n, a, b, records, codes, interpolation) &
        bind(C, name="r717_sat_values_of")
      import :: c_double, c_int, c_ptr, c_size_t, r717_sat_record
      type(c_ptr), value :: r
      integer(c_int), value :: pair
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: a(*)
      real(c_double), intent(in) :: b(*)
      type(r717_sat_record), intent(inout) :: records(*)
      integer(c_int), intent(inout) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_sat_values_of
    end function r717_sat_values_of
    function r717_last_error() bind(C, name="r717_last_error")
      import :: c_ptr
      type(c_ptr) :: r717_last_error
    end function r717_last_error
    function r717_saturation_at_T_in(table_set, n, T, records, codes, interpolation) &
        bind(C, name="r717_saturation_at_T_in")
      import :: c_double, c_int, c_size_t, r717_saturation_record
      integer(c_int), value :: table_set
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: T(*)
      type(r717_saturation_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_saturation_at_T_in
    end function r717_saturation_at_T_in
    function r717_saturation_at_p_in(table_set, n, p, records, codes, interpolation) &
        bind(C, name="r717_saturation_at_p_in")
      import :: c_double, c_int, c_size_t, r717_saturation_record
      integer(c_int), value :: table_set
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      type(r717_saturation_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_saturation_at_p_in
    end function r717_saturation_at_p_in
    function r717_px_records_in(table_set, along, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_px_records_in")
      import :: c_double, c_int, c_size_t, r717_px_record
      integer(c_int), value :: table_set
      integer(c_int), value :: along
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_px_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_px_records_in
    end function r717_px_records_in
    function r717_sat_px_records_in(table_set, along, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_sat_px_records_in")
      import :: c_double, c_int, c_size_t, r717_sat_record
      integer(c_int), value :: table_set
      integer(c_int), value :: along
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_sat_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_sat_px_records_in
    end function r717_sat_px_records_in
    function r717_pipe_records_in(table_set, along, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_pipe_records_in")
      import :: c_double, c_int, c_size_t, r717_pipe_record
      integer(c_int), value :: table_set
      integer(c_int), value :: along
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_pipe_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_records_in
    end function r717_pipe_records_in
    function r717_pipe_sat_records_in(table_set, along, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_pipe_sat_records_in")
      import :: c_double, c_int, c_size_t, r717_pipe_sat_record
      integer(c_int), value :: table_set
      integer(c_int), value :: along
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_pipe_sat_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_sat_records_in
    end function r717_pipe_sat_records_in
    function r717_pipe_ph_records_in(table_set, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_pipe_ph_records_in")
      import :: c_double, c_int, c_size_t, r717_pipe_ph_record
      integer(c_int), value :: table_set
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_pipe_ph_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_ph_records_in
    end function r717_pipe_ph_records_in
    function r717_pipe_px_records_in(table_set, n, p, x, records, codes, interpolation) &
        bind(C, name="r717_pipe_px_records_in")
      import :: c_double, c_int, c_size_t, r717_pipe_px_record
      integer(c_int), value :: table_set
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      type(r717_pipe_px_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_px_records_in
    end function r717_pipe_px_records_in
    function r717_pipe_changes_in(table_set, n, p, x, dp, dx, records, codes, interpolation) &
        bind(C, name="r717_pipe_changes_in")
      import :: c_double, c_int, c_size_t, r717_pipe_record
      integer(c_int), value :: table_set
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      real(c_double), intent(in) :: dp(*)
      real(c_double), intent(in) :: dx(*)
      type(r717_pipe_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_changes_in
    end function r717_pipe_changes_in
    function r717_pipe_sat_changes_in(table_set, n, p, x, dp, dx, records, codes, interpolation) &
        bind(C, name="r717_pipe_sat_changes_in")
      import :: c_double, c_int, c_size_t, r717_pipe_sat_record
      integer(c_int), value :: table_set
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      real(c_double), intent(in) :: dp(*)
      real(c_double), intent(in) :: dx(*)
      type(r717_pipe_sat_record), intent(out) :: records(*)
      integer(c_int), intent(out) :: codes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_pipe_sat_changes_in
    end function r717_pipe_sat_changes_in
    function r717_px_volumes_in(table_set, n, p, x, v, interpolation) &
        bind(C, name="r717_px_volumes_in")
      import :: c_double, c_int, c_size_t
      integer(c_int), value :: table_set
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: x(*)
      real(c_double), intent(out) :: v(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_px_volumes_in
    end function r717_px_volumes_in
    function r717_ph_slopes_in(table_set, n, p, h, slopes, interpolation) &
        bind(C, name="r717_ph_slopes_in")
      import :: c_double, c_int, c_size_t, r717_ph_slope_record
      integer(c_int), value :: table_set
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: p(*)
      real(c_double), intent(in) :: h(*)
      type(r717_ph_slope_record), intent(out) :: slopes(*)
      integer(c_int), value :: interpolation
      integer(c_int) :: r717_ph_slopes_in
    end function r717_ph_slopes_in
  end interface

  ! ---- Helpers, written by hand in tools/bindgen/r717_helpers.f90 ----

contains

  ! The text of a zero-terminated buffer filled by getName, getVersion...
  function r717_string(buffer) result(text)
    character(kind=c_char), intent(in) :: buffer(:)
    character(len=:), allocatable :: text
    integer :: i, n
    n = size(buffer)
    do i = 1, size(buffer)
      if (buffer(i) == c_null_char) then
        n = i - 1
        exit
      end if
    end do
    allocate(character(len=n) :: text)
    do i = 1, n
      text(i:i) = buffer(i)
    end do
  end function r717_string

  ! The text of a static zero-terminated string the library returns.
  function r717_static_text(message) result(text)
    type(c_ptr), intent(in) :: message
    character(len=:), allocatable :: text
    interface
      function c_strlen(s) bind(C, name="strlen")
        import :: c_ptr, c_size_t
        type(c_ptr), value :: s
        integer(c_size_t) :: c_strlen
      end function c_strlen
    end interface
    character(kind=c_char), pointer :: chars(:)
    call c_f_pointer(message, chars, [c_strlen(message)])
    text = r717_string(chars)
  end function r717_static_text

  ! The meaning of an error code, from r717_error_message.
  function r717_error_text(code) result(text)
    integer(c_int), intent(in) :: code
    character(len=:), allocatable :: text
    text = r717_static_text(r717_error_message(code))
  end function r717_error_text

  ! Why this thread's latest refused r717_ call was refused (an unknown
  ! table set, pair or interpolation...), from r717_last_error.
  function r717_last_error_text() result(text)
    character(len=:), allocatable :: text
    text = r717_static_text(r717_last_error())
  end function r717_last_error_text
end module r717
