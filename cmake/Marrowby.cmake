# Our own code builds warning-free. A developer's build and CI make a warning
# an error; the README's two commands (scripts/common.sh) turn that off, so a
# user's newer compiler cannot stop them.
option(MB_WERROR "Treat warnings in Marrowby's own code as errors" ON)
set(MB_WARNINGS -Wall -Wextra)
if(MB_WERROR)
  list(APPEND MB_WARNINGS -Werror)
endif()

# The sanitizer build (CI runs the whole suite in it): AddressSanitizer and
# UndefinedBehaviorSanitizer over every target, and the first report ends
# the program, so it fails its test.
# -O1 and line tables only: instrumented code compiles at less than half the
# time of -O2 -g, and reports still name file and line.
# verify_asan_link_order=0: eatmydata (below) is preloaded before the runtime.
# intercept_tls_get_addr=0: the leak checker's record of dynamic thread-local
# blocks goes wrong under this glibc in some screen tests and it crashes at
# exit; without the record it can only report more, never less.
option(MB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(MB_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
if(MB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
  list(APPEND MB_TEST_ENVIRONMENT
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:verify_asan_link_order=0:intercept_tls_get_addr=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
endif()

# Debug info is most of a build's size (a test program of 320 MB is 130 MB
# with it compressed); the linker compresses it and gdb reads it as it is.
if(NOT MB_SANITIZE)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,--compress-debug-sections=zstd" MB_LINK_ZSTD)
  if(MB_LINK_ZSTD)
    add_link_options(-Wl,--compress-debug-sections=zstd)
  endif()
endif()

# Tests check logic, not power cuts: with eatmydata installed their fsyncs
# return at once, and the hundreds of small databases they make cost little.
find_library(MB_EATMYDATA NAMES eatmydata)
if(MB_EATMYDATA)
  list(APPEND MB_TEST_ENVIRONMENT "LD_PRELOAD=${MB_EATMYDATA}")
endif()

# mb_fresh_moc(TARGET FILES...): moc's step reruns by itself only for the
# files of its last run, so after a rebase brings new files with Q_OBJECT it
# would skip them and the link fails. When a target's files change, its step's
# stamp is removed at configure time, so the next build runs it again.
function(mb_fresh_moc name)
  string(SHA1 sig "${ARGN}")
  if(NOT "${MB_MOC_FILES_${name}}" STREQUAL "${sig}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    set(MB_MOC_FILES_${name} ${sig} CACHE INTERNAL "")
  endif()
endfunction()

# mb_library(NAME SOURCES ... DEPS ...): one static library per layer or subsystem.
# mb_qrc_section(VAR PREFIX FILE ...): appends to VAR a <qresource> block
# that names each file by its own name under PREFIX.
function(mb_qrc_section var prefix)
  set(block "<qresource prefix=\"${prefix}\">\n")
  foreach(f ${ARGN})
    get_filename_component(n ${f} NAME)
    string(APPEND block "  <file alias=\"${n}\">${f}</file>\n")
  endforeach()
  string(APPEND block "</qresource>\n")
  set(${var} "${${var}}${block}" PARENT_SCOPE)
endfunction()

function(mb_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A folder whose code has not landed yet still links.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  mb_fresh_moc(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${MB_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# mb_test(NAME SOURCES ... DEPS ... [WHOLE_SUITES SUITE ...]): a GoogleTest
# program whose tests ctest runs one by one, each in its own process, so
# --parallel spreads them over the cores. A suite whose fixture is built once
# for all its tests (SetUpTestSuite) is named in WHOLE_SUITES and runs as one
# entry, so the fixture is still built once. A fixture that every test of the
# program shares is made once per ctest run by the one test named in
# SETUP_CASE (Suite.Test), which the others wait for: each test finds the
# folder to make it in, or to read it from, in MB_TEST_FIXTURE. The tests are
# listed when ctest starts, again only after the program has been rebuilt
# (cmake/RegisterTests.cmake).
function(mb_test name)
  cmake_parse_arguments(ARG "" "SETUP_CASE" "SOURCES;DEPS;WHOLE_SUITES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  mb_fresh_moc(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${MB_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} mb_testsupport GTest::gtest GTest::gmock)

  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(MB_TEST_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(MB_TEST_NAME [==[${name}]==])
set(MB_TEST_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake]==])
set(MB_TEST_SETTINGS [==[${include_file}]==])
set(MB_TEST_WORKDIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(MB_WHOLE_SUITES [==[${ARG_WHOLE_SUITES}]==])
set(MB_SETUP_CASE [==[${ARG_SETUP_CASE}]==])
set(MB_FIXTURE_FOLDER [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_fixture]==])
set(MB_TEST_ENVIRONMENT [==[${MB_TEST_ENVIRONMENT}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/RegisterTests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
