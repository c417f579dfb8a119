# Installs the build into PREFIX (emptied first), checks that the tree holds what a host
# needs, and runs the installed demo from there: a program of the prefix finds the
# libraries and the control's module without help.
include(${CMAKE_CURRENT_LIST_DIR}/package_test.cmake)
require_arguments(BUILD_DIR PREFIX LIBDIR BINDIR VERSION PROGRAMS WORK)

file(REMOVE_RECURSE ${PREFIX} ${WORK})
file(MAKE_DIRECTORY ${WORK})
run_checked("cmake --install" COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

string(REGEX MATCH "^[0-9]+" major ${VERSION})
set(expected
  include/win16/windows.h
  include/win16/winhost.h
  include/polyedit/include/polyedit.h
  include/polyedit/control/messages.h
  ${LIBDIR}/cmake/PolyEdit/PolyEditConfig.cmake
  ${LIBDIR}/cmake/PolyEdit/PolyEditConfigVersion.cmake
  ${LIBDIR}/cmake/PolyEdit/i386.cmake
  ${LIBDIR}/pkgconfig/win16.pc
  ${LIBDIR}/pkgconfig/polyedit.pc)
foreach(library win16 polyedit)
  list(APPEND expected ${LIBDIR}/lib${library}.so ${LIBDIR}/lib${library}.so.${major}
                       ${LIBDIR}/lib${library}.so.${VERSION})
endforeach()
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program ${programs})
  list(APPEND expected ${BINDIR}/${program})
endforeach()
set(missing)
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the installed tree lacks: ${missing}")
endif()
if(EXISTS ${PREFIX}/${BINDIR}/demo)
  message(FATAL_ERROR "the demo was installed as ${BINDIR}/demo, not polyedit-demo")
endif()

run_checked("the installed demo" WORKING_DIRECTORY ${WORK}
            COMMAND ${PREFIX}/${BINDIR}/polyedit-demo -o ${WORK}/demo.png)
expect_png(${WORK}/demo.png)
