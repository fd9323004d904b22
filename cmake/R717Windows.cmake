# The Windows DLL (MinGW-w64; docs/windows.md): r717.dll with the import
# library libr717.dll.a. The objects export what the headers mark R717_API
# and nothing else; the GCC runtime is linked in, so that the DLL needs only
# system DLLs.
set_target_properties(r717 PROPERTIES
  PREFIX ""
  IMPORT_PREFIX "lib"
  IMPORT_SUFFIX ".dll.a")
# The module-definition file of the exports, for MSVC's lib.exe.
set(R717_DEF_FILE ${PROJECT_BINARY_DIR}/r717.def)
target_link_options(r717 PRIVATE -static -Wl,--exclude-all-symbols -Wl,--output-def,${R717_DEF_FILE})
install(FILES ${R717_DEF_FILE} DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The programs built with it too: they need only r717.dll beside them.
add_link_options(-static)
# The static objects are for the white-box tests, which a Windows build has not.
set_target_properties(r717_static PROPERTIES EXCLUDE_FROM_ALL ON)
target_compile_definitions(r717_static INTERFACE R717_STATIC)

# 32-bit Windows: VBA there calls __stdcall only. The DLL also exports a
# __stdcall form of every C function, named <function>_stdcall, both
# undecorated (for VBA's Declare ... Alias) and decorated with its @n (for C
# programs that link the import library); the cdecl functions stay as they
# are.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  target_sources(r717_objects PRIVATE ${PROJECT_SOURCE_DIR}/bindings/vba/r717_stdcall.c)
  target_link_options(r717 PRIVATE -Wl,--add-stdcall-alias)
endif()
