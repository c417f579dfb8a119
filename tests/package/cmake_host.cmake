# Builds the example host against the installed package alone, through its CMake package
# and the toolchain file installed with it, and runs it.
include(${CMAKE_CURRENT_LIST_DIR}/package_test.cmake)
require_arguments(PREFIX LIBDIR VERSION HOST_SOURCE HOST_FLAGS WORK)

file(REMOVE_RECURSE ${WORK})
# CFLAGS and LDFLAGS add to the toolchain's -m32 instead of replacing it.
set(ENV{CFLAGS} "${HOST_FLAGS}")
set(ENV{LDFLAGS} "${HOST_FLAGS}")
set(package_dir ${PREFIX}/${LIBDIR}/cmake/PolyEdit)
run_checked("configuring the host" COMMAND ${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${WORK}
            -DCMAKE_TOOLCHAIN_FILE=${package_dir}/i386.cmake -DCMAKE_PREFIX_PATH=${PREFIX})
file(STRINGS ${WORK}/CMakeCache.txt found REGEX "^PolyEdit_DIR:")
if(NOT found STREQUAL "PolyEdit_DIR:PATH=${package_dir}")
  message(FATAL_ERROR "the host found another package: ${found}")
endif()
run_checked("building the host" COMMAND ${CMAKE_COMMAND} --build ${WORK})
check_host_output(${WORK}/hello-host ${WORK}/hello-host.png)
