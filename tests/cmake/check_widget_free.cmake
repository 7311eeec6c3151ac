# Runs the Widgets check over the fixture project, one case at a time:
# cmake -DMB_ROOT=<source> -DWORK=<folder> -P check_widget_free.cmake
set(cases
  "clean|fixture: the check passed"
  "public|mb_core -> Qt6::Widgets"
  "private|mb_core -> Qt6::PrintSupport"
  "alias|mb_core -> Qt6::Widgets"
  "through_ui|mb_core -> mb_middle -> mb_core_ui"
  "genex|mb_core -> Qt6::Widgets"
  "deeper|mb_deeper -> Qt6::PrintSupport")
set(faults)
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  file(REMOVE_RECURSE ${WORK}/${name})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -G Ninja -S ${MB_ROOT}/tests/cmake/widget_free -B ${WORK}/${name}
            -DCASE=${name} -DMB_ROOT=${MB_ROOT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${out}${err}")
  set(refused FALSE)
  if(text MATCHES "Only libraries named \\*_ui may link")
    set(refused TRUE)
  endif()
  if(name STREQUAL "clean" AND refused)
    list(APPEND faults "${name}: refused a clean project")
  elseif(NOT name STREQUAL "clean" AND NOT refused)
    list(APPEND faults "${name}: not refused")
  endif()
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    list(APPEND faults "${name}: no \"${expected}\" in: ${text}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
