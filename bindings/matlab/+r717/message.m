function text = message(code)
%R717.MESSAGE  The meaning of an r717 error code, as text.
%   r717.message(406) gives 'iteration limit reached'; a code the library
%   never reports gives 'unknown code'. See help r717.state for the codes.
text = r717mex('message', code);
end
