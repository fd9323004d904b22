/** \file
 * R717_API marks the declarations the shared library exports; everything
 * else in it is hidden. Usable from C and C++.
 *
 * Windows: the DLL's own sources are compiled with R717_BUILDING_DLL and
 * export what is marked; a program that uses r717.dll imports it. A program
 * that links the library's objects statically defines R717_STATIC. */
#ifndef R717_EXPORT_H
#define R717_EXPORT_H

/** \def R717_API
 * Marks a declaration that the library exports (visibility default, or
 * dllexport / dllimport on Windows). */
#if defined(_WIN32)
#if defined(R717_STATIC)
#define R717_API
#elif defined(R717_BUILDING_DLL)
#define R717_API __declspec(dllexport)
#else
#define R717_API __declspec(dllimport)
#endif
#else
#define R717_API __attribute__((visibility("default")))
#endif

#endif /* R717_EXPORT_H */
