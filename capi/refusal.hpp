// The reason a C function of this library refused its arguments, kept per
// thread for r717_last_error.
#pragma once

namespace r717_capi {

// Records a static string as the calling thread's latest refusal.
void refuse(const char* why);

}  // namespace r717_capi
