# Helpers of the package tests (cmake -P scripts).

# Fails the test unless every named variable was passed with -D.
function(require_arguments)
  foreach(name ${ARGN})
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE}: -D${name}=... is missing")
    endif()
  endforeach()
endfunction()

# Runs a command; fails the test with its output unless it exits with 0. The standard
# output is left in <out_var> when given (OUTPUT out_var).
function(run_checked what)
  cmake_parse_arguments(RUN "" "OUTPUT;WORKING_DIRECTORY" "COMMAND" ${ARGN})
  if(NOT RUN_WORKING_DIRECTORY)
    set(RUN_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  execute_process(COMMAND ${RUN_COMMAND} WORKING_DIRECTORY ${RUN_WORKING_DIRECTORY}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${RUN_COMMAND}\n${out}\n${err}")
  endif()
  if(RUN_OUTPUT)
    set(${RUN_OUTPUT} "${out}" PARENT_SCOPE)
  endif()
endfunction()

# Fails unless file is a PNG picture.
function(expect_png file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no picture at ${file}")
  endif()
  file(READ ${file} signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG picture (it begins ${signature})")
  endif()
endfunction()

# Runs the example host with a picture to write and checks what it prints: the control's
# module loaded from the installed prefix, and the text read back in both stream forms.
function(check_host_output program picture)
  # Through a file read as hex: execute_process and file(READ) would turn CR LF into LF.
  execute_process(COMMAND ${program} ${picture} RESULT_VARIABLE status
                  OUTPUT_FILE ${picture}.txt ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the example host failed (${status}):\n${err}")
  endif()
  file(READ ${picture}.txt out)
  if(NOT out MATCHES "^(module: POLYEDIT [0-9.]+ \\(FileVersion [0-9.]+\\) from ([^\n]+)\n)")
    message(FATAL_ERROR "the host printed no module line:\n${out}")
  endif()
  set(module_line "${CMAKE_MATCH_1}")
  file(REAL_PATH "${CMAKE_MATCH_2}" loaded)
  file(REAL_PATH "${PREFIX}/${LIBDIR}/libpolyedit.so" installed)
  if(NOT loaded STREQUAL installed)
    message(FATAL_ERROR "the host loaded ${loaded}, not the installed ${installed}")
  endif()
  string(CONCAT expected "${module_line}"
    "coded: ~E~Hello from an installed POLYEDIT. ~C~Ahoj!\r\n~E~Each language has its own font.\n"
    "plain: Hello from an installed POLYEDIT. Ahoj!\r\nEach language has its own font.\n")
  string(HEX "${expected}" expected_hex)
  file(READ ${picture}.txt out_hex HEX)
  if(NOT out_hex STREQUAL expected_hex)
    message(FATAL_ERROR "the host read back other text:\n${out_hex}\nexpected:\n${expected_hex}")
  endif()
  expect_png(${picture})
endfunction()
