function S = saturation(varargin)
%R717.SATURATION  Saturated liquid and vapour of ammonia.
%   S = r717.saturation('T', T) at temperatures T (K);
%   S = r717.saturation('p', p) at pressures p (Pa). T or p is a real
%   numeric array of any shape; S is a struct of double arrays of its shape:
%
%     p Pa, T K, vsl vsv m3/kg, hsl hsv J/kg, ssl ssv J/(kg K),
%     Cpsl Cpsv J/(kg K), musl musv Pa s, lambdasl lambdasv W/(m K),
%     sigma N/m, csl csv m/s (sl saturated liquid, sv saturated vapour),
%     and the int32 array code (see help r717.state).
%
%   The tables hold the saturation line from p_min to p_sat_max (T_sat_min
%   to T_sat_max; r717.constants gives them for the default set). Off it the
%   state has a range code and NaN values, in every mode (there is no value
%   to keep): by T, 304 above T_sat_max, -302 below T_sat_min, -305 below
%   the triple point; by p, 302 above p_sat_max, -302 below p_min; 407 for
%   NaN. The states and codes are the library's r717_saturation_at_T and
%   r717_saturation_at_p (r717_saturation_at_T_in, _at_p_in for a 'Model').
%
%   Options as for r717.state: 'Interpolation' 'bilinear' | 'bicubic',
%   'Errors' 'nan' (default) | 'code' | 'error', 'Model' 'tr1993' |
%   'gao2023' (each set has its own line: gao2023's ends at another
%   temperature), 'Reference' 'ASHRAE' | 'IIR' | 'NBP' (hsl, hsv, ssl, ssv).
%
%   Example:
%     S = r717.saturation('T', 233.15:10:313.15);
%     plot(S.T - 273.15, S.p / 1e5)     % bar against degC
%
%   See also r717.state, r717.props, r717.constants.
S = r717mex('saturation', varargin{:});
end
