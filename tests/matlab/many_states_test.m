function many_states_test()
% A million states in one call: its time is printed (not judged), and a
% sample of them equals the same states evaluated alone.
n = 1e6;
p = 47520 * (1.1e7 / 47520) .^ linspace(0, 1, n);
x = mod((0:n - 1) * 0.618034, 1) * 6.8 - 2.7;
r717.state('ph', 1e6, 1e6);                    % loaded before timing
tic;
S = r717.state('px', p, x);
seconds = toc;
assert(isequal(size(S.T), [1 n]));
printf('r717.state px, %d states: %.3f s, %.1f ns per state\n', n, seconds, seconds / n * 1e9);
sample = 1:9973:n;
one = r717.state('px', p(sample), x(sample));
assert(isequaln(one.T, S.T(sample)) && isequal(one.code, S.code(sample)));
end
