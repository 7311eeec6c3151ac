# Layers enforced on the sources, beside the link check of WidgetFree.cmake:
# - a folder of src/ includes a folder above it only through that folder's
#   screen contracts (*Contract.h, or *Contracts.h for a few together), which
#   are headers only;
# - the folders at the bottom (BASE: the platform and the frame) include no
#   folder above them at all, contracts neither: everything stands on them;
# - no file under a screens/ folder holds SQL: a screen calls its core, whose
#   named functions bind their parameters;
# - no screens/ file outside the base writes a field of the session's program
#   context: the fields declared in the runs of the session header that a
#   comment marked [context] opens (a run ends at a blank line or another
#   mark). The header's [context writers] block lists the writes allowed,
#   one line each: "//   <path under DIR>: <field> ... -- <why>".
#
# mb_check_layers(DIR LAYERS <lowest> ... <highest> [BASE <folder> ...]
# [SESSION <header under DIR>]) reads every .cpp and .h under DIR and stops the
# configure naming each file, line and include, statement or write that breaks
# a rule. As a script it checks a tree:
#   cmake -DMB_LAYER_SRC=<dir> -DMB_LAYERS=a,b,c [-DMB_LAYER_BASE=a]
#         [-DMB_LAYER_SESSION=a/Session.h] -P LayerCheck.cmake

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

# A write to a member of the session as the screens name it (s, session,
# session_ or session()): an assignment, a compound one, or a step.
set(_mb_session "(s|s_|session|session_|session[(][)])(\\.|->)")
set(_mb_session_write
    "[^A-Za-z0-9_]${_mb_session}[A-Za-z_][A-Za-z0-9_]*[ \t]*([-+*/|&^]?=[^=]|[-+*/|&^]?=$|[+][+]|--)|([+][+]|--)[ \t]*${_mb_session}[A-Za-z_][A-Za-z0-9_]*")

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

# The program context of the session header `header` (a path under `dir`,
# shown as `label`/`header`): its fields, its allowed writes as "path|field"
# with their lines in `lines_out`, and the faults of the header itself.
function(_mb_context_of dir label header fields_out allowed_out lines_out faults_out)
  set(fields)
  set(allowed)
  set(lines)
  set(faults)
  set(where "${label}/${header}")
  if(NOT EXISTS "${dir}/${header}")
    set(${faults_out} "${where}: the session header is missing" PARENT_SCOPE)
    return()
  endif()
  file(READ "${dir}/${header}" content)
  # Line by line without lists, so no semicolon or bracket of the code splits a line.
  set(in_context FALSE)
  set(in_writers FALSE)
  set(n 0)
  while(NOT content STREQUAL "")
    string(FIND "${content}" "\n" at)
    if(at LESS 0)
      set(line "${content}")
      set(content "")
    else()
      string(SUBSTRING "${content}" 0 ${at} line)
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${content}" ${at} -1 content)
    endif()
    math(EXPR n "${n} + 1")
    if(line MATCHES "^// \\[context writers\\]")
      set(in_writers TRUE)
    elseif(line MATCHES "^// \\[end context writers\\]")
      set(in_writers FALSE)
    elseif(in_writers)
      if(line MATCHES "^//[ ]+([^ :]+): ([A-Za-z0-9_ ]*[A-Za-z0-9_]) -- [^ ]")
        set(path "${CMAKE_MATCH_1}")
        string(REPLACE " " ";" names "${CMAKE_MATCH_2}")
        foreach(name ${names})
          list(APPEND allowed "${path}|${name}")
          list(APPEND lines "${n}")
        endforeach()
      else()
        list(APPEND faults "${where}:${n}: a writer is listed as \"//   <path>: <field> ... -- <why>\"")
      endif()
    elseif(line MATCHES "^[ \t]+//.*\\[context\\]")
      set(in_context TRUE)
    elseif(line MATCHES "^[ \t]*$" OR line MATCHES "^[ \t]*//.*\\[[a-z ]+\\]" OR line MATCHES "^[^ \t]")
      set(in_context FALSE)
    elseif(in_context AND line MATCHES "^[ \t]+[A-Za-z_][A-Za-z0-9_:<>, ]*[A-Za-z0-9_>][ *&]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*(=|{|;)")
      list(APPEND fields "${CMAKE_MATCH_1}")
    endif()
  endwhile()
  if(in_writers)
    list(APPEND faults "${where}: the [context writers] block has no end")
  endif()
  if(NOT fields)
    list(APPEND faults "${where}: no field is marked [context]")
  endif()
  set(i 0)
  foreach(a ${allowed})
    list(GET lines ${i} n)
    math(EXPR i "${i} + 1")
    string(REGEX REPLACE "^.*[|]" "" name "${a}")
    if(NOT name IN_LIST fields)
      list(APPEND faults "${where}:${n}: ${name} is listed as a writer's but is no program-context field")
    endif()
  endforeach()
  set(${fields_out} "${fields}" PARENT_SCOPE)
  set(${allowed_out} "${allowed}" PARENT_SCOPE)
  set(${lines_out} "${lines}" PARENT_SCOPE)
  set(${faults_out} "${faults}" PARENT_SCOPE)
endfunction()

# Adds to `faults_out` each write of `rel` to a field of `context` that
# `allowed` does not list, and to `used_out` each listed one it makes.
function(_mb_context_writes dir label rel session context allowed used_out faults_out)
  set(used ${${used_out}})
  set(faults ${${faults_out}})
  file(STRINGS "${dir}/${rel}" hits REGEX "${_mb_session_write}")
  set(content)
  set(from 0)
  foreach(hit ${hits})
    # Every such piece is found, so the lines stay in step; one in a comment
    # is then passed over.
    if(NOT content)
      file(READ "${dir}/${rel}" content)
    endif()
    _mb_line_of("${content}" ${from} "${hit}" line from)
    string(REGEX REPLACE "//.*$" "" code " ${hit}")
    string(REGEX MATCHALL "${_mb_session_write}" found "${code}")
    foreach(f ${found})
      string(REGEX REPLACE "^.*(\\.|->)[ \t]*([A-Za-z_][A-Za-z0-9_]*).*$" "\\2" name "${f}")
      if(NOT name IN_LIST context)
        continue()
      endif()
      if("${rel}|${name}" IN_LIST allowed)
        list(APPEND used "${rel}|${name}")
        continue()
      endif()
      list(APPEND faults "${label}/${rel}:${line}: writes ${name}, a field of the session's program context (${session})")
    endforeach()
  endforeach()
  set(${used_out} "${used}" PARENT_SCOPE)
  set(${faults_out} "${faults}" PARENT_SCOPE)
endfunction()

# The faults of the tree under `dir` as a list, each "path:line: what".
function(mb_layer_faults dir layers base session out)
  get_filename_component(dir "${dir}" ABSOLUTE)
  get_filename_component(label "${dir}" NAME)
  set(faults)
  set(context)
  set(allowed)
  set(used)
  if(session)
    _mb_context_of("${dir}" "${label}" "${session}" context allowed allowedLines faults)
  endif()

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
    set(writes FALSE)
    set(pattern "${_mb_include_line}")
    if(rel MATCHES "/screens/")
      set(screens TRUE)
      set(pattern "(${_mb_include_line})|(${_mb_sql_candidate})")
      if(context AND NOT own IN_LIST base)
        set(writes TRUE)
      endif()
    endif()
    if(writes)
      _mb_context_writes("${dir}" "${label}" "${rel}" "${session}" "${context}" "${allowed}" used faults)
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
  # A listed write that is gone is struck off, so the list stays what the code does.
  set(i 0)
  foreach(a ${allowed})
    list(GET allowedLines ${i} n)
    math(EXPR i "${i} + 1")
    if(NOT a IN_LIST used)
      string(REPLACE "|" " no longer writes " what "${a}")
      list(APPEND faults "${label}/${session}:${n}: listed as a writer of the program context, but ${what}")
    endif()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

function(mb_check_layers dir)
  cmake_parse_arguments(ARG "" "SESSION" "LAYERS;BASE" ${ARGN})
  mb_layer_faults("${dir}" "${ARG_LAYERS}" "${ARG_BASE}" "${ARG_SESSION}" faults)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR
      "The layers of the sources are broken: a folder includes a folder above it only through its "
      "*Contract.h headers, no screens/ file holds SQL, and no screens/ file outside the base writes "
      "the session's program context. These break them:\n  ${text}\n"
      "Move the code to the lowest folder that owns it, a screen's statements into its core as "
      "named functions with bound parameters, and a write of the program context into a named "
      "function of the frame or a core (or onto the session header's [context writers] list, "
      "with the reason).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND MB_LAYER_SRC)
  string(REPLACE "," ";" layers "${MB_LAYERS}")
  string(REPLACE "," ";" base "${MB_LAYER_BASE}")
  mb_check_layers("${MB_LAYER_SRC}" LAYERS ${layers} BASE ${base} SESSION "${MB_LAYER_SESSION}")
  message(STATUS "Layers kept: ${MB_LAYER_SRC}")
endif()
