# Installation, the files consumers find the library by (CMake package
# configuration, pkg-config) and the CPack packages: a .tar.gz of the whole
# installation and the Debian packages libr717-<major> (runtime), libr717-dev
# and r717 (the tool). Every version below is the project's.
#
# Install components: runtime (the shared library), dev (headers, the
# link-time name, CMake and pkg-config files, and anything installed without
# a component), tool (bin/r717 and its manual page), docs (LICENSE and
# CHANGELOG.md of a plain installation), python (only on request).

set(R717_SUMMARY "Ammonia (R717) properties from tables over pressure and quality")
set(R717_PACKAGE_CONTACT "r717 developers <r717-developers@example.org>"
  CACHE STRING "Maintainer named in the Debian packages")
set(R717_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/r717)
set(R717_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS r717 EXPORT r717Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(DIRECTORY include/r717 DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)

# find_package(r717)
install(EXPORT r717Targets NAMESPACE r717:: DESTINATION ${R717_CMAKE_DIR} COMPONENT dev)
include(CMakePackageConfigHelpers)
configure_package_config_file(cmake/r717Config.cmake.in
  ${PROJECT_BINARY_DIR}/r717Config.cmake
  INSTALL_DESTINATION ${R717_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/r717ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/r717Config.cmake
  ${PROJECT_BINARY_DIR}/r717ConfigVersion.cmake
  DESTINATION ${R717_CMAKE_DIR} COMPONENT dev)

# pkg-config: the prefix is found from the file's own place, so the same
# file serves every prefix, an unpacked archive or package included.
# Absolute install directories are written as they are.
file(RELATIVE_PATH R717_PC_PREFIX /prefix/${R717_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" R717_PC_PREFIX "${R717_PC_PREFIX}")
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    set(R717_PC_${kind} "${CMAKE_INSTALL_${kind}}")
  else()
    set(R717_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
configure_file(cmake/r717.pc.in ${PROJECT_BINARY_DIR}/r717.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/r717.pc DESTINATION ${R717_PKGCONFIG_DIR} COMPONENT dev)

# The licence and the changelog of a plain installation (and the archive).
install(FILES LICENSE CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT docs)

# ---- Debian ----
set(R717_DEB_RUNTIME libr717-${PROJECT_VERSION_MAJOR})

# Day of the week (Mon ... Sun) of a date, by Zeller's congruence.
function(r717_weekday year month day out)
  if(month LESS 3)
    math(EXPR month "${month} + 12")
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR index "(${day} + (13 * (${month} + 1)) / 5 + ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + 5) % 7")
  set(names Mon Tue Wed Thu Fri Sat Sun)
  list(GET names ${index} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The Debian changelog and the manual page date this version as CHANGELOG.md
# does, so they cannot disagree; a version without an entry there stops the
# configuration.
file(STRINGS CHANGELOG.md R717_RELEASE_LINE
  REGEX "^## \\[${PROJECT_VERSION}\\] - [0-9]+-[0-9]+-[0-9]+$")
if(NOT R717_RELEASE_LINE MATCHES "([0-9]+)-([0-9]+)-([0-9]+)$")
  message(FATAL_ERROR "CHANGELOG.md has no entry \"## [${PROJECT_VERSION}] - YYYY-MM-DD\"")
endif()
set(R717_RELEASE_ISO_DATE "${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3}")
set(R717_RELEASE_DAY_OF_MONTH ${CMAKE_MATCH_3})
set(R717_RELEASE_YEAR ${CMAKE_MATCH_1})
math(EXPR R717_RELEASE_MONTH "1${CMAKE_MATCH_2} - 100")
math(EXPR R717_RELEASE_DAY "1${CMAKE_MATCH_3} - 100")
r717_weekday(${R717_RELEASE_YEAR} ${R717_RELEASE_MONTH} ${R717_RELEASE_DAY} R717_RELEASE_WEEKDAY)
math(EXPR month_index "${R717_RELEASE_MONTH} - 1")
set(R717_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET R717_MONTHS ${month_index} R717_RELEASE_MONTH_NAME)
set(R717_RELEASE_DATE
  "${R717_RELEASE_WEEKDAY}, ${R717_RELEASE_DAY_OF_MONTH} ${R717_RELEASE_MONTH_NAME} ${R717_RELEASE_YEAR} 00:00:00 +0000")
configure_file(cmake/changelog.Debian.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)

# Compressed as Debian wants documentation: at most, without a time stamp.
find_program(R717_GZIP gzip)
function(r717_gzip file)
  execute_process(COMMAND ${R717_GZIP} -9nc ${file} OUTPUT_FILE ${file}.gz)
endfunction()

# The tool's manual page, with this version and release date.
if(R717_BUILD_TOOLS)
  configure_file(docs/r717.1.in ${PROJECT_BINARY_DIR}/man/r717.1 @ONLY)
  set(R717_MANUAL ${PROJECT_BINARY_DIR}/man/r717.1)
  if(R717_GZIP)
    r717_gzip(${R717_MANUAL})
    set(R717_MANUAL ${R717_MANUAL}.gz)
  endif()
  install(FILES ${R717_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
endif()

# Each Debian package carries the licence as its copyright file and the
# changelog. Only component installations (CPack's) put them there.
if(R717_GZIP)
  r717_gzip(${PROJECT_BINARY_DIR}/debian/changelog)
endif()
function(r717_debian_docs component package)
  set(dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
  install(FILES LICENSE DESTINATION ${dir} RENAME copyright
    COMPONENT ${component} EXCLUDE_FROM_ALL)
  if(R717_GZIP)
    install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${dir}
      COMPONENT ${component} EXCLUDE_FROM_ALL)
  endif()
endfunction()

set(R717_DEB_COMPONENTS runtime dev)
if(R717_BUILD_TOOLS)
  list(APPEND R717_DEB_COMPONENTS tool)
endif()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${R717_DEB_RUNTIME})
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libr717-dev)
set(CPACK_DEBIAN_TOOL_PACKAGE_NAME r717)
foreach(component ${R717_DEB_COMPONENTS})
  string(TOUPPER ${component} upper)
  r717_debian_docs(${component} ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
endforeach()

# ---- CPack ----
# Only where r717 is the project built, never inside one that adds it with
# add_subdirectory: CPack's configuration is the top-level project's.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()
set(CPACK_PACKAGE_NAME r717)
set(CPACK_PACKAGE_VENDOR "the r717 developers")
set(CPACK_PACKAGE_CONTACT "${R717_PACKAGE_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
# Debian packages by default where their tools are (Debian: dpkg-dev, file).
set(CPACK_GENERATOR TGZ)
find_program(R717_DPKG_DEB dpkg-deb)
find_program(R717_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(R717_FILE file)
if(R717_DPKG_DEB AND R717_DPKG_SHLIBDEPS AND R717_FILE)
  list(APPEND CPACK_GENERATOR DEB)
else()
  message(STATUS "r717 Debian packages: off (needs dpkg-deb, dpkg-shlibdeps and file)")
endif()

# The archive: one tree of everything a plain installation holds.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

# The Debian packages: one per component.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${R717_DEB_COMPONENTS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The linker cache is updated by dpkg's ldconfig trigger.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION science)

# Package descriptions: the synopsis, then paragraphs separated by empty
# lines (CPack indents them as Debian wants).
string(CONCAT R717_DEB_ABOUT
  "Thermodynamic and transport properties of ammonia (refrigerant R717) for\n"
  "engineering simulation programs, interpolated bilinearly or bicubically\n"
  "in single-precision tables over pressure and generalised quality. Calls\n"
  "take nanoseconds, never allocate and answer any input.\n\n")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "ammonia (R717) property library\n${R717_DEB_ABOUT}This package holds the shared library.")
set(CPACK_COMPONENT_DEV_DESCRIPTION
  "ammonia (R717) property library - development files\n${R717_DEB_ABOUT}This package holds the C and C++ headers and the files that CMake\n(find_package) and pkg-config find the library by.")
set(CPACK_COMPONENT_TOOL_DESCRIPTION
  "ammonia (R717) properties on the command line\n${R717_DEB_ABOUT}This package holds the command-line tool r717: states from two inputs,\nsaturation records and tables, unit conversions.")
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_COMPONENT_TOOL_DEPENDS runtime)

# `make package_source`: the sources without build folders or history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build[^/]*/" "/out/")

include(CPack)
