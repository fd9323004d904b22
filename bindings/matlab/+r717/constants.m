function C = constants()
%R717.CONSTANTS  Ammonia's fixed points and the range of the tables.
%   C = r717.constants() is a struct of scalars:
%     pc Pa, Tc K       the critical point
%     Ttriple K         the triple point
%     M kg/mol          the molar mass
%     p_min, p_max Pa   the pressures the tables span
%     p_sat_max Pa      the highest pressure of the saturation line the
%                       tables hold (just below the critical point), and
%     T_sat_min, T_sat_max K  the saturation temperatures at p_min, p_sat_max.
%   r717.saturation gives range codes outside T_sat_min..T_sat_max
%   (p_min..p_sat_max): see help r717.saturation.
C = r717mex('constants');
end
