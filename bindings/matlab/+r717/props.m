function [values, code] = props(name, p, x, varargin)
%R717.PROPS  One property of ammonia at (p, x) by name.
%   [V, CODE] = r717.props(NAME, P, X) at pressures P (Pa) and generalised
%   qualities X (x < 0 subcooled, 0..1 two-phase, x > 1 superheated), real
%   numeric arrays that broadcast against each other. V has the broadcast
%   shape, CODE is the int32 array of codes (see help r717.state).
%
%   Names: the general record's fields T Ts v h s Cp mu lambda CpCv n_is c
%   dTglide (units as in help r717.state); rho kg/m3, dTsh K (T - Ts),
%   nu m2/s (kinematic viscosity), Pr, u J/kg (h - p v), Cv J/(kg K); the
%   saturation record's fields at p (vsl vsv hsl hsv ssl ssv Cpsl Cpsv musl
%   musv lambdasl lambdasv sigma csl csv, see help r717.saturation) and
%   rhosl rhosv kg/m3; these have the range codes of p that r717.saturation
%   gives (302 above p_sat_max, -302 below p_min; see r717.constants).
%
%   Options as for r717.state ('Interpolation', 'Errors', 'Model',
%   'Reference').
%
%   Example:
%     rho = r717.props('rho', 1.4e6, -1:0.5:2);
%
%   See also r717.state, r717.saturation, r717.PropsSI.
if isa(name, 'string')   % MATLAB's "rho"
  name = char(name);
end
if ~ischar(name)
  error('r717:badInput', 'r717.props: the property name must be a text');
end
derived = struct( ...
  'rho', @(g) 1 ./ g.v, 'dTsh', @(g) g.T - g.Ts, 'nu', @(g) g.mu .* g.v, ...
  'Pr', @(g) g.Cp .* g.mu ./ g.lambda, 'u', @(g) g.h - g.p .* g.v, ...
  'Cv', @(g) g.Cp ./ g.CpCv);
sat_derived = struct('rhosl', @(s) 1 ./ s.vsl, 'rhosv', @(s) 1 ./ s.vsv);
gen_fields = {'p', 'x', 'T', 'Ts', 'v', 'h', 's', 'Cp', 'mu', 'lambda', 'CpCv', ...
              'n_is', 'c', 'dTglide'};
sat_fields = {'vsl', 'vsv', 'hsl', 'hsv', 'ssl', 'ssv', 'Cpsl', 'Cpsv', 'musl', ...
              'musv', 'lambdasl', 'lambdasv', 'sigma', 'csl', 'csv'};
if any(strcmp(name, gen_fields)) || isfield(derived, name)
  [values, code] = property_of('state', name, gen_fields, derived, p, x, varargin);
elseif any(strcmp(name, sat_fields)) || isfield(sat_derived, name)
  [values, code] = property_of('sat', name, sat_fields, sat_derived, p, x, varargin);
else
  error('r717:badInput', 'r717.props: unknown property ''%s''; names: %s', name, ...
        strjoin([gen_fields(3:end), fieldnames(derived)', sat_fields, ...
                 fieldnames(sat_derived)'], ' '));
end
end

% A field of the record the gateway's command gives, or one formed from it.
function [values, code] = property_of(command, name, fields, formed, p, x, options)
record = r717mex(command, 'px', p, x, options{:});
if any(strcmp(name, fields))
  values = record.(name);
else
  values = formed.(name)(record);
end
code = record.code;
end
