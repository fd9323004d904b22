function behaviour_test()
% Broadcasting, classes and shapes, empty arrays, the functions built on
% the gateway, and the errors with their identifiers.
same = @(x, y) isequal(typecast(x(:), 'uint64'), typecast(y(:), 'uint64'));
p = [1e5 1.4e6 5e6];               % a row
x = [-0.5; 0.3; 1.2; 2];           % a column
S = r717.state('px', p, x);
assert(isequal(size(S.T), [4 3]) && isequal(size(S.code), [4 3]) && isa(S.code, 'int32'));
for i = 1:4
  for j = 1:3
    one = r717.state('px', p(j), x(i));
    assert(same(S.h(i, j), one.h) && S.code(i, j) == one.code, 'broadcast (%d, %d)', i, j);
  end
end
% Three dimensions against a row; a scalar against an array; other classes.
P = reshape(linspace(2e5, 8e6, 12), 2, 1, 6);
S3 = r717.state('pT', P, [250 300 350]);
assert(isequal(size(S3.h), [2 3 6]));
ref = r717.state('pT', repmat(P, 1, 3), repmat([250 300 350], [2 1 6]));
assert(same(S3.h, ref.h) && isequal(S3.code, ref.code));
Ss = r717.state('Th', 300, [2e5 1.4e6]);
Sa = r717.state('Th', [300 300], [2e5 1.4e6]);
assert(same(Ss.p, Sa.p) && isequal(size(Ss.p), [1 2]));
Si = r717.state('px', int32([100000 1400000]), single(0.5));
Sd = r717.state('px', [1e5 1.4e6], 0.5);
assert(same(Si.T, Sd.T));

% Empty arrays keep their shape.
E = r717.state('ph', zeros(0, 3), 1e5);
assert(isequal(size(E.T), [0 3]) && isequal(size(E.code), [0 3]));
E = r717.saturation('T', zeros(1, 0));
assert(isequal(size(E.p), [1 0]));
E = r717.state('ph', zeros(0, 1), zeros(1, 0));
assert(isequal(size(E.h), [0 0]));

% Saturation: p and T of the saturated liquid, the saturation record.
T = [220 250 300 400];
Sat = r717.saturation('T', T, 'Errors', 'code');
ok = Sat.code == 0;
liquid = r717.state('Tx', T(ok), 0);
record = r717mex('sat', 'px', Sat.p(ok), 0);
assert(isequal(Sat.code, int32([-302 0 0 304])), 'saturation codes by T');
assert(max(abs(Sat.p(ok) ./ liquid.p - 1)) < 1e-6 && same(Sat.T(ok), T(ok)));
assert(same(Sat.hsl(ok), record.hsl) && same(Sat.sigma(ok), record.sigma));
% Off the line there is no value to keep, in every mode.
shown = r717.saturation('T', T);
assert(same(shown.p, Sat.p) && all(isnan(Sat.p(~ok))) && all(isnan(Sat.hsl(~ok))));
Satp = r717.saturation('p', [2e5 1.4e6], 'Interpolation', 'bicubic');
vapour = r717.state('px', [2e5 1.4e6], 0, 'Interpolation', 'bicubic');
assert(same(Satp.T, vapour.T) && same(Satp.p, [2e5 1.4e6]) && all(Satp.code == 0));

% Off the tables' saturation line: range codes, NaN values, by T and by p.
C = r717.constants();
assert(C.Ttriple < C.T_sat_min && C.T_sat_min < C.T_sat_max && C.T_sat_max < C.Tc);
assert(C.p_min < C.p_sat_max && C.p_sat_max < C.pc && C.p_sat_max < C.p_max);
cases = [C.Ttriple - 1, -305; C.T_sat_min - 1, -302; C.T_sat_min, 0; ...
         C.T_sat_max, 0; C.T_sat_max + 0.1, 304; C.Tc + 1, 304];
Soff = r717.saturation('T', cases(:, 1));
assert(isequal(Soff.code, int32(cases(:, 2))), 'saturation by T: codes');
assert(all(isnan(Soff.hsv(cases(:, 2) ~= 0))) && ~any(isnan(Soff.hsv(cases(:, 2) == 0))));
cases = [C.p_min / 2, -302; C.p_min, 0; C.p_sat_max, 0; C.p_sat_max * 1.01, 302; 2 * C.p_max, 302];
Soff = r717.saturation('p', cases(:, 1));
assert(isequal(Soff.code, int32(cases(:, 2))), 'saturation by p: codes');
assert(all(isnan(Soff.T(cases(:, 2) ~= 0))) && ~any(isnan(Soff.T(cases(:, 2) == 0))));

[sigma, code] = r717.props('sigma', [C.p_sat_max C.p_sat_max * 1.02], 0);
[~, raw_code] = r717.props('sigma', C.p_sat_max * 1.02, 0, 'Errors', 'code');
assert(isequal(code, int32([0 302])) && ~isnan(sigma(1)) && isnan(sigma(2)) && raw_code == 0);

% props: record fields and the formed ones; PropsSI by its names.
[rho, code] = r717.props('rho', 1.4e6, [-0.5 0.5 1.5]);
g = r717.state('px', 1.4e6, [-0.5 0.5 1.5]);
assert(same(rho, 1 ./ g.v) && isequal(code, g.code));
[hsv, ~] = r717.props('hsv', 1.4e6, 0.5);
sat = r717mex('sat', 'px', 1.4e6, 0.5);
assert(same(hsv, sat.hsv));
assert(same(r717.props('Cv', 1.4e6, 1.5), g.Cp(3) / g.CpCv(3)));
ph = r717.state('ph', 1.4e6, 1.6e6);
assert(same(r717.PropsSI('T', 'P', 1.4e6, 'H', 1.6e6), ph.T));
assert(same(r717.PropsSI('T', 'H', 1.6e6, 'P', 1.4e6, 'Ammonia'), ph.T));
Tq = r717.state('Tx', 300, [0 1]);
assert(same(r717.PropsSI('D', 'T', 300, 'Q', [0 1]), 1 ./ Tq.v));
assert(isnan(r717.PropsSI('T', 'P', 1.4e6, 'Q', 1.5)));
[v, c] = r717.PropsSI('H', 'P', 1.4e6, 'T', 300);
pT = r717.state('pT', 1.4e6, 300);
assert(c == 0 && same(v, pT.h));

% Table sets: 'Model' 'tr1993' is the default bit for bit, 'gao2023' its own
% tables (another critical point, another saturation line).
for f = {@(varargin) getfield(r717.state('ph', [2e5 1.4e6 6e6], [1e5 1.6e6 1.7e6], varargin{:}), 'T'), ...
         @(varargin) getfield(r717.saturation('T', [230 300 395], varargin{:}), 'p'), ...
         @(varargin) r717.props('rho', 1.4e6, [0 0.5 1.5], varargin{:})}
  default = f{1}();
  tr = f{1}('Model', 'tr1993');
  gao = f{1}('Model', 'gao2023', 'Interpolation', 'bicubic');
  assert(same(default, tr) && ~any(tr == gao) && all(isfinite(gao(:))), 'models');
end
gao = r717.state('ph', 1.4e6, 1.6e6, 'Model', 'gao2023');
assert(same(r717.PropsSI('T', 'P', 1.4e6, 'H', 1.6e6, 'Model', 'gao2023'), gao.T));
% The gao2023 saturation line ends at its own temperature.
top = r717.saturation('p', C.p_sat_max, 'Model', 'gao2023');
assert(top.code == 0 && top.T ~= C.T_sat_max);

% Reference states: the set's own saturated liquid at 0 C (IIR) or at
% 101.325 kPa (NBP) holds the convention's h and s; shifted inputs give the
% states of the default reference.
for model = {'tr1993', 'gao2023'}
  iir = r717.state('Tx', 273.15, 0, 'Reference', 'IIR', 'Model', model{1});
  assert(abs(iir.h - 200e3) < 1e-6 && abs(iir.s - 1e3) < 1e-9, 'IIR on %s', model{1});
  nbp = r717.saturation('p', 101325, 'Reference', 'NBP', 'Model', model{1});
  assert(abs(nbp.hsl) < 1e-6 && abs(nbp.ssl) < 1e-9, 'NBP on %s', model{1});
  plain = r717.state('Tx', 273.15, 0, 'Model', model{1});
  dh = iir.h - plain.h;
  back = r717.state('ph', 1.4e6, 1.6e6 + dh, 'Reference', 'IIR', 'Model', model{1});
  ashrae = r717.state('ph', 1.4e6, 1.6e6, 'Model', model{1});
  assert(same(back.T, ashrae.T) && same(back.h, ashrae.h + dh), 'IIR inputs on %s', model{1});
  H = r717.PropsSI('H', 'P', 1.4e6, 'T', 300, 'Reference', 'IIR', 'Model', model{1});
  pT = r717.state('pT', 1.4e6, 300, 'Model', model{1});
  assert(same(H, pT.h + dh));
end

% Default NaN policy against 'code' on a state without a solution.
bad = r717.state('Th', 300, 1.6e6);
raw = r717.state('Th', 300, 1.6e6, 'Errors', 'code');
assert(bad.code == raw.code && ~any(bad.code == [0 501 401:405]));
assert(isnan(bad.p) && isnan(bad.h) && ~isnan(raw.p));
assert(strcmp(r717.message(406), 'iteration limit reached'));

% Errors: identifiers, never a crash.
cases = {
  'r717:badPair',      @() r717.state('xy', 1, 2)
  'r717:badPair',      @() r717.state(3, 1, 2)
  'r717:badInput',     @() r717.state('ph', [1 2], [1 2 3])
  'r717:badInput',     @() r717.state('ph', true, 2)
  'r717:badInput',     @() r717.state('ph', 'ab', 2)
  'r717:badInput',     @() r717.state('ph', {1}, 2)
  'r717:badInput',     @() r717.state('ph', 1 + 2i, 2)
  'r717:badInput',     @() r717.state('ph', sparse(1), 2)
  'r717:badInput',     @() r717.state('ph', 1)
  'r717:badInput',     @() r717.state('ph', 1, 2, 'Errors')
  'r717:badInput',     @() r717.state('ph', 1, 2, 'Errors', 'loud')
  'r717:badInput',     @() r717.state('ph', 1, 2, 'Interpolation', 'linear')
  'r717:badInput',     @() r717.state('ph', 1, 2, 'Colour', 'red')
  'r717:badInput',     @() r717.state('ph', 1, 2, 3, 4)
  'r717:badInput',     @() r717.state('ph', 1, 2, 'Model', 'other')
  'r717:badInput',     @() r717.state('ph', 1, 2, 'Model', 'TR1993')
  'r717:badInput',     @() r717.saturation('T', 300, 'Model', 'gao')
  'r717:badInput',     @() r717.PropsSI('T', 'P', 1e6, 'H', 1e6, 'Model', 3)
  'r717:badInput',     @() r717.state('ph', 1, 2, 'Reference', 'ISO')
  'r717:noAnswer',     @() r717.state('Th', 300, 1.6e6, 'Errors', 'error')
  'r717:noAnswer',     @() r717.saturation('p', 1e9, 'Errors', 'error')
  'r717:badInput',     @() r717.saturation('h', 1)
  'r717:badInput',     @() r717.saturation('T')
  'r717:badInput',     @() r717.props('nope', 1e6, 0.5)
  'r717:badInput',     @() r717.PropsSI('T', 'P', 1e6, 'Z', 1)
  'r717:badInput',     @() r717.PropsSI('T', 'P', 1e6, 'H', 1e6, 'Water')
  'r717:badInput',     @() r717.PropsSI('NOPE', 'P', 1e6, 'H', 1e6)
  'r717:badPair',      @() r717.PropsSI('T', 'P', 1e6, 'P', 2e6)
  'r717:badInput',     @() r717mex('frobnicate')
};
for i = 1:size(cases, 1)
  try
    cases{i, 2}();
    error('behaviour_test:noError', 'case %d raised nothing', i);
  catch err
    assert(strcmp(err.identifier, cases{i, 1}), 'case %d: %s (%s)', i, err.identifier, err.message);
  end
end
printf('broadcasting, shapes, empty arrays, saturation, props, PropsSI, %d errors: passed\n', ...
       size(cases, 1));
end

