# Runs the Widgets check over the fixture project, one case at a time:
# cmake -DMB_ROOT=<source> -DWORK=<folder> -P check_widget_free.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)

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
  mb_case_fields("${c}" name expected)
  file(REMOVE_RECURSE ${WORK}/${name})
  mb_case_run(text rc ${CMAKE_COMMAND} -G Ninja -S ${MB_ROOT}/tests/cmake/widget_free -B ${WORK}/${name}
              -DCASE=${name} -DMB_ROOT=${MB_ROOT})
  set(refused FALSE)
  if(text MATCHES "Only libraries named \\*_ui may link")
    set(refused TRUE)
  endif()
  if(name STREQUAL "clean" AND refused)
    list(APPEND faults "${name}: refused a clean project")
  elseif(NOT name STREQUAL "clean" AND NOT refused)
    list(APPEND faults "${name}: not refused")
  endif()
  mb_case_expect(faults "${name}" "${text}" "${expected}")
endforeach()
mb_case_report(faults)
