function equality_test(batches_file)
% The gateway against the C batch functions, bit for bit: every pair, both
% interpolation modes, the general and the saturation records, over the
% state table of tests/windows/states_table.c (its "batches" rows). Then the
% default error policy over the same states: values NaN exactly where the
% state has no answer, codes unchanged; and 'error' raising r717:noAnswer.
rows = read_rows(fileread(batches_file));
pairs = r717.pairs();
C = r717.constants();
modes = {'bilinear', 'bicubic'};
per_run = numel(rows.gen_code) / (numel(pairs) * numel(modes));
assert(per_run == fix(per_run) && per_run > 0, 'unexpected number of batch rows');
for k = 1:numel(pairs)
  for m = 1:numel(modes)
    at = ((k - 1) * numel(modes) + m - 1) * per_run + (1:per_run);
    assert(all(strcmp(rows.mode(at), modes{m})));
    a = rows.a(at); b = rows.b(at);
    gen_codes = rows.gen_code(at);
    check_records(rows.gen(at, :), gen_codes, gen_codes, ...
                  r717.state(pairs{k}, a, b, 'Errors', 'code', 'Interpolation', modes{m}), ...
                  r717.state(pairs{k}, a, b, 'Interpolation', modes{m}), 1, pairs{k});
    % The saturation records at (p, x) have the range codes of p: above
    % the tables' saturation line the C records repeat its top.
    sat_codes = rows.sat_code(at);
    shown_codes = sat_codes;
    if strcmp(pairs{k}, 'px')
      shown_codes(a > C.p_sat_max) = 302;
      shown_codes(a < C.p_min) = -302;
      assert(any(a > C.p_sat_max & sat_codes == 0), 'no state above the saturation line');
    end
    check_records(rows.sat(at, :), sat_codes, shown_codes, ...
                  r717mex('sat', pairs{k}, a, b, 'Errors', 'code', 'Interpolation', modes{m}), ...
                  r717mex('sat', pairs{k}, a, b, 'Interpolation', modes{m}), 0, pairs{k});
  end
end
% The table holds states of every kind of code, and markers with a code
% that keeps values (405 with 999999999 in p): the policy is not vacuous.
codes = unique(rows.gen_code)';
for c = [0 501 401:407 302 303]
  assert(any(codes == c), 'the state table has no state with code %d', c);
end
assert(any(rows.gen_code == 405 & rows.gen(:, 1) == 999999999), 'no 405 with a marker');
printf('%d pairs x 2 modes x %d states: bit-equal to C; NaN policy held\n', numel(pairs), per_run);

% 'error' raises for a batch with a state without answer, not for one without.
bad = find(rows.gen_code == 407, 1);
try
  r717.state(pairs{fix((bad - 1) / (2 * per_run)) + 1}, rows.a(bad), rows.b(bad), 'Errors', 'error');
  error('no error raised');
catch err
  assert(strcmp(err.identifier, 'r717:noAnswer'), err.message);
end
good = find(rows.gen_code == 0, 1);
r717.state(pairs{fix((good - 1) / (2 * per_run)) + 1}, rows.a(good), rows.b(good), 'Errors', 'error');
end

% The C records and codes against the gateway's with 'Errors', 'code' (raw)
% and by default (policy), whose codes are shown_codes.
function check_records(expected, codes, shown_codes, raw, policy, general, pair)
names = fieldnames(raw);
names = names(~strcmp(names, 'code'));
assert(isequal(raw.code, int32(codes)), '%s: codes differ', pair);
assert(isequal(policy.code, int32(shown_codes)), '%s: the policy''s codes', pair);
keeps = shown_codes == 0 | shown_codes == 501 | (shown_codes >= 401 & shown_codes <= 405);
if general
  keeps = keeps & ~ismember(expected(:, 1), [777777777 999999999 88888888]) & abs(expected(:, 2)) ~= 10;
end
for f = 1:numel(names)
  got = raw.(names{f});
  assert(isequal(size(got), size(codes)), '%s: wrong shape', pair);
  assert(all(typecast(got, 'uint64') == typecast(expected(:, f), 'uint64')), ...
         '%s: field %s differs from C', pair, names{f});
  shown = policy.(names{f});
  assert(all(isnan(shown(~keeps))), '%s: %s shown where the state has no answer', pair, names{f});
  assert(all(typecast(shown(keeps), 'uint64') == typecast(expected(keeps, f), 'uint64')), ...
         '%s: %s changed by the policy', pair, names{f});
end
end

% The batch rows: mode, inputs, the record's fields, the code.
function rows = read_rows(text)
[gen_mode, gen_in, gen_out, gen_code] = rows_of(text, 'r717_gen_values');
[sat_mode, sat_in, sat_out, sat_code] = rows_of(text, 'r717_sat_values');
assert(isequaln(gen_in, sat_in) && isequal(gen_mode, sat_mode));
rows = struct('mode', {gen_mode}, 'a', gen_in(:, 1), 'b', gen_in(:, 2), 'gen', gen_out, ...
              'gen_code', gen_code, 'sat', sat_out, 'sat_code', sat_code);
end

function [mode, in, out, code] = rows_of(text, name)
t = regexp(text, [name ' batch-(\w+) ([0-9a-f ]+) : ([0-9a-f ]+) \| (-?\d+)'], 'tokens');
t = vertcat(t{:});
mode = t(:, 1);
in = hex_matrix(t(:, 2));
out = hex_matrix(t(:, 3));
code = str2double(t(:, 4));
end

function v = hex_matrix(cells)
words = strsplit(strjoin(cells', ' '), ' ');
v = reshape(hex2num(char(words)), [], numel(cells))';
end
