function names = pairs()
%R717.PAIRS  The 27 input pairs of r717.state, as a cell row of names.
%   'px' first, then the pairs of two inputs named in order (see
%   help r717.state for their units).
names = r717mex('pairs');
end
