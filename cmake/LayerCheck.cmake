# Layers enforced on the sources, beside the link check of WidgetFree.cmake:
# - a folder of src/ includes a folder above it only through that folder's
#   screen contracts (*Contract.h, or *Contracts.h for a few together), which
#   are headers only;
# - the folders at the bottom (BASE: the platform and the frame) include no
#   folder above them at all, contracts neither: everything stands on them;
# - no file under a screens/ folder holds SQL: a screen calls its core, whose
#   named functions bind their parameters.
#
# mb_check_layers(DIR LAYERS <lowest> ... <highest> [BASE <folder> ...]) reads
# every .cpp and .h under DIR and stops the configure naming each file, line
# and include or statement that breaks a rule. As a script it checks a tree:
#   cmake -DMB_LAYER_SRC=<dir> -DMB_LAYERS=a,b,c [-DMB_LAYER_BASE=a] -P LayerCheck.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
endif()

# The string literals that open an SQL statement. Our statements are written
# in upper-case keywords over lower-case names, which no caption is. (CMake's
# expressions hold few groups: lines are picked out first, then told apart.)
set(_mb_sql_candidate "\"[(]?[ ]*(SELECT|INSERT|REPLACE|UPDATE|DELETE|WITH|PRAGMA|CREATE|DROP|ALTER) ")
set(_mb_sql_statements
    "\"[(]?[ ]*SELECT (DISTINCT )?([a-z0-9_*(]|[A-Z]+ ?\\()"
    "\"[(]?[ ]*(INSERT (OR [A-Z]+ )?INTO|REPLACE INTO|DELETE FROM) [a-z_]"
    "\"[(]?[ ]*UPDATE ([a-z_]+ SET |\")"
    "\"[(]?[ ]*WITH (RECURSIVE )?[a-z_]+ ?(\\(| AS )"
    "\"[(]?[ ]*PRAGMA [a-z_]"
    "\"[(]?[ ]*(CREATE|DROP|ALTER) (TABLE|INDEX|VIEW|TRIGGER|TEMP|UNIQUE) ")
set(_mb_include_line "^[ \t]*#[ \t]*include[ \t]*\"([a-z0-9_]+)/([^\"]*)\"")

# The line number (from 1) of the first `text` in `content` at or after the
# character `from`, 0 when absent; `next` is where the next search starts.
function(_mb_line_of content from text out next)
  string(SUBSTRING "${content}" ${from} -1 rest)
  string(FIND "${rest}" "${text}" at)
  if(at LESS 0)
    set(${out} 0 PARENT_SCOPE)
    set(${next} ${from} PARENT_SCOPE)
    return()
  endif()
  math(EXPR at "${from} + ${at}")
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks n)
  math(EXPR n "${n} + 1")
  string(LENGTH "${text}" len)
  math(EXPR after "${at} + ${len}")
  set(${out} ${n} PARENT_SCOPE)
  set(${next} ${after} PARENT_SCOPE)
endfunction()

# The faults of the tree under `dir` as a list, each "path:line: what".
function(mb_layer_faults dir layers base out)
  get_filename_component(dir "${dir}" ABSOLUTE)
  get_filename_component(label "${dir}" NAME)
  set(faults)

  file(GLOB entries RELATIVE "${dir}" "${dir}/*")
  foreach(e ${entries})
    if(IS_DIRECTORY "${dir}/${e}" AND NOT e IN_LIST layers)
      list(APPEND faults "${label}/${e}: the folder has no place in the layer order (src/CMakeLists.txt)")
    endif()
  endforeach()

  file(GLOB_RECURSE files RELATIVE "${dir}" "${dir}/*.cpp" "${dir}/*.h")
  list(SORT files)
  foreach(rel ${files})
    string(REGEX MATCH "^[^/]+" own "${rel}")
    if(own STREQUAL rel)
      continue()
    endif()
    list(FIND layers "${own}" ownRank)
    if(ownRank LESS 0)
      continue()
    endif()
    if(rel MATCHES "Contracts?\\.cpp$")
      list(APPEND faults "${label}/${rel}: a contract is a header only; its code belongs to its screen")
    endif()
    set(screens FALSE)
    set(pattern "${_mb_include_line}")
    if(rel MATCHES "/screens/")
      set(screens TRUE)
      set(pattern "(${_mb_include_line})|(${_mb_sql_candidate})")
    endif()
    file(STRINGS "${dir}/${rel}" hits REGEX "${pattern}")
    if(NOT hits)
      continue()
    endif()
    set(content)
    set(from 0)
    foreach(hit ${hits})
      if(hit MATCHES "${_mb_include_line}")
        set(to "${CMAKE_MATCH_1}")
        set(header "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        list(FIND layers "${to}" toRank)
        if(toRank LESS_EQUAL ownRank)
          continue()
        endif()
        if(own IN_LIST base)
          set(why "${to} is above ${own}, which stands below every other folder and includes none of them")
        elseif(header MATCHES "Contracts?\\.h$")
          continue()
        else()
          set(why "${to} is above ${own}: only its *Contract.h headers may be included from here")
        endif()
        set(what "includes \"${header}\" (${why})")
        set(needle "\"${header}\"")
      elseif(screens)
        set(statement)
        foreach(sql ${_mb_sql_statements})
          if(hit MATCHES "${sql}")
            string(REGEX MATCH "${sql}.*" statement "${hit}")
            break()
          endif()
        endforeach()
        if(NOT statement)
          continue()
        endif()
        # The literal as written, up to its closing quote when on this line.
        string(REGEX REPLACE "^(\"[^\"]*\"?).*$" "\\1" statement "${statement}")
        set(what "SQL in a screens file: ${statement}")
        set(needle "${hit}")
      else()
        continue()
      endif()
      if(NOT content)
        file(READ "${dir}/${rel}" content)
      endif()
      _mb_line_of("${content}" ${from} "${needle}" line from)
      list(APPEND faults "${label}/${rel}:${line}: ${what}")
    endforeach()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

function(mb_check_layers dir)
  cmake_parse_arguments(ARG "" "" "LAYERS;BASE" ${ARGN})
  mb_layer_faults("${dir}" "${ARG_LAYERS}" "${ARG_BASE}" faults)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR
      "The layers of the sources are broken: a folder includes a folder above it only through its "
      "*Contract.h headers, and no screens/ file holds SQL. These break them:\n  ${text}\n"
      "Move the code to the lowest folder that owns it, and a screen's statements into its core as "
      "named functions with bound parameters.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND MB_LAYER_SRC)
  string(REPLACE "," ";" layers "${MB_LAYERS}")
  string(REPLACE "," ";" base "${MB_LAYER_BASE}")
  mb_check_layers("${MB_LAYER_SRC}" LAYERS ${layers} BASE ${base})
  message(STATUS "Layers kept: ${MB_LAYER_SRC}")
endif()
