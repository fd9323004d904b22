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
