# The control: module POLYEDIT (libpolyedit.so) and, for unit tests, the same objects as a
# static library. The debug dump lives in its own library that nothing in the control calls.
set(POLYEDIT_DIRS control store layout display interact edit print res)
set(POLYEDIT_SOURCES)
foreach(dir ${POLYEDIT_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND POLYEDIT_SOURCES ${dir_sources})
endforeach()

if(POLYEDIT_SOURCES)
  add_library(polyedit_objs OBJECT ${POLYEDIT_SOURCES})
  target_include_directories(polyedit_objs PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(polyedit_objs PUBLIC win16)

  add_library(polyedit SHARED $<TARGET_OBJECTS:polyedit_objs>)
  target_link_libraries(polyedit PUBLIC win16)
  target_include_directories(polyedit PUBLIC ${CMAKE_SOURCE_DIR}/include)

  add_library(polyedit_static STATIC $<TARGET_OBJECTS:polyedit_objs>)
  target_link_libraries(polyedit_static PUBLIC win16)
  target_include_directories(polyedit_static PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
endif()

file(GLOB DIAG_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/diag/*.cpp)
if(DIAG_SOURCES)
  add_library(polyedit_diag STATIC ${DIAG_SOURCES})
  target_include_directories(polyedit_diag PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(polyedit_diag PUBLIC win16)
endif()
