# The control: module POLYEDIT (libpolyedit.so).
#  - polyedit_store: the document store (store/), a static library with no window or DC,
#    linked into the module and into the store's unit tests;
#  - polyedit_objs: the rest of the control; polyedit (shared) and polyedit_static (for unit
#    tests of the layout and the display) are built from the same objects;
#  - polyedit_diag: the debug dump, a library of its own that nothing in the control calls.
file(GLOB STORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/store/*.cpp)
if(STORE_SOURCES)
  add_library(polyedit_store STATIC ${STORE_SOURCES})
  target_include_directories(polyedit_store PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(polyedit_store PUBLIC win16)
endif()

set(CONTROL_SOURCES)
foreach(dir control layout display interact edit print res)
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND CONTROL_SOURCES ${dir_sources})
endforeach()

if(CONTROL_SOURCES AND TARGET polyedit_store)
  add_library(polyedit_objs OBJECT ${CONTROL_SOURCES})
  target_include_directories(polyedit_objs PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(polyedit_objs PUBLIC win16)

  add_library(polyedit SHARED $<TARGET_OBJECTS:polyedit_objs>)
  target_link_libraries(polyedit PRIVATE polyedit_store PUBLIC win16)
  target_include_directories(polyedit PUBLIC ${CMAKE_SOURCE_DIR}/include)

  add_library(polyedit_static STATIC $<TARGET_OBJECTS:polyedit_objs>)
  target_link_libraries(polyedit_static PUBLIC polyedit_store win16)
  target_include_directories(polyedit_static PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
endif()

file(GLOB DIAG_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/diag/*.cpp)
if(DIAG_SOURCES AND TARGET polyedit_static)
  add_library(polyedit_diag STATIC ${DIAG_SOURCES})
  target_include_directories(polyedit_diag PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(polyedit_diag PUBLIC polyedit_static)
endif()
