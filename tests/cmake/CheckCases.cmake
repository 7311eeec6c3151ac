# What the check scripts of this folder share. A case is one string whose
# fields are split at "|"; a run of the check is read as all it printed, each
# stretch of white space made one space; faults are gathered case by case and
# reported together at the end.

# Sets the variables named after `entry` to its fields, in order.
function(mb_case_fields entry)
  string(REPLACE "|" ";" parts "${entry}")
  set(i 0)
  foreach(var ${ARGN})
    list(GET parts ${i} value)
    set(${var} "${value}" PARENT_SCOPE)
    math(EXPR i "${i} + 1")
  endforeach()
endfunction()

# Runs the command that follows; `rc` is set to its result and `text` to what
# it printed, white space folded.
function(mb_case_run text rc)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  string(REGEX REPLACE "[ \t\r\n]+" " " folded "${out}${err}")
  set(${text} "${folded}" PARENT_SCOPE)
  set(${rc} "${result}" PARENT_SCOPE)
endfunction()

# Adds a fault of case `name` to the list named `list_var` when `text` does
# not hold `expected` (its white space folded too).
function(mb_case_expect list_var name text expected)
  string(REGEX REPLACE "[ \t\r\n]+" " " expected "${expected}")
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    set(found "${${list_var}}")
    list(APPEND found "${name}: no \"${expected}\" in: ${text}")
    set(${list_var} "${found}" PARENT_SCOPE)
  endif()
endfunction()

# Stops the script with the faults of the list named `list_var`, one a line,
# if there are any.
function(mb_case_report list_var)
  set(found "${${list_var}}")
  if(found)
    list(JOIN found "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()
