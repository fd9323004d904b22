/* R717_API marks the declarations the shared library exports; everything
 * else in it is hidden. Usable from C and C++. */
#ifndef R717_EXPORT_H
#define R717_EXPORT_H

#if defined(_WIN32)
#define R717_API
#else
#define R717_API __attribute__((visibility("default")))
#endif

#endif /* R717_EXPORT_H */
