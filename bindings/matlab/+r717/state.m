function S = state(varargin)
%R717.STATE  The state of ammonia and its properties from two inputs.
%   S = r717.state(PAIR, A, B) evaluates every state (A(i), B(i)) of the
%   input pair PAIR. A and B are real numeric arrays of any shape that
%   broadcast as implicit expansion does (a scalar against an array, a row
%   against a column, ...). S is a struct of double arrays of the broadcast
%   shape, one per field, and an int32 array S.code:
%
%     p Pa, x generalised quality (x < 0 subcooled, 0..1 two-phase, x > 1
%     superheated), T K, Ts K (saturation temperature at p), v m3/kg,
%     h J/kg, s J/(kg K), Cp J/(kg K), mu Pa s, lambda W/(m K), CpCv,
%     n_is (isentropic exponent), c m/s, dTglide K, code.
%
%   Pairs (inputs in this order; p Pa, T and Ts K, h J/kg, s J/(kg K),
%   v m3/kg, x generalised quality, dTsh = T - Ts superheat K):
%     px  ph  pT  TTs  Th  Tx  Tsx  hx  vx  dTshx  sx  TdTsh  Ts  hs
%     hdTsh  sdTsh  Tv  pv  pdTsh  ps  Tsh  Tsv  TsdTsh  Tss  vdTsh  vs  hv
%
%   Options (name-value):
%     'Interpolation'  'bilinear' (default) or 'bicubic', for this call only.
%     'Errors'         'nan' (default): where a state has no answer or lies
%                      outside the tables every value is NaN, with its code;
%                      'code': the library's values and codes as they are;
%                      'error': raise r717:noAnswer at the first such state.
%     'Model'          'tr1993' (default: Tillner-Roth 1993 EOS, Fenghour 1995
%                      viscosity, Tufeu 1984 conductivity) or 'gao2023' (Gao
%                      2023 EOS, Monogenidou 2018 viscosity and conductivity):
%                      the table set.
%     'Reference'      the zero of h and s, on input and output: 'ASHRAE'
%                      (default: h = s = 0 for saturated liquid at -40 C),
%                      'IIR' (h = 200 kJ/kg, s = 1 kJ/(kg K) for saturated
%                      liquid at 0 C) or 'NBP' (h = s = 0 for saturated liquid
%                      at 101.325 kPa), from the set's own saturated liquid.
%
%   Codes (r717.message(code) gives the text): 0 valid; 501 two-phase (values
%   valid); 401-405 several states fit (values of the one chosen); 301-304
%   above the tables' range (temperature, pressure, quality, saturation
%   temperature), -301..-303 below it, -305 below the triple point;
%   406 iteration limit; 407 no solution.
%
%   Errors: r717:badPair (unknown pair), r717:badInput (inputs that are not
%   real numeric arrays, sizes that do not broadcast, unknown options or
%   option values, an unknown model).
%
%   Example:
%     S = r717.state('ph', 1.4e6, [2e5 1.4e6 1.6e6]);
%     S.T            % K
%
%   See also r717.saturation, r717.props, r717.PropsSI, r717.message.
S = r717mex('state', varargin{:});
end
