# Builds the example host with the pkg-config line of examples/hello-host/README.md, the
# installed pkg-config files being the only ones pkg-config sees, and runs it.
include(${CMAKE_CURRENT_LIST_DIR}/package_test.cmake)
require_arguments(PREFIX LIBDIR HOST_SOURCE HOST_FLAGS C_COMPILER WORK)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/${LIBDIR}/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
set(line "${C_COMPILER} -m32 ${HOST_FLAGS} hello_host.c $(pkg-config --cflags --libs polyedit)")
string(APPEND line " -Wl,-rpath,$(pkg-config --variable=libdir polyedit) -o ${WORK}/hello-host")
run_checked("building the host with pkg-config" WORKING_DIRECTORY ${HOST_SOURCE}
            COMMAND sh -c "${line}")
check_host_output(${WORK}/hello-host ${WORK}/hello-host.png)
