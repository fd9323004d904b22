// The one refrigerant object that the plain C functions share: static, so
// publishing and withdrawing it never allocates or frees anything.
#pragma once

#include <r717/r717.hpp>

namespace RefrigerantProperties {

RefrigerantInterface* sharedInstance();

}  // namespace RefrigerantProperties
