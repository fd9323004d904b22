function [values, code] = PropsSI(output, name1, value1, name2, value2, varargin)
%R717.PROPSSI  A property of ammonia from two inputs by familiar names, SI.
%   V = r717.PropsSI(OUTPUT, NAME1, VALUE1, NAME2, VALUE2) with an optional
%   fluid argument after VALUE2 ('R717', 'Ammonia' or 'NH3'; no other), and
%   the options of r717.state after it. The values broadcast against each
%   other; [V, CODE] also gives the int32 codes (see help r717.state).
%   r717.PropsSI('T', 'P', 1.4e6, 'H', 1.6e6) gives T in K.
%
%   Inputs: P Pa, T K, H/HMASS J/kg, S/SMASS J/(kg K), D/DMASS kg/m3,
%   Q two-phase quality 0..1 (outside it the state has no answer). Any two
%   that form an input pair: P-Q T-Q P-H P-T P-S P-D T-H T-S T-D H-S H-D
%   D-S D-Q H-Q S-Q.
%
%   Outputs: P, T, H, S, D, U (h - p v) J/kg, Q (NaN in single phase),
%   C/CPMASS and O/CVMASS J/(kg K), V/VISCOSITY Pa s, L/CONDUCTIVITY
%   W/(m K), A/SPEED_OF_SOUND m/s, PRANDTL, ISENTROPIC_EXPONENT,
%   I/SURFACE_TENSION N/m (at the state's pressure), TSAT K (saturation
%   temperature at the pressure), M/MOLARMASS kg/mol.
%
%   'Errors' is 'nan' by default (NaN where the state has no answer or lies
%   outside the tables), 'code' or 'error' as in r717.state; 'Model'
%   ('tr1993', 'gao2023') and 'Reference' ('ASHRAE', 'IIR', 'NBP': the zero
%   of H, S and U) as in r717.state.
%
%   See also r717.state, r717.props.
options = varargin;
% MATLAB's strings ("T") as char arrays.
[output, name1, name2] = deal(chars(output), chars(name1), chars(name2));
if ~isempty(options)
  options{1} = chars(options{1});
end
if ~isempty(options) && ischar(options{1}) && mod(numel(options), 2) == 1
  fluid = upper(options{1});
  fluid = fluid(find([':' fluid] == ':', 1, 'last'):end);
  if ~any(strcmp(fluid, {'R717', 'AMMONIA', 'NH3'}))
    error('r717:badInput', 'r717 knows ammonia only, not ''%s''', options{1});
  end
  options = options(2:end);
end
inputs = struct('P', 'p', 'T', 'T', 'H', 'h', 'HMASS', 'h', 'S', 's', 'SMASS', 's', ...
                'D', 'v', 'DMASS', 'v', 'Q', 'x');
[q1, v1] = input_of(inputs, name1, value1);
[q2, v2] = input_of(inputs, name2, value2);
[pair, swapped] = pair_of(q1, q2, name1, name2);
if swapped
  [v1, v2] = deal(v2, v1);
end
out = upper(char(output));
g = r717mex('state', pair, v1, v2, options{:});
code = g.code;
switch out
  case 'P', values = g.p;
  case 'T', values = g.T;
  case {'H', 'HMASS'}, values = g.h;
  case {'S', 'SMASS'}, values = g.s;
  case {'D', 'DMASS'}, values = 1 ./ g.v;
  case {'U', 'UMASS'}, values = g.h - g.p .* g.v;
  case 'Q'
    values = g.x;
    values(~(g.x >= 0 & g.x <= 1)) = NaN;
  case {'C', 'CPMASS'}, values = g.Cp;
  case {'O', 'CVMASS'}, values = g.Cp ./ g.CpCv;
  case {'V', 'VISCOSITY'}, values = g.mu;
  case {'L', 'CONDUCTIVITY'}, values = g.lambda;
  case {'A', 'SPEED_OF_SOUND'}, values = g.c;
  case 'PRANDTL', values = g.Cp .* g.mu ./ g.lambda;
  case 'ISENTROPIC_EXPONENT', values = g.n_is;
  case {'I', 'SURFACE_TENSION'}
    s = r717mex('sat', 'px', g.p, 0, options{:});
    values = s.sigma;
  case 'TSAT', values = g.Ts;
  case {'M', 'MOLARMASS'}, values = molar_mass(options) * ones(size(g.p));
  otherwise
    error('r717:badInput', ['r717.PropsSI: unknown output ''%s''; outputs: P T H S D U Q ' ...
          'C O V L A PRANDTL ISENTROPIC_EXPONENT I TSAT M and the long names'], out);
end
end

% The library's quantity of a PropsSI input name, and its value in the
% library's terms: a density as a volume, a quality outside 0..1 as NaN.
function [quantity, value] = input_of(inputs, name, value)
key = upper(char(name));
if ~ischar(name) || ~isfield(inputs, key)
  error('r717:badInput', 'r717.PropsSI: unknown input ''%s''; inputs: %s', char(name), ...
        strjoin(fieldnames(inputs)', ' '));
end
if ~isnumeric(value) || ~isreal(value) || issparse(value)
  error('r717:badInput', 'r717.PropsSI: the value of %s must be a real numeric array', key);
end
quantity = inputs.(key);
value = double(value);
if strcmp(quantity, 'v')
  value = 1 ./ value;
elseif strcmp(quantity, 'x')
  value(~(value >= 0 & value <= 1)) = NaN;
end
end

% The pair of two quantities, and whether their order is the pair's reversed.
function [pair, swapped] = pair_of(q1, q2, name1, name2)
names = r717mex('pairs');
for i = 1:numel(names)
  if strcmp(names{i}, [q1 q2])
    pair = names{i}; swapped = false; return;
  elseif strcmp(names{i}, [q2 q1])
    pair = names{i}; swapped = true; return;
  end
end
error('r717:badPair', 'r717.PropsSI: no input pair of %s and %s', char(name1), char(name2));
end

function x = chars(x)
if isa(x, 'string')
  x = char(x);
end
end

% The molar mass of the model the options choose, kg/mol.
function M = molar_mass(options)
M = 0.01703026;                       % tr1993
for i = 1:2:numel(options) - 1
  if strcmpi(chars(options{i}), 'Model') && strcmp(chars(options{i + 1}), 'gao2023')
    M = 0.01703052;                   % Gao et al. 2023
  end
end
end
