Attribute VB_Name = "r717"
' r717.dll for 64-bit and 32-bit Office (VBA7: Office 2010 and later); the
' 32-bit DLL's __stdcall forms for 32-bit Office.
' Generated from include/r717/r717.h by tools/bindgen/bindgen.py: do not edit.
' Every argument by reference as in C; strings are pre-sized buffers
' (String$(n, vbNullChar)); arrays are passed as their first element.
Option Explicit

Public Const R717_PAIR_PX As Long = 0
Public Const R717_PAIR_PH As Long = 1
Public Const R717_PAIR_PT As Long = 2
Public Const R717_PAIR_TTS As Long = 3
Public Const R717_PAIR_TH As Long = 4
Public Const R717_PAIR_TX As Long = 5
Public Const R717_PAIR_TSX As Long = 6
Public Const R717_PAIR_HX As Long = 7
Public Const R717_PAIR_VX As Long = 8
Public Const R717_PAIR_DTSHX As Long = 9
Public Const R717_PAIR_SX As Long = 10
Public Const R717_PAIR_TDTSH As Long = 11
Public Const R717_PAIR_TS As Long = 12
Public Const R717_PAIR_HS As Long = 13
Public Const R717_PAIR_HDTSH As Long = 14
Public Const R717_PAIR_SDTSH As Long = 15
Public Const R717_PAIR_TV As Long = 16
Public Const R717_PAIR_PV As Long = 17
Public Const R717_PAIR_PDTSH As Long = 18
Public Const R717_PAIR_PS As Long = 19
Public Const R717_PAIR_TSH As Long = 20
Public Const R717_PAIR_TSV As Long = 21
Public Const R717_PAIR_TSDTSH As Long = 22
Public Const R717_PAIR_TSS As Long = 23
Public Const R717_PAIR_VDTSH As Long = 24
Public Const R717_PAIR_VS As Long = 25
Public Const R717_PAIR_HV As Long = 26
Public Const R717_PAIR_COUNT As Long = 27
Public Const R717_BILINEAR As Long = 0
Public Const R717_BICUBIC As Long = 1
Public Const R717_VALUES As Long = 0
Public Const R717_ALONG_P As Long = 1
Public Const R717_ALONG_X As Long = 2
Public Const R717_TR1993 As Long = 0
Public Const R717_GAO2023 As Long = 1

Public Type r717_gen_record
    p As Double
    x As Double
    T As Double
    Ts As Double
    v As Double
    h As Double
    s As Double
    Cp As Double
    mu As Double
    lambda As Double
    CpCv As Double
    n_is As Double
    c As Double
    dTglide As Double
End Type

Public Type r717_sat_record
    vsl As Double
    vsv As Double
    hsl As Double
    hsv As Double
    ssl As Double
    ssv As Double
    Cpsl As Double
    Cpsv As Double
    musl As Double
    musv As Double
    lambdasl As Double
    lambdasv As Double
    sigma As Double
    csl As Double
    csv As Double
End Type

Public Type r717_saturation_record
    T As Double
    p As Double
    vsl As Double
    vsv As Double
    hsl As Double
    hsv As Double
    ssl As Double
    ssv As Double
    Cpsl As Double
    Cpsv As Double
    musl As Double
    musv As Double
    lambdasl As Double
    lambdasv As Double
    sigma As Double
    csl As Double
    csv As Double
End Type

Public Type r717_px_record
    T As Double
    Ts As Double
    v As Double
    h As Double
    s As Double
    Cp As Double
    mu As Double
    lambda As Double
    CpCv As Double
    n_is As Double
    c As Double
    dTglide As Double
End Type

Public Type r717_pipe_record
    T As Double
    Ts As Double
    rho As Double
    Cp As Double
    mu As Double
    lambda As Double
End Type

Public Type r717_pipe_sat_record
    rhosl As Double
    rhosv As Double
    hsl As Double
    hsv As Double
    Cpsl As Double
    Cpsv As Double
    musl As Double
    musv As Double
    lambdasl As Double
    lambdasv As Double
    sigma As Double
End Type

Public Type r717_pipe_ph_record
    T As Double
    Ts As Double
    rho As Double
    Cp As Double
    mu As Double
    lambda As Double
    drhodp As Double
    drhodh As Double
End Type

Public Type r717_pipe_px_record
    T As Double
    Ts As Double
    rho As Double
    h As Double
    Cp As Double
    mu As Double
    lambda As Double
    hp As Double
    hx As Double
    vp As Double
    vx As Double
End Type

Public Type r717_ph_slope_record
    drhodp As Double
    drhodh As Double
    dxdp As Double
    dxdh As Double
End Type

#If Win64 Then
Public Declare PtrSafe Sub InitialDll Lib "r717.dll" ()
Public Declare PtrSafe Sub ReleaseDll Lib "r717.dll" ()
Public Declare PtrSafe Sub InitialDll2 Lib "r717.dll" ()
Public Declare PtrSafe Sub ReleaseDll2 Lib "r717.dll" ()
Public Declare PtrSafe Function createRefrigerant Lib "r717.dll" () As LongPtr
Public Declare PtrSafe Sub destroyRefrigerant Lib "r717.dll" (ByVal p As LongPtr)
Public Declare PtrSafe Sub deleteRefrigerant Lib "r717.dll" (ByVal p As LongPtr)
Public Declare PtrSafe Function createUnit Lib "r717.dll" () As LongPtr
Public Declare PtrSafe Sub deleteUnit Lib "r717.dll" (ByVal p As LongPtr)
Public Declare PtrSafe Function T_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Ts_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTsh_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function h_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function rho_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function s_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Cp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function lambda_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function mu_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function nu_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Pr_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function CpCv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function n_is_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function c_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function v_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function hp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function hx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function vp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function vx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhodp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhodh_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function cliq_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTsdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTsdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dsdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dsdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpCvdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpCvdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmudp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmudx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdadp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdadx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhpdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhpdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhxdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhxdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dvpdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dvpdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dvxdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dvxdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function hsl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function hsv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function rhosl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function rhosv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function ssl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function ssv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Cpsl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Cpsv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function musl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function musv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function csl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function csv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function lambdasl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function lambdasv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function sigma_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhsldp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhsldx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhsvdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhsvdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dssldp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dssldx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dssvdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dssvdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpsldp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpsldx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpsvdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpsvdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmusldp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmusldx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmusvdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmusvdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdasldp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdasldx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdasvdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdasvdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcsldp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcsldx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcsvdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcsvdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dsigmadp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dsigmadx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhosldp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhosldx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhosvdp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhosvdx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTglide_p Lib "r717.dll" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function x_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function T_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function Ts_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function dTsh_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function rho_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function s_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function Cp_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function lambda_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function mu_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function nu_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function Pr_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function CpCv_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function n_is_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function c_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function drhodp_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function drhodh_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function dxdp_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function dxdh_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function p_Tx Lib "r717.dll" (ByRef T As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function p_Tsx Lib "r717.dll" (ByRef Ts As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function h_pT Lib "r717.dll" (ByRef p As Double, ByRef T As Double) As Double
Public Declare PtrSafe Function h_ps Lib "r717.dll" (ByRef p As Double, ByRef s As Double) As Double
Public Declare PtrSafe Function dh_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dhsl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dhsv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function ds_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dmu_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dhp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dhx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dvp_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dvx_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function drho_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function drhosl_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function drhosv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dv_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dT_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dTs_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function drho_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dCp_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dCpCv_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dmu_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dc_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dlambda_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dx_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dh_ps Lib "r717.dll" (ByRef p As Double, ByRef s As Double, ByRef dp As Double, ByRef ds As Double) As Double
Public Declare PtrSafe Function dh_pT Lib "r717.dll" (ByRef p As Double, ByRef T As Double, ByRef dp As Double, ByRef dT As Double) As Double
Public Declare PtrSafe Function dp_Tx Lib "r717.dll" (ByRef T As Double, ByRef x As Double, ByRef dT As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function pc Lib "r717.dll" () As Double
Public Declare PtrSafe Function pcPseudo Lib "r717.dll" () As Double
Public Declare PtrSafe Function pchlPseudo Lib "r717.dll" () As Double
Public Declare PtrSafe Function pchvPseudo Lib "r717.dll" () As Double
Public Declare PtrSafe Function Tc Lib "r717.dll" () As Double
Public Declare PtrSafe Function xilMax Lib "r717.dll" () As Double
Public Declare PtrSafe Function MolarMass Lib "r717.dll" () As Double
Public Declare PtrSafe Function qbegin Lib "r717.dll" () As Double
Public Declare PtrSafe Function qend Lib "r717.dll" () As Double
Public Declare PtrSafe Function pbegin Lib "r717.dll" () As Double
Public Declare PtrSafe Function pend Lib "r717.dll" () As Double
Public Declare PtrSafe Function qinc Lib "r717.dll" () As Double
Public Declare PtrSafe Function deltap Lib "r717.dll" () As Double
Public Declare PtrSafe Function Tlow Lib "r717.dll" () As Double
Public Declare PtrSafe Function Thigh Lib "r717.dll" () As Double
Public Declare PtrSafe Function Tbeg Lib "r717.dll" () As Double
Public Declare PtrSafe Function Tend Lib "r717.dll" () As Double
Public Declare PtrSafe Function Tinc Lib "r717.dll" () As Double
Public Declare PtrSafe Function dpc Lib "r717.dll" () As Double
Public Declare PtrSafe Function FPercentPseudo Lib "r717.dll" () As Double
Public Declare PtrSafe Function getRefComNum Lib "r717.dll" () As Long
Public Declare PtrSafe Sub getName Lib "r717.dll" (ByVal name_ As String)
Public Declare PtrSafe Sub getVersionInfo Lib "r717.dll" (ByVal text As String)
Public Declare PtrSafe Sub getUnitInfo Lib "r717.dll" (ByVal text As String)
Public Declare PtrSafe Sub getFldFileInfo Lib "r717.dll" (ByVal text As String)
Public Declare PtrSafe Sub getVersion Lib "r717.dll" (ByVal database As String, ByVal fluid_file As String, ByVal reserved_1 As String, ByVal reserved_2 As String, ByVal compiler As String, ByVal configuration As String, ByVal units As String)
Public Declare PtrSafe Sub getRefComposition Lib "r717.dll" (ByVal names As String)
Public Declare PtrSafe Sub computeGenValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenDxValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenDpValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues2_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef dTsh As Double, ByRef s As Double)
Public Declare PtrSafe Sub computeGenThermalValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenTransportValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatDxValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatDpValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatThermalValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatTransportValues_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeConcentration_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef cliq As Double, ByRef cvap As Double)
Public Declare PtrSafe Sub computeGenValues_pT Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_ph Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_pv Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_pdTsh Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_ps Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tx Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tsx Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hx Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_vx Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_dTshx Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_sx Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TTs Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Th Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TdTsh Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Ts Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tsh Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tsv Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tv Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TsdTsh Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tss Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hv Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hdTsh Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hs Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_vdTsh Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_vs Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_sdTsh Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_pdTsh2 Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_dTshx2 Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TdTsh2 Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TsdTsh2 Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hdTsh2 Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_vdTsh2 Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_sdTsh2 Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_pT Lib "r717.dll" (ByRef p As Double, ByRef T As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_ph Lib "r717.dll" (ByRef p As Double, ByRef h As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_pv Lib "r717.dll" (ByRef p As Double, ByRef v As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_pdTsh Lib "r717.dll" (ByRef p As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_ps Lib "r717.dll" (ByRef p As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tx Lib "r717.dll" (ByRef T As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tsx Lib "r717.dll" (ByRef Ts As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_hx Lib "r717.dll" (ByRef h As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_vx Lib "r717.dll" (ByRef v As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_dTshx Lib "r717.dll" (ByRef dTsh As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_sx Lib "r717.dll" (ByRef s As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_TTs Lib "r717.dll" (ByRef T As Double, ByRef Ts As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Th Lib "r717.dll" (ByRef T As Double, ByRef h As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_TdTsh Lib "r717.dll" (ByRef T As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Ts Lib "r717.dll" (ByRef T As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tsh Lib "r717.dll" (ByRef Ts As Double, ByRef h As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tsv Lib "r717.dll" (ByRef Ts As Double, ByRef v As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tv Lib "r717.dll" (ByRef T As Double, ByRef v As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_TsdTsh Lib "r717.dll" (ByRef Ts As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tss Lib "r717.dll" (ByRef Ts As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_hv Lib "r717.dll" (ByRef h As Double, ByRef v As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_hdTsh Lib "r717.dll" (ByRef h As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_hs Lib "r717.dll" (ByRef h As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_vdTsh Lib "r717.dll" (ByRef v As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_vs Lib "r717.dll" (ByRef v As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_sdTsh Lib "r717.dll" (ByRef s As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValuesPipev2_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef rho As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeDpGenValuesPipev2_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef rho As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeDxGenValuesPipev2_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef rho As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValuesPipe_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeDpSatValuesPipe_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeDxSatValuesPipe_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub ComputeDFGenValuesPipev2_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef T As Double, ByRef Ts As Double, ByRef rho As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub ComputeDFSatValuesPipe_px Lib "r717.dll" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef err_ As Long)
Public Declare PtrSafe Function F_to_K Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function K_to_F Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function F_to_C Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function C_to_F Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function K_to_C Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function C_to_K Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function FK_to_R Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function FkPa_to_Pa Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function FPa_to_kPa Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function Mol_to_kg Lib "r717.dll" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function Rho_Mol_to_kg Lib "r717.dll" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function FuPas_to_Pas Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function kPa_to_psi Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function psi_to_kPa Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function JPerMol_to_BtuPerlbm Lib "r717.dll" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function Rho_Mol_to_Btu Lib "r717.dll" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function JPerMolK_to_BtuPerlbmK Lib "r717.dll" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function FWPermK_to_BtuPerhrftR Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function FkgPerms_to_lbmPerfthr Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function NPerm_to_lbfPerft Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function FNPerm_to_dynPercm Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function mPers_to_ftPers Lib "r717.dll" (ByRef x As Double) As Double
Public Declare PtrSafe Function r717_gen_values Lib "r717.dll" (ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_gen_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_values Lib "r717.dll" (ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_saturation_at_T Lib "r717.dll" (ByVal n As LongPtr, ByRef T As Double, ByRef records As r717_saturation_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_saturation_at_p Lib "r717.dll" (ByVal n As LongPtr, ByRef p As Double, ByRef records As r717_saturation_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_error_message Lib "r717.dll" (ByVal code As Long) As LongPtr
Public Declare PtrSafe Function r717_px_records Lib "r717.dll" (ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_px_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_px_records Lib "r717.dll" (ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_records Lib "r717.dll" (ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_sat_records Lib "r717.dll" (ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_ph_records Lib "r717.dll" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_ph_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_px_records Lib "r717.dll" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_px_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_changes Lib "r717.dll" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef records As r717_pipe_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_sat_changes Lib "r717.dll" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef records As r717_pipe_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_px_volumes Lib "r717.dll" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef v As Double, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_ph_slopes Lib "r717.dll" (ByVal n As LongPtr, ByRef p As Double, ByRef h As Double, ByRef slopes As r717_ph_slope_record, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_create Lib "r717.dll" (ByVal table_set As Long) As LongPtr
Public Declare PtrSafe Sub r717_destroy Lib "r717.dll" (ByVal r As LongPtr)
Public Declare PtrSafe Function r717_table_set_named Lib "r717.dll" (ByVal name_ As String) As Long
Public Declare PtrSafe Function r717_table_set_name Lib "r717.dll" (ByVal table_set As Long) As LongPtr
Public Declare PtrSafe Function r717_table_set_of Lib "r717.dll" (ByVal r As LongPtr) As Long
Public Declare PtrSafe Function r717_gen_values_in Lib "r717.dll" (ByVal table_set As Long, ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_gen_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_values_in Lib "r717.dll" (ByVal table_set As Long, ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_gen_values_of Lib "r717.dll" (ByVal r As LongPtr, ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_gen_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_values_of Lib "r717.dll" (ByVal r As LongPtr, ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_last_error Lib "r717.dll" () As LongPtr
Public Declare PtrSafe Function r717_saturation_at_T_in Lib "r717.dll" (ByVal table_set As Long, ByVal n As LongPtr, ByRef T As Double, ByRef records As r717_saturation_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_saturation_at_p_in Lib "r717.dll" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef records As r717_saturation_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_px_records_in Lib "r717.dll" (ByVal table_set As Long, ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_px_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_px_records_in Lib "r717.dll" (ByVal table_set As Long, ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_records_in Lib "r717.dll" (ByVal table_set As Long, ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_sat_records_in Lib "r717.dll" (ByVal table_set As Long, ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_ph_records_in Lib "r717.dll" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_ph_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_px_records_in Lib "r717.dll" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_px_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_changes_in Lib "r717.dll" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef records As r717_pipe_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_sat_changes_in Lib "r717.dll" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef records As r717_pipe_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_px_volumes_in Lib "r717.dll" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef v As Double, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_ph_slopes_in Lib "r717.dll" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef h As Double, ByRef slopes As r717_ph_slope_record, ByVal interpolation As Long) As Long
#ElseIf VBA7 Then
' 32-bit Office calls __stdcall: the 32-bit r717.dll's forms of the same functions.
Public Declare PtrSafe Sub InitialDll Lib "r717.dll" Alias "InitialDll_stdcall" ()
Public Declare PtrSafe Sub ReleaseDll Lib "r717.dll" Alias "ReleaseDll_stdcall" ()
Public Declare PtrSafe Sub InitialDll2 Lib "r717.dll" Alias "InitialDll2_stdcall" ()
Public Declare PtrSafe Sub ReleaseDll2 Lib "r717.dll" Alias "ReleaseDll2_stdcall" ()
Public Declare PtrSafe Function createRefrigerant Lib "r717.dll" Alias "createRefrigerant_stdcall" () As LongPtr
Public Declare PtrSafe Sub destroyRefrigerant Lib "r717.dll" Alias "destroyRefrigerant_stdcall" (ByVal p As LongPtr)
Public Declare PtrSafe Sub deleteRefrigerant Lib "r717.dll" Alias "deleteRefrigerant_stdcall" (ByVal p As LongPtr)
Public Declare PtrSafe Function createUnit Lib "r717.dll" Alias "createUnit_stdcall" () As LongPtr
Public Declare PtrSafe Sub deleteUnit Lib "r717.dll" Alias "deleteUnit_stdcall" (ByVal p As LongPtr)
Public Declare PtrSafe Function T_px Lib "r717.dll" Alias "T_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Ts_px Lib "r717.dll" Alias "Ts_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTsh_px Lib "r717.dll" Alias "dTsh_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function h_px Lib "r717.dll" Alias "h_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function rho_px Lib "r717.dll" Alias "rho_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function s_px Lib "r717.dll" Alias "s_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Cp_px Lib "r717.dll" Alias "Cp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function lambda_px Lib "r717.dll" Alias "lambda_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function mu_px Lib "r717.dll" Alias "mu_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function nu_px Lib "r717.dll" Alias "nu_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Pr_px Lib "r717.dll" Alias "Pr_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function CpCv_px Lib "r717.dll" Alias "CpCv_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function n_is_px Lib "r717.dll" Alias "n_is_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function c_px Lib "r717.dll" Alias "c_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function v_px Lib "r717.dll" Alias "v_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function hp_px Lib "r717.dll" Alias "hp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function hx_px Lib "r717.dll" Alias "hx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function vp_px Lib "r717.dll" Alias "vp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function vx_px Lib "r717.dll" Alias "vx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhodp_px Lib "r717.dll" Alias "drhodp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhodh_px Lib "r717.dll" Alias "drhodh_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function cliq_px Lib "r717.dll" Alias "cliq_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTdp_px Lib "r717.dll" Alias "dTdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTdx_px Lib "r717.dll" Alias "dTdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTsdx_px Lib "r717.dll" Alias "dTsdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTsdp_px Lib "r717.dll" Alias "dTsdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhdx_px Lib "r717.dll" Alias "dhdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhdp_px Lib "r717.dll" Alias "dhdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dsdp_px Lib "r717.dll" Alias "dsdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dsdx_px Lib "r717.dll" Alias "dsdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpdp_px Lib "r717.dll" Alias "dCpdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpdx_px Lib "r717.dll" Alias "dCpdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpCvdx_px Lib "r717.dll" Alias "dCpCvdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpCvdp_px Lib "r717.dll" Alias "dCpCvdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmudp_px Lib "r717.dll" Alias "dmudp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmudx_px Lib "r717.dll" Alias "dmudx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdadp_px Lib "r717.dll" Alias "dlambdadp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdadx_px Lib "r717.dll" Alias "dlambdadx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcdp_px Lib "r717.dll" Alias "dcdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcdx_px Lib "r717.dll" Alias "dcdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhpdp_px Lib "r717.dll" Alias "dhpdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhpdx_px Lib "r717.dll" Alias "dhpdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhxdp_px Lib "r717.dll" Alias "dhxdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhxdx_px Lib "r717.dll" Alias "dhxdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dvpdp_px Lib "r717.dll" Alias "dvpdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dvpdx_px Lib "r717.dll" Alias "dvpdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dvxdp_px Lib "r717.dll" Alias "dvxdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dvxdx_px Lib "r717.dll" Alias "dvxdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function hsl_px Lib "r717.dll" Alias "hsl_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function hsv_px Lib "r717.dll" Alias "hsv_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function rhosl_px Lib "r717.dll" Alias "rhosl_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function rhosv_px Lib "r717.dll" Alias "rhosv_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function ssl_px Lib "r717.dll" Alias "ssl_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function ssv_px Lib "r717.dll" Alias "ssv_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Cpsl_px Lib "r717.dll" Alias "Cpsl_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function Cpsv_px Lib "r717.dll" Alias "Cpsv_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function musl_px Lib "r717.dll" Alias "musl_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function musv_px Lib "r717.dll" Alias "musv_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function csl_px Lib "r717.dll" Alias "csl_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function csv_px Lib "r717.dll" Alias "csv_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function lambdasl_px Lib "r717.dll" Alias "lambdasl_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function lambdasv_px Lib "r717.dll" Alias "lambdasv_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function sigma_px Lib "r717.dll" Alias "sigma_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhsldp_px Lib "r717.dll" Alias "dhsldp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhsldx_px Lib "r717.dll" Alias "dhsldx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhsvdp_px Lib "r717.dll" Alias "dhsvdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dhsvdx_px Lib "r717.dll" Alias "dhsvdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dssldp_px Lib "r717.dll" Alias "dssldp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dssldx_px Lib "r717.dll" Alias "dssldx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dssvdp_px Lib "r717.dll" Alias "dssvdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dssvdx_px Lib "r717.dll" Alias "dssvdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpsldp_px Lib "r717.dll" Alias "dCpsldp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpsldx_px Lib "r717.dll" Alias "dCpsldx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpsvdp_px Lib "r717.dll" Alias "dCpsvdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dCpsvdx_px Lib "r717.dll" Alias "dCpsvdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmusldp_px Lib "r717.dll" Alias "dmusldp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmusldx_px Lib "r717.dll" Alias "dmusldx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmusvdp_px Lib "r717.dll" Alias "dmusvdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dmusvdx_px Lib "r717.dll" Alias "dmusvdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdasldp_px Lib "r717.dll" Alias "dlambdasldp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdasldx_px Lib "r717.dll" Alias "dlambdasldx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdasvdp_px Lib "r717.dll" Alias "dlambdasvdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dlambdasvdx_px Lib "r717.dll" Alias "dlambdasvdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcsldp_px Lib "r717.dll" Alias "dcsldp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcsldx_px Lib "r717.dll" Alias "dcsldx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcsvdp_px Lib "r717.dll" Alias "dcsvdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dcsvdx_px Lib "r717.dll" Alias "dcsvdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dsigmadp_px Lib "r717.dll" Alias "dsigmadp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dsigmadx_px Lib "r717.dll" Alias "dsigmadx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhosldp_px Lib "r717.dll" Alias "drhosldp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhosldx_px Lib "r717.dll" Alias "drhosldx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhosvdp_px Lib "r717.dll" Alias "drhosvdp_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function drhosvdx_px Lib "r717.dll" Alias "drhosvdx_px_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function dTglide_p Lib "r717.dll" Alias "dTglide_p_stdcall" (ByRef p As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function x_ph Lib "r717.dll" Alias "x_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function T_ph Lib "r717.dll" Alias "T_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function Ts_ph Lib "r717.dll" Alias "Ts_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function dTsh_ph Lib "r717.dll" Alias "dTsh_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function rho_ph Lib "r717.dll" Alias "rho_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function s_ph Lib "r717.dll" Alias "s_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function Cp_ph Lib "r717.dll" Alias "Cp_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function lambda_ph Lib "r717.dll" Alias "lambda_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function mu_ph Lib "r717.dll" Alias "mu_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function nu_ph Lib "r717.dll" Alias "nu_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function Pr_ph Lib "r717.dll" Alias "Pr_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function CpCv_ph Lib "r717.dll" Alias "CpCv_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function n_is_ph Lib "r717.dll" Alias "n_is_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function c_ph Lib "r717.dll" Alias "c_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function drhodp_ph Lib "r717.dll" Alias "drhodp_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function drhodh_ph Lib "r717.dll" Alias "drhodh_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function dxdp_ph Lib "r717.dll" Alias "dxdp_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function dxdh_ph Lib "r717.dll" Alias "dxdh_ph_stdcall" (ByRef p As Double, ByRef h As Double) As Double
Public Declare PtrSafe Function p_Tx Lib "r717.dll" Alias "p_Tx_stdcall" (ByRef T As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function p_Tsx Lib "r717.dll" Alias "p_Tsx_stdcall" (ByRef Ts As Double, ByRef x As Double) As Double
Public Declare PtrSafe Function h_pT Lib "r717.dll" Alias "h_pT_stdcall" (ByRef p As Double, ByRef T As Double) As Double
Public Declare PtrSafe Function h_ps Lib "r717.dll" Alias "h_ps_stdcall" (ByRef p As Double, ByRef s As Double) As Double
Public Declare PtrSafe Function dh_px Lib "r717.dll" Alias "dh_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dhsl_px Lib "r717.dll" Alias "dhsl_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dhsv_px Lib "r717.dll" Alias "dhsv_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function ds_px Lib "r717.dll" Alias "ds_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dmu_px Lib "r717.dll" Alias "dmu_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dhp_px Lib "r717.dll" Alias "dhp_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dhx_px Lib "r717.dll" Alias "dhx_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dvp_px Lib "r717.dll" Alias "dvp_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dvx_px Lib "r717.dll" Alias "dvx_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function drho_px Lib "r717.dll" Alias "drho_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function drhosl_px Lib "r717.dll" Alias "drhosl_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function drhosv_px Lib "r717.dll" Alias "drhosv_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dv_px Lib "r717.dll" Alias "dv_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dT_px Lib "r717.dll" Alias "dT_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function dTs_px Lib "r717.dll" Alias "dTs_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function drho_ph Lib "r717.dll" Alias "drho_ph_stdcall" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dCp_ph Lib "r717.dll" Alias "dCp_ph_stdcall" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dCpCv_ph Lib "r717.dll" Alias "dCpCv_ph_stdcall" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dmu_ph Lib "r717.dll" Alias "dmu_ph_stdcall" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dc_ph Lib "r717.dll" Alias "dc_ph_stdcall" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dlambda_ph Lib "r717.dll" Alias "dlambda_ph_stdcall" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dx_ph Lib "r717.dll" Alias "dx_ph_stdcall" (ByRef p As Double, ByRef h As Double, ByRef dp As Double, ByRef dh As Double) As Double
Public Declare PtrSafe Function dh_ps Lib "r717.dll" Alias "dh_ps_stdcall" (ByRef p As Double, ByRef s As Double, ByRef dp As Double, ByRef ds As Double) As Double
Public Declare PtrSafe Function dh_pT Lib "r717.dll" Alias "dh_pT_stdcall" (ByRef p As Double, ByRef T As Double, ByRef dp As Double, ByRef dT As Double) As Double
Public Declare PtrSafe Function dp_Tx Lib "r717.dll" Alias "dp_Tx_stdcall" (ByRef T As Double, ByRef x As Double, ByRef dT As Double, ByRef dx As Double) As Double
Public Declare PtrSafe Function pc Lib "r717.dll" Alias "pc_stdcall" () As Double
Public Declare PtrSafe Function pcPseudo Lib "r717.dll" Alias "pcPseudo_stdcall" () As Double
Public Declare PtrSafe Function pchlPseudo Lib "r717.dll" Alias "pchlPseudo_stdcall" () As Double
Public Declare PtrSafe Function pchvPseudo Lib "r717.dll" Alias "pchvPseudo_stdcall" () As Double
Public Declare PtrSafe Function Tc Lib "r717.dll" Alias "Tc_stdcall" () As Double
Public Declare PtrSafe Function xilMax Lib "r717.dll" Alias "xilMax_stdcall" () As Double
Public Declare PtrSafe Function MolarMass Lib "r717.dll" Alias "MolarMass_stdcall" () As Double
Public Declare PtrSafe Function qbegin Lib "r717.dll" Alias "qbegin_stdcall" () As Double
Public Declare PtrSafe Function qend Lib "r717.dll" Alias "qend_stdcall" () As Double
Public Declare PtrSafe Function pbegin Lib "r717.dll" Alias "pbegin_stdcall" () As Double
Public Declare PtrSafe Function pend Lib "r717.dll" Alias "pend_stdcall" () As Double
Public Declare PtrSafe Function qinc Lib "r717.dll" Alias "qinc_stdcall" () As Double
Public Declare PtrSafe Function deltap Lib "r717.dll" Alias "deltap_stdcall" () As Double
Public Declare PtrSafe Function Tlow Lib "r717.dll" Alias "Tlow_stdcall" () As Double
Public Declare PtrSafe Function Thigh Lib "r717.dll" Alias "Thigh_stdcall" () As Double
Public Declare PtrSafe Function Tbeg Lib "r717.dll" Alias "Tbeg_stdcall" () As Double
Public Declare PtrSafe Function Tend Lib "r717.dll" Alias "Tend_stdcall" () As Double
Public Declare PtrSafe Function Tinc Lib "r717.dll" Alias "Tinc_stdcall" () As Double
Public Declare PtrSafe Function dpc Lib "r717.dll" Alias "dpc_stdcall" () As Double
Public Declare PtrSafe Function FPercentPseudo Lib "r717.dll" Alias "FPercentPseudo_stdcall" () As Double
Public Declare PtrSafe Function getRefComNum Lib "r717.dll" Alias "getRefComNum_stdcall" () As Long
Public Declare PtrSafe Sub getName Lib "r717.dll" Alias "getName_stdcall" (ByVal name_ As String)
Public Declare PtrSafe Sub getVersionInfo Lib "r717.dll" Alias "getVersionInfo_stdcall" (ByVal text As String)
Public Declare PtrSafe Sub getUnitInfo Lib "r717.dll" Alias "getUnitInfo_stdcall" (ByVal text As String)
Public Declare PtrSafe Sub getFldFileInfo Lib "r717.dll" Alias "getFldFileInfo_stdcall" (ByVal text As String)
Public Declare PtrSafe Sub getVersion Lib "r717.dll" Alias "getVersion_stdcall" (ByVal database As String, ByVal fluid_file As String, ByVal reserved_1 As String, ByVal reserved_2 As String, ByVal compiler As String, ByVal configuration As String, ByVal units As String)
Public Declare PtrSafe Sub getRefComposition Lib "r717.dll" Alias "getRefComposition_stdcall" (ByVal names As String)
Public Declare PtrSafe Sub computeGenValues_px Lib "r717.dll" Alias "computeGenValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenDxValues_px Lib "r717.dll" Alias "computeGenDxValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenDpValues_px Lib "r717.dll" Alias "computeGenDpValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues2_px Lib "r717.dll" Alias "computeGenValues2_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef dTsh As Double, ByRef s As Double)
Public Declare PtrSafe Sub computeGenThermalValues_px Lib "r717.dll" Alias "computeGenThermalValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenTransportValues_px Lib "r717.dll" Alias "computeGenTransportValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_px Lib "r717.dll" Alias "computeSatValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatDxValues_px Lib "r717.dll" Alias "computeSatDxValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatDpValues_px Lib "r717.dll" Alias "computeSatDpValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatThermalValues_px Lib "r717.dll" Alias "computeSatThermalValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatTransportValues_px Lib "r717.dll" Alias "computeSatTransportValues_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeConcentration_px Lib "r717.dll" Alias "computeConcentration_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef cliq As Double, ByRef cvap As Double)
Public Declare PtrSafe Sub computeGenValues_pT Lib "r717.dll" Alias "computeGenValues_pT_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_ph Lib "r717.dll" Alias "computeGenValues_ph_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_pv Lib "r717.dll" Alias "computeGenValues_pv_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_pdTsh Lib "r717.dll" Alias "computeGenValues_pdTsh_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_ps Lib "r717.dll" Alias "computeGenValues_ps_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tx Lib "r717.dll" Alias "computeGenValues_Tx_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tsx Lib "r717.dll" Alias "computeGenValues_Tsx_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hx Lib "r717.dll" Alias "computeGenValues_hx_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_vx Lib "r717.dll" Alias "computeGenValues_vx_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_dTshx Lib "r717.dll" Alias "computeGenValues_dTshx_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_sx Lib "r717.dll" Alias "computeGenValues_sx_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TTs Lib "r717.dll" Alias "computeGenValues_TTs_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Th Lib "r717.dll" Alias "computeGenValues_Th_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TdTsh Lib "r717.dll" Alias "computeGenValues_TdTsh_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Ts Lib "r717.dll" Alias "computeGenValues_Ts_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tsh Lib "r717.dll" Alias "computeGenValues_Tsh_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tsv Lib "r717.dll" Alias "computeGenValues_Tsv_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tv Lib "r717.dll" Alias "computeGenValues_Tv_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TsdTsh Lib "r717.dll" Alias "computeGenValues_TsdTsh_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_Tss Lib "r717.dll" Alias "computeGenValues_Tss_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hv Lib "r717.dll" Alias "computeGenValues_hv_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hdTsh Lib "r717.dll" Alias "computeGenValues_hdTsh_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hs Lib "r717.dll" Alias "computeGenValues_hs_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_vdTsh Lib "r717.dll" Alias "computeGenValues_vdTsh_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_vs Lib "r717.dll" Alias "computeGenValues_vs_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_sdTsh Lib "r717.dll" Alias "computeGenValues_sdTsh_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_pdTsh2 Lib "r717.dll" Alias "computeGenValues_pdTsh2_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_dTshx2 Lib "r717.dll" Alias "computeGenValues_dTshx2_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TdTsh2 Lib "r717.dll" Alias "computeGenValues_TdTsh2_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_TsdTsh2 Lib "r717.dll" Alias "computeGenValues_TsdTsh2_stdcall" (ByRef p As Double, ByRef x As Double, ByRef Ts As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_hdTsh2 Lib "r717.dll" Alias "computeGenValues_hdTsh2_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_vdTsh2 Lib "r717.dll" Alias "computeGenValues_vdTsh2_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef v As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValues_sdTsh2 Lib "r717.dll" Alias "computeGenValues_sdTsh2_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef h As Double, ByRef rho As Double, ByRef s As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef CpCv As Double, ByRef n_is As Double, ByRef c As Double, ByRef dTglide As Double, ByRef dTsh As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_pT Lib "r717.dll" Alias "computeSatValues_pT_stdcall" (ByRef p As Double, ByRef T As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_ph Lib "r717.dll" Alias "computeSatValues_ph_stdcall" (ByRef p As Double, ByRef h As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_pv Lib "r717.dll" Alias "computeSatValues_pv_stdcall" (ByRef p As Double, ByRef v As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_pdTsh Lib "r717.dll" Alias "computeSatValues_pdTsh_stdcall" (ByRef p As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_ps Lib "r717.dll" Alias "computeSatValues_ps_stdcall" (ByRef p As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tx Lib "r717.dll" Alias "computeSatValues_Tx_stdcall" (ByRef T As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tsx Lib "r717.dll" Alias "computeSatValues_Tsx_stdcall" (ByRef Ts As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_hx Lib "r717.dll" Alias "computeSatValues_hx_stdcall" (ByRef h As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_vx Lib "r717.dll" Alias "computeSatValues_vx_stdcall" (ByRef v As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_dTshx Lib "r717.dll" Alias "computeSatValues_dTshx_stdcall" (ByRef dTsh As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_sx Lib "r717.dll" Alias "computeSatValues_sx_stdcall" (ByRef s As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_TTs Lib "r717.dll" Alias "computeSatValues_TTs_stdcall" (ByRef T As Double, ByRef Ts As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Th Lib "r717.dll" Alias "computeSatValues_Th_stdcall" (ByRef T As Double, ByRef h As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_TdTsh Lib "r717.dll" Alias "computeSatValues_TdTsh_stdcall" (ByRef T As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Ts Lib "r717.dll" Alias "computeSatValues_Ts_stdcall" (ByRef T As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tsh Lib "r717.dll" Alias "computeSatValues_Tsh_stdcall" (ByRef Ts As Double, ByRef h As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tsv Lib "r717.dll" Alias "computeSatValues_Tsv_stdcall" (ByRef Ts As Double, ByRef v As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tv Lib "r717.dll" Alias "computeSatValues_Tv_stdcall" (ByRef T As Double, ByRef v As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_TsdTsh Lib "r717.dll" Alias "computeSatValues_TsdTsh_stdcall" (ByRef Ts As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_Tss Lib "r717.dll" Alias "computeSatValues_Tss_stdcall" (ByRef Ts As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_hv Lib "r717.dll" Alias "computeSatValues_hv_stdcall" (ByRef h As Double, ByRef v As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_hdTsh Lib "r717.dll" Alias "computeSatValues_hdTsh_stdcall" (ByRef h As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_hs Lib "r717.dll" Alias "computeSatValues_hs_stdcall" (ByRef h As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_vdTsh Lib "r717.dll" Alias "computeSatValues_vdTsh_stdcall" (ByRef v As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_vs Lib "r717.dll" Alias "computeSatValues_vs_stdcall" (ByRef v As Double, ByRef s As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValues_sdTsh Lib "r717.dll" Alias "computeSatValues_sdTsh_stdcall" (ByRef s As Double, ByRef dTsh As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef ssl As Double, ByRef ssv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef csl As Double, ByRef csv As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeGenValuesPipev2_px Lib "r717.dll" Alias "computeGenValuesPipev2_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef rho As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeDpGenValuesPipev2_px Lib "r717.dll" Alias "computeDpGenValuesPipev2_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef rho As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeDxGenValuesPipev2_px Lib "r717.dll" Alias "computeDxGenValuesPipev2_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef T As Double, ByRef Ts As Double, ByRef rho As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeSatValuesPipe_px Lib "r717.dll" Alias "computeSatValuesPipe_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeDpSatValuesPipe_px Lib "r717.dll" Alias "computeDpSatValuesPipe_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub computeDxSatValuesPipe_px Lib "r717.dll" Alias "computeDxSatValuesPipe_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub ComputeDFGenValuesPipev2_px Lib "r717.dll" Alias "ComputeDFGenValuesPipev2_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef T As Double, ByRef Ts As Double, ByRef rho As Double, ByRef Cp As Double, ByRef mu As Double, ByRef lambda As Double, ByRef err_ As Long)
Public Declare PtrSafe Sub ComputeDFSatValuesPipe_px Lib "r717.dll" Alias "ComputeDFSatValuesPipe_px_stdcall" (ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef rhosl As Double, ByRef rhosv As Double, ByRef hsl As Double, ByRef hsv As Double, ByRef Cpsl As Double, ByRef Cpsv As Double, ByRef musl As Double, ByRef musv As Double, ByRef lambdasl As Double, ByRef lambdasv As Double, ByRef sigma As Double, ByRef err_ As Long)
Public Declare PtrSafe Function F_to_K Lib "r717.dll" Alias "F_to_K_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function K_to_F Lib "r717.dll" Alias "K_to_F_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function F_to_C Lib "r717.dll" Alias "F_to_C_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function C_to_F Lib "r717.dll" Alias "C_to_F_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function K_to_C Lib "r717.dll" Alias "K_to_C_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function C_to_K Lib "r717.dll" Alias "C_to_K_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function FK_to_R Lib "r717.dll" Alias "FK_to_R_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function FkPa_to_Pa Lib "r717.dll" Alias "FkPa_to_Pa_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function FPa_to_kPa Lib "r717.dll" Alias "FPa_to_kPa_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function Mol_to_kg Lib "r717.dll" Alias "Mol_to_kg_stdcall" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function Rho_Mol_to_kg Lib "r717.dll" Alias "Rho_Mol_to_kg_stdcall" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function FuPas_to_Pas Lib "r717.dll" Alias "FuPas_to_Pas_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function kPa_to_psi Lib "r717.dll" Alias "kPa_to_psi_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function psi_to_kPa Lib "r717.dll" Alias "psi_to_kPa_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function JPerMol_to_BtuPerlbm Lib "r717.dll" Alias "JPerMol_to_BtuPerlbm_stdcall" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function Rho_Mol_to_Btu Lib "r717.dll" Alias "Rho_Mol_to_Btu_stdcall" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function JPerMolK_to_BtuPerlbmK Lib "r717.dll" Alias "JPerMolK_to_BtuPerlbmK_stdcall" (ByRef x As Double, ByRef M As Double) As Double
Public Declare PtrSafe Function FWPermK_to_BtuPerhrftR Lib "r717.dll" Alias "FWPermK_to_BtuPerhrftR_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function FkgPerms_to_lbmPerfthr Lib "r717.dll" Alias "FkgPerms_to_lbmPerfthr_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function NPerm_to_lbfPerft Lib "r717.dll" Alias "NPerm_to_lbfPerft_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function FNPerm_to_dynPercm Lib "r717.dll" Alias "FNPerm_to_dynPercm_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function mPers_to_ftPers Lib "r717.dll" Alias "mPers_to_ftPers_stdcall" (ByRef x As Double) As Double
Public Declare PtrSafe Function r717_gen_values Lib "r717.dll" Alias "r717_gen_values_stdcall" (ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_gen_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_values Lib "r717.dll" Alias "r717_sat_values_stdcall" (ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_saturation_at_T Lib "r717.dll" Alias "r717_saturation_at_T_stdcall" (ByVal n As LongPtr, ByRef T As Double, ByRef records As r717_saturation_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_saturation_at_p Lib "r717.dll" Alias "r717_saturation_at_p_stdcall" (ByVal n As LongPtr, ByRef p As Double, ByRef records As r717_saturation_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_error_message Lib "r717.dll" Alias "r717_error_message_stdcall" (ByVal code As Long) As LongPtr
Public Declare PtrSafe Function r717_px_records Lib "r717.dll" Alias "r717_px_records_stdcall" (ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_px_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_px_records Lib "r717.dll" Alias "r717_sat_px_records_stdcall" (ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_records Lib "r717.dll" Alias "r717_pipe_records_stdcall" (ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_sat_records Lib "r717.dll" Alias "r717_pipe_sat_records_stdcall" (ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_ph_records Lib "r717.dll" Alias "r717_pipe_ph_records_stdcall" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_ph_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_px_records Lib "r717.dll" Alias "r717_pipe_px_records_stdcall" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_px_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_changes Lib "r717.dll" Alias "r717_pipe_changes_stdcall" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef records As r717_pipe_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_sat_changes Lib "r717.dll" Alias "r717_pipe_sat_changes_stdcall" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef records As r717_pipe_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_px_volumes Lib "r717.dll" Alias "r717_px_volumes_stdcall" (ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef v As Double, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_ph_slopes Lib "r717.dll" Alias "r717_ph_slopes_stdcall" (ByVal n As LongPtr, ByRef p As Double, ByRef h As Double, ByRef slopes As r717_ph_slope_record, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_create Lib "r717.dll" Alias "r717_create_stdcall" (ByVal table_set As Long) As LongPtr
Public Declare PtrSafe Sub r717_destroy Lib "r717.dll" Alias "r717_destroy_stdcall" (ByVal r As LongPtr)
Public Declare PtrSafe Function r717_table_set_named Lib "r717.dll" Alias "r717_table_set_named_stdcall" (ByVal name_ As String) As Long
Public Declare PtrSafe Function r717_table_set_name Lib "r717.dll" Alias "r717_table_set_name_stdcall" (ByVal table_set As Long) As LongPtr
Public Declare PtrSafe Function r717_table_set_of Lib "r717.dll" Alias "r717_table_set_of_stdcall" (ByVal r As LongPtr) As Long
Public Declare PtrSafe Function r717_gen_values_in Lib "r717.dll" Alias "r717_gen_values_in_stdcall" (ByVal table_set As Long, ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_gen_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_values_in Lib "r717.dll" Alias "r717_sat_values_in_stdcall" (ByVal table_set As Long, ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_gen_values_of Lib "r717.dll" Alias "r717_gen_values_of_stdcall" (ByVal r As LongPtr, ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_gen_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_values_of Lib "r717.dll" Alias "r717_sat_values_of_stdcall" (ByVal r As LongPtr, ByVal pair As Long, ByVal n As LongPtr, ByRef a As Double, ByRef b As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_last_error Lib "r717.dll" Alias "r717_last_error_stdcall" () As LongPtr
Public Declare PtrSafe Function r717_saturation_at_T_in Lib "r717.dll" Alias "r717_saturation_at_T_in_stdcall" (ByVal table_set As Long, ByVal n As LongPtr, ByRef T As Double, ByRef records As r717_saturation_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_saturation_at_p_in Lib "r717.dll" Alias "r717_saturation_at_p_in_stdcall" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef records As r717_saturation_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_px_records_in Lib "r717.dll" Alias "r717_px_records_in_stdcall" (ByVal table_set As Long, ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_px_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_sat_px_records_in Lib "r717.dll" Alias "r717_sat_px_records_in_stdcall" (ByVal table_set As Long, ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_records_in Lib "r717.dll" Alias "r717_pipe_records_in_stdcall" (ByVal table_set As Long, ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_sat_records_in Lib "r717.dll" Alias "r717_pipe_sat_records_in_stdcall" (ByVal table_set As Long, ByVal along As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_ph_records_in Lib "r717.dll" Alias "r717_pipe_ph_records_in_stdcall" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_ph_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_px_records_in Lib "r717.dll" Alias "r717_pipe_px_records_in_stdcall" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef records As r717_pipe_px_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_changes_in Lib "r717.dll" Alias "r717_pipe_changes_in_stdcall" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef records As r717_pipe_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_pipe_sat_changes_in Lib "r717.dll" Alias "r717_pipe_sat_changes_in_stdcall" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef dp As Double, ByRef dx As Double, ByRef records As r717_pipe_sat_record, ByRef codes As Long, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_px_volumes_in Lib "r717.dll" Alias "r717_px_volumes_in_stdcall" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef x As Double, ByRef v As Double, ByVal interpolation As Long) As Long
Public Declare PtrSafe Function r717_ph_slopes_in Lib "r717.dll" Alias "r717_ph_slopes_in_stdcall" (ByVal table_set As Long, ByVal n As LongPtr, ByRef p As Double, ByRef h As Double, ByRef slopes As r717_ph_slope_record, ByVal interpolation As Long) As Long
#End If

' ---- Worksheet functions and helpers (written by hand, in the template
' tools/bindgen/r717_wrappers.bas) ----
' Excel cannot call a Declare from a cell; these Functions can. Each publishes
' the library's instance on first use. SI units: Pa, K, J/kg, kg/m3.

#If VBA7 Then
Private Declare PtrSafe Function lstrlenA Lib "kernel32" (ByVal s As LongPtr) As Long
Private Declare PtrSafe Sub CopyFromAddress Lib "kernel32" Alias "RtlMoveMemory" _
    (ByRef destination As Any, ByVal source As LongPtr, ByVal bytes As LongPtr)
Private Declare PtrSafe Sub CopyToAddress Lib "kernel32" Alias "RtlMoveMemory" _
    (ByVal destination As LongPtr, ByRef source As Any, ByVal bytes As LongPtr)
Private Declare PtrSafe Function GetModuleHandleA Lib "kernel32" (ByVal moduleName As String) As LongPtr
Private Declare PtrSafe Function GetProcAddress Lib "kernel32" _
    (ByVal moduleHandle As LongPtr, ByVal symbol As String) As LongPtr

Private r717Ready As Boolean

' Publishes the instance of the plain functions once (InitialDll keeps an
' instance already published, so a reset VBA project is harmless).
Public Sub R717_Init()
    If Not r717Ready Then
        InitialDll
        r717Ready = True
    End If
End Sub

' Temperature in K at pressure p (Pa) and enthalpy h (J/kg).
Public Function R717_T_ph(ByVal p As Double, ByVal h As Double) As Double
    R717_Init
    R717_T_ph = T_ph(p, h)
End Function

' Density in kg/m3 at (p, h).
Public Function R717_rho_ph(ByVal p As Double, ByVal h As Double) As Double
    R717_Init
    R717_rho_ph = rho_ph(p, h)
End Function

' Generalised quality at (p, h): below 0 subcooled, above 1 superheated.
Public Function R717_x_ph(ByVal p As Double, ByVal h As Double) As Double
    R717_Init
    R717_x_ph = x_ph(p, h)
End Function

' Enthalpy in J/kg at pressure p (Pa) and temperature T (K).
Public Function R717_h_pT(ByVal p As Double, ByVal T As Double) As Double
    R717_Init
    R717_h_pT = h_pT(p, T)
End Function

' Saturation temperature in K at pressure p (Pa).
Public Function R717_Ts_p(ByVal p As Double) As Double
    Dim x As Double
    R717_Init
    R717_Ts_p = Ts_px(p, x)
End Function

' Saturation pressure in Pa at temperature T (K).
Public Function R717_ps_T(ByVal T As Double) As Double
    Dim x As Double
    R717_Init
    R717_ps_T = p_Tx(T, x)
End Function

' The text before the first zero of a filled string buffer.
Public Function R717_CString(ByVal buffer As String) As String
    Dim zero As Long
    zero = InStr(buffer, vbNullChar)
    If zero > 0 Then buffer = Left$(buffer, zero - 1)
    R717_CString = buffer
End Function

' The fluid's name ("R717").
Public Function R717_Name() As String
    Dim buffer As String
    R717_Init
    buffer = String$(14, vbNullChar)
    getName buffer
    R717_Name = R717_CString(buffer)
End Function

' The text of a static zero-terminated string the DLL returns.
Private Function R717_StaticText(ByVal text As LongPtr) As String
    Dim length As Long, chars() As Byte
    length = lstrlenA(text)
    If length = 0 Then Exit Function
    ReDim chars(0 To length - 1)
    CopyFromAddress chars(0), text, length
    R717_StaticText = StrConv(chars, vbUnicode)
End Function

' The meaning of an error code of a record (0, 302, 303, 405...).
Public Function R717_ErrorMessage(ByVal code As Long) As String
    R717_ErrorMessage = R717_StaticText(r717_error_message(code))
End Function

' Why the latest refused r717_ call was refused (an unknown table set,
' pair or interpolation...).
Public Function R717_LastError() As String
    R717_LastError = R717_StaticText(r717_last_error())
End Function

' Bilinear (True, the default) or bicubic interpolation for every later
' call. Use_bilinear is a variable of the DLL, which VBA cannot declare:
' this writes its one byte at the address the DLL exports it under.
Public Sub R717_SetBilinear(ByVal bilinear As Boolean)
    Dim place As LongPtr, flag As Byte
    R717_Init
    place = GetProcAddress(GetModuleHandleA("r717.dll"), "Use_bilinear")
    If place = 0 Then Err.Raise vbObjectError + 717, "r717", "r717.dll exports no Use_bilinear"
    If bilinear Then flag = 1
    CopyToAddress place, flag, 1
End Sub
#End If
