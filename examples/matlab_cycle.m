% A simple ammonia refrigeration cycle with the r717 package, for MATLAB
% and Octave: evaporation at -10 degC with 5 K superheat, compression with
% an isentropic efficiency of 0.75, condensation at 35 degC with 2 K
% subcooling, throttling. Prints the four states and the COP; where figures
% can be shown, draws the cycle on a p-h diagram with the saturation dome.
%
%   addpath <the folder holding r717mex and +r717>;  matlab_cycle
T_evap = 263.15;  T_cond = 308.15;  superheat = 5;  subcooling = 2;  eta_is = 0.75;

sat = r717.saturation('T', [T_evap T_cond], 'Errors', 'error');
p_evap = sat.p(1);  p_cond = sat.p(2);
s1 = r717.state('pdTsh', p_evap, superheat, 'Errors', 'error');       % to the compressor
s2s = r717.state('ps', p_cond, s1.s, 'Errors', 'error');              % isentropic outlet
h2 = s1.h + (s2s.h - s1.h) / eta_is;
s2 = r717.state('ph', p_cond, h2, 'Errors', 'error');                 % compressor outlet
s3 = r717.state('pT', p_cond, T_cond - subcooling, 'Errors', 'error'); % condenser outlet
s4 = r717.state('ph', p_evap, s3.h, 'Errors', 'error');               % after the valve

states = [s1 s2 s3 s4];
printf('%-24s %9s %8s %10s %8s\n', 'state', 'p / bar', 'T / degC', 'h / kJ/kg', 'x');
labels = {'1 compressor inlet', '2 compressor outlet', '3 condenser outlet', '4 evaporator inlet'};
for i = 1:4
  printf('%-24s %9.3f %8.2f %10.2f %8.3f\n', labels{i}, states(i).p / 1e5, ...
         states(i).T - 273.15, states(i).h / 1e3, states(i).x);
end
q_evap = s1.h - s4.h;  w = s2.h - s1.h;
printf('refrigerating effect %.1f kJ/kg, work %.1f kJ/kg, COP %.2f\n', q_evap / 1e3, w / 1e3, ...
       q_evap / w);

if usejava('awt') || ~isempty(getenv('DISPLAY'))
  C = r717.constants();           % the dome up to the tables' top, below the critical point
  dome = r717.saturation('T', linspace(C.T_sat_min, C.T_sat_max, 200));
  semilogy([dome.hsl fliplr(dome.hsv)] / 1e3, [dome.p fliplr(dome.p)] / 1e5, 'k-');
  hold on;
  h = [s1.h s2.h s3.h s4.h s1.h] / 1e3;  p = [s1.p s2.p s3.p s4.p s1.p] / 1e5;
  semilogy(h, p, 'ro-', 'LineWidth', 1.5);
  text(h(1:4), p(1:4), {' 1', ' 2', ' 3', ' 4'});
  hold off;
  xlabel('h / (kJ/kg)');  ylabel('p / bar');  title('Ammonia cycle, -10 / 35 degC');
  grid on;
end
