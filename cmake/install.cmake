# Installing into a prefix (cmake --install BUILD [--prefix PREFIX]):
#   lib/        libwin16.so and libpolyedit.so, with their versioned names;
#   include/    win16/windows.h and win16/winhost.h; polyedit/include/polyedit.h with the
#               table it includes, polyedit/control/messages.h (the source layout, so the
#               header's own include holds);
#   bin/        polyedit-demo, polyedit-editor and polyedit-convert (each where its target
#               exists);
#   lib/cmake/PolyEdit/   the CMake package (PolyEdit::win16, PolyEdit::polyedit) and the
#               i386 toolchain file a host configures with;
#   lib/pkgconfig/        win16.pc and polyedit.pc.
# Every path is relative to the prefix, so the installed tree may be moved as a whole.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(POLYEDIT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/PolyEdit)
set(POLYEDIT_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(POLYEDIT_WIN16_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/win16)
set(POLYEDIT_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/polyedit/include)

# ---- Libraries ----
# LoadLibrary ("POLYEDIT.DLL") opens libpolyedit.so, the unversioned name, next to the
# program or else through libwin16.so's run path ($ORIGIN: the library folder). That name
# is therefore needed to run a host, not only to build one, and is installed with the rest.
install(TARGETS win16 polyedit LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# ---- Headers ----
install(FILES ${CMAKE_SOURCE_DIR}/platform/include/windows.h
              ${CMAKE_SOURCE_DIR}/platform/include/winhost.h
        DESTINATION ${POLYEDIT_WIN16_INCLUDE_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/include/polyedit.h DESTINATION ${POLYEDIT_INCLUDE_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/control/messages.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/polyedit/control)

# ---- Programs ----
# Installed programs find the libraries through $ORIGIN/<bin to lib>. A program whose
# target name is too general for a shared bin folder is renamed there.
file(RELATIVE_PATH POLYEDIT_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})

function(polyedit_install_program target installed_name)
  if(NOT TARGET ${target})
    return()
  endif()
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${POLYEDIT_BIN_TO_LIB}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(installed_name STREQUAL target)
    return()
  endif()
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    message(STATUS \"Renaming: \${bin}/$<TARGET_FILE_NAME:${target}> -> ${installed_name}\")
    file(RENAME \"\${bin}/$<TARGET_FILE_NAME:${target}>\" \"\${bin}/${installed_name}\")
    list(REMOVE_ITEM CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/$<TARGET_FILE_NAME:${target}>\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/${installed_name}\")")
endfunction()

polyedit_install_program(demo polyedit-demo)
polyedit_install_program(editor polyedit-editor)
polyedit_install_program(polyedit-convert polyedit-convert)

# ---- CMake package ----
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/PolyEditConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/PolyEditConfig.cmake
  INSTALL_DESTINATION ${POLYEDIT_PACKAGE_DIR}
  PATH_VARS CMAKE_INSTALL_LIBDIR POLYEDIT_WIN16_INCLUDE_DIR POLYEDIT_INCLUDE_DIR)
# The version file also refuses a consumer that is not 32-bit.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/PolyEditConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/PolyEditConfig.cmake
              ${CMAKE_BINARY_DIR}/package/PolyEditConfigVersion.cmake
              ${CMAKE_SOURCE_DIR}/cmake/i386.cmake
        DESTINATION ${POLYEDIT_PACKAGE_DIR})

# ---- pkg-config ----
# The files find the prefix from their own folder (${pcfiledir}), so they stay right
# whatever prefix the tree is installed under.
file(RELATIVE_PATH POLYEDIT_PKGCONFIG_TO_PREFIX /prefix/${POLYEDIT_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" POLYEDIT_PKGCONFIG_TO_PREFIX "${POLYEDIT_PKGCONFIG_TO_PREFIX}")
foreach(pc win16 polyedit)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/${pc}.pc.in ${CMAKE_BINARY_DIR}/package/${pc}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/package/${pc}.pc DESTINATION ${POLYEDIT_PKGCONFIG_DIR})
endforeach()
