# Layers enforced by linking: only libraries whose names end in _ui may reach
# Qt Widgets or what stands on it (PrintSupport, WebEngineWidgets), so a core
# and its tests never need a screen. Programs, tests and benchmarks are not
# libraries of src/ and may link what they need.
#
# mb_check_widget_free(DIR) walks the link closure of every library defined
# in DIR and below, after all targets are known, and stops the configure with
# the chain that reaches a widget library from a library not named *_ui.

set(MB_WIDGET_LIBRARIES Qt6::Widgets Qt6::PrintSupport Qt6::WebEngineWidgets Qt::Widgets Qt::PrintSupport
    Qt::WebEngineWidgets)

# Every target defined in `dir` and its subdirectories.
function(_mb_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _mb_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The item a link entry names: generator expressions such as
# $<LINK_ONLY:x> or $<$<CONFIG:Debug>:x> give x; directory markers give nothing.
function(_mb_link_item entry out)
  set(item "${entry}")
  if(item MATCHES "^::@")
    set(item "")
  elseif(item MATCHES "^\\$<.*[^:]:([^:].*)>$")
    set(item "${CMAKE_MATCH_1}")
  endif()
  string(REGEX REPLACE ">+$" "" item "${item}")
  set(${out} "${item}" PARENT_SCOPE)
endfunction()

# The targets `target` links, publicly or not.
function(_mb_link_targets target out)
  set(entries)
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND entries ${iface})
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported)
    get_target_property(own ${target} LINK_LIBRARIES)
    if(own)
      list(APPEND entries ${own})
    endif()
  endif()
  set(found)
  foreach(entry ${entries})
    _mb_link_item("${entry}" item)
    if(item AND TARGET "${item}")
      get_target_property(real "${item}" ALIASED_TARGET)
      if(real)
        set(item "${real}")
      endif()
      list(APPEND found "${item}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The first chain "a -> b -> Qt6::Widgets" from `start` to a widget library, or empty.
function(_mb_widget_chain start out)
  string(MAKE_C_IDENTIFIER "${start}" id)
  set(chain_${id} "${start}")
  set(queue "${start}")
  set(seen "${start}")
  while(queue)
    list(POP_FRONT queue node)
    string(MAKE_C_IDENTIFIER "${node}" nid)
    _mb_link_targets("${node}" next)
    foreach(dep ${next})
      if(dep IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${dep}")
      string(MAKE_C_IDENTIFIER "${dep}" did)
      set(chain_${did} "${chain_${nid}} -> ${dep}")
      if(dep IN_LIST MB_WIDGET_LIBRARIES)
        set(${out} "${chain_${did}}" PARENT_SCOPE)
        return()
      endif()
      list(APPEND queue "${dep}")
    endforeach()
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(mb_check_widget_free dir)
  _mb_targets_below(${dir} targets)
  set(faults)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "LIBRARY$" OR t MATCHES "_ui$")
      continue()
    endif()
    _mb_widget_chain(${t} chain)
    if(chain)
      list(APPEND faults "  ${chain}")
    endif()
  endforeach()
  if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR
      "Only libraries named *_ui may link Qt Widgets, PrintSupport or WebEngineWidgets; these reach them:\n"
      "${text}\n"
      "Move the widget code to the subsystem's screens library, or name the library *_ui.")
  endif()
endfunction()
