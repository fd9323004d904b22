// Process-wide state of the library: the interpolation switch.
#include <r717/r717.hpp>

extern "C" {
bool Use_bilinear = true;
}
