# Run by ctest for one GoogleTest program (see mb_test): lists its tests and
# registers each as its own ctest entry named PROGRAM/Suite.Test, or one entry
# PROGRAM/Suite.* for a suite in MB_WHOLE_SUITES. The list is kept beside the
# program and made again only when the program or its settings are newer.
cmake_policy(VERSION 3.25)

if(NOT EXISTS "${MB_TEST_PROGRAM}")
  # Not built: the entry fails and says so.
  add_test("${MB_TEST_NAME}" "${MB_TEST_PROGRAM}")
  return()
endif()

if(NOT EXISTS "${MB_TEST_LIST}" OR "${MB_TEST_PROGRAM}" IS_NEWER_THAN "${MB_TEST_LIST}"
   OR "${MB_TEST_SETTINGS}" IS_NEWER_THAN "${MB_TEST_LIST}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${MB_TEST_LIST}")
  foreach(var IN LISTS MB_TEST_ENVIRONMENT)
    if(var MATCHES "^([^=]+)=(.*)$")
      set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  execute_process(COMMAND "${MB_TEST_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${MB_TEST_WORKDIR}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 120)
  set(script "")
  if(NOT rc EQUAL 0)
    # A program that cannot list its tests runs whole, so its failure shows.
    string(APPEND script "add_test([==[${MB_TEST_NAME}]==] [==[${MB_TEST_PROGRAM}]==])\n")
    set(names "${MB_TEST_NAME}")
  else()
    # Comments (type and value parameters) and characters CMake lists treat
    # specially go first; then "Suite." lines and "  Test" lines remain.
    string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
    string(REGEX REPLACE "[][;\\\\\"$]" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suite "")
    set(names "")
    set(disabled "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        if(suite IN_LIST MB_WHOLE_SUITES)
          set(test "${MB_TEST_NAME}/${suite}.*")
          string(APPEND script
            "add_test([==[${test}]==] [==[${MB_TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
          list(APPEND names "${test}")
        endif()
      elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "" AND NOT suite IN_LIST MB_WHOLE_SUITES)
        set(case "${CMAKE_MATCH_1}")
        set(test "${MB_TEST_NAME}/${suite}.${case}")
        string(APPEND script
          "add_test([==[${test}]==] [==[${MB_TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.${case}]==])\n")
        list(APPEND names "${test}")
        if(suite MATCHES "^DISABLED_" OR case MATCHES "^DISABLED_")
          list(APPEND disabled "${test}")
        endif()
      endif()
    endforeach()
  endif()
  set(environment "${MB_TEST_ENVIRONMENT}")
  if(MB_SETUP_CASE)
    list(APPEND environment "MB_TEST_FIXTURE=${MB_FIXTURE_FOLDER}")
  endif()
  foreach(test IN LISTS names)
    string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES"
      " WORKING_DIRECTORY [==[${MB_TEST_WORKDIR}]==]"
      " LABELS [==[${MB_TEST_NAME}]==]"
      " ENVIRONMENT [==[${environment}]==])\n")
    # The set-up test makes the shared fixture; the others wait for it and
    # do not run when it fails.
    if(MB_SETUP_CASE AND test STREQUAL "${MB_TEST_NAME}/${MB_SETUP_CASE}")
      string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES FIXTURES_SETUP [==[${MB_TEST_NAME}]==])\n")
    elseif(MB_SETUP_CASE)
      string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES FIXTURES_REQUIRED [==[${MB_TEST_NAME}]==])\n")
    endif()
  endforeach()
  foreach(test IN LISTS disabled)
    string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES DISABLED TRUE)\n")
  endforeach()
  file(WRITE "${MB_TEST_LIST}" "${script}")
endif()

include("${MB_TEST_LIST}")
