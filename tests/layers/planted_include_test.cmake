# Builds TARGET (planted_includes.cpp) in BUILD_DIR and wants the build to fail
# on each unlinked include with a message that names the file, the include
# and the library to link to, and on nothing else.
set(file tests/layers/planted_includes.cpp)
set(refused "fifodialog/fifo_dialog.h fifodialog" "programs/dialog_program.h dialogprogram")
set(allowed coe/coe_reader.h)

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${file} compiled, though it includes folders its library does not link to")
endif()

function(escaped text out)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

escaped(${file} file_pattern)
foreach(case IN LISTS refused)
  separate_arguments(case)
  list(GET case 0 include)
  list(GET case 1 library)
  escaped("${include} is in the library ${library}, which this target does not link to" text)
  escaped(${include} include_pattern)
  if(NOT output MATCHES "${file_pattern}:[0-9]+:\n[^\n]*/${include_pattern}:1:2: error: (#error )?\"${text}\"")
    message(FATAL_ERROR "No message that ${file} may not include ${include} without linking to ${library}:\n${output}")
  endif()
endforeach()
foreach(include IN LISTS allowed)
  if(output MATCHES "unlinked/${include}")
    message(FATAL_ERROR "${file} may include ${include} through its links, yet its build refused it:\n${output}")
  endif()
endforeach()
