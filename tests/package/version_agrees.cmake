# The one version (VERSION, from project()) in its three places: the version block of the
# installed module as a host reads it, the sonames and file names of both libraries, and
# the package version of the CMake package and of both pkg-config files.
include(${CMAKE_CURRENT_LIST_DIR}/package_test.cmake)
require_arguments(PREFIX LIBDIR VERSION HOST)

string(REGEX MATCH "^[0-9]+" major ${VERSION})
set(wrong)

# The version block: fixed file version VERSION.0 and the FileVersion string VERSION.
run_checked("the example host" COMMAND ${HOST} OUTPUT out)
string(REGEX MATCH "^module: POLYEDIT ([0-9.]+) \\(FileVersion ([0-9.]+)\\)" line "${out}")
if(NOT CMAKE_MATCH_1 STREQUAL "${VERSION}.0" OR NOT CMAKE_MATCH_2 STREQUAL VERSION)
  list(APPEND wrong "version block: '${line}'")
endif()

# The libraries: soname lib<name>.so.MAJOR, file lib<name>.so.VERSION.
foreach(library win16 polyedit)
  set(link ${PREFIX}/${LIBDIR}/lib${library}.so)
  run_checked("readelf" COMMAND readelf -d ${link} OUTPUT dynamic)
  string(REGEX MATCH "Library soname: \\[([^]]*)\\]" ignored "${dynamic}")
  if(NOT CMAKE_MATCH_1 STREQUAL "lib${library}.so.${major}")
    list(APPEND wrong "soname of lib${library}.so: '${CMAKE_MATCH_1}'")
  endif()
  file(REAL_PATH ${link} file)
  get_filename_component(file ${file} NAME)
  if(NOT file STREQUAL "lib${library}.so.${VERSION}")
    list(APPEND wrong "file of lib${library}.so: '${file}'")
  endif()
endforeach()

# The CMake package, as find_package reads its version file.
set(PACKAGE_FIND_VERSION ${VERSION})
set(PACKAGE_FIND_VERSION_MAJOR ${major})
include(${PREFIX}/${LIBDIR}/cmake/PolyEdit/PolyEditConfigVersion.cmake)
if(NOT PACKAGE_VERSION STREQUAL VERSION OR NOT PACKAGE_VERSION_EXACT)
  list(APPEND wrong "CMake package: '${PACKAGE_VERSION}'")
endif()

# The pkg-config files.
set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/${LIBDIR}/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
foreach(pc win16 polyedit)
  run_checked("pkg-config" COMMAND pkg-config --modversion ${pc} OUTPUT pc_version)
  string(STRIP "${pc_version}" pc_version)
  if(NOT pc_version STREQUAL VERSION)
    list(APPEND wrong "${pc}.pc: '${pc_version}'")
  endif()
endforeach()

if(wrong)
  string(REPLACE ";" "\n  " wrong "${wrong}")
  message(FATAL_ERROR "not at version ${VERSION}:\n  ${wrong}")
endif()
