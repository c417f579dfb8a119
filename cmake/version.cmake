# The project's version (project() in the top-level CMakeLists.txt) in its three places:
#  - the version block of the module's resources, through the generated polyedit_version.h;
#  - the sonames: libpolyedit.so.MAJOR and libwin16.so.MAJOR, files named MAJOR.MINOR.PATCH;
#  - the installed package (cmake/install.cmake): the CMake package version and both
#    pkg-config files.
set(POLYEDIT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/res/version.h.in ${POLYEDIT_GENERATED_DIR}/polyedit_version.h
               @ONLY)

if(TARGET polyedit_objs)
  target_include_directories(polyedit_objs PRIVATE ${POLYEDIT_GENERATED_DIR})
endif()

foreach(library win16 polyedit)
  if(TARGET ${library})
    set_target_properties(${library} PROPERTIES
      VERSION ${PROJECT_VERSION}
      SOVERSION ${PROJECT_VERSION_MAJOR})
  endif()
endforeach()
