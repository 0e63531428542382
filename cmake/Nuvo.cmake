# nuvo_com_module(NAME SOURCES... LIBS... [MACRO NAME]): a COM server module, a shared library
# that exports the four entry points of a server and hides everything else: the classes of the
# static libraries it links stay inside it. Programs that register the module name it in
# nuvo_test(... MODULES NAME) and find it through NUVO_<MACRO>_MODULE_PATH, where MACRO is the
# module's name without its "Nuv"/"Nuvo" prefix, in capitals (NuvNDfRegist: NDFREGIST), unless given.
function(nuvo_com_module name)
  cmake_parse_arguments(ARG "" "MACRO" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${name} PRIVATE "LINKER:--exclude-libs,ALL")
  if(NOT ARG_MACRO)
    string(REGEX REPLACE "^Nuvo?" "" ARG_MACRO ${name})
  endif()
  string(TOUPPER ${ARG_MACRO} ARG_MACRO)
  set_target_properties(${name} PROPERTIES NUVO_MODULE_MACRO ${ARG_MACRO})
endfunction()

# nuvo_use_modules(TARGET MODULES...): TARGET registers these modules at run time: they are built
# before it, and it finds each at NUVO_<MACRO>_MODULE_PATH (see nuvo_com_module).
function(nuvo_use_modules target)
  foreach(module ${ARGN})
    if(NOT TARGET ${module})
      message(FATAL_ERROR "${target}: ${module} is not a module built here")
    endif()
    get_target_property(macro ${module} NUVO_MODULE_MACRO)
    if(NOT macro)
      message(FATAL_ERROR "${target}: ${module} is not declared with nuvo_com_module")
    endif()
    add_dependencies(${target} ${module})
    target_compile_definitions(${target} PRIVATE
      NUVO_${macro}_MODULE_PATH="$<TARGET_FILE:${module}>")
  endforeach()
endfunction()

# nuvo_test(NAME SOURCES... LIBS... [MODULES...] [LABELS...]): one test program for an area,
# discovered by CTest. MODULES are the COM modules its tests register (nuvo_use_modules).
function(nuvo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;MODULES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} nuvo_win PostgreSQL::PostgreSQL GTest::gtest
                                              GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  nuvo_use_modules(${name} ${ARG_MODULES})
  if(NOT ARG_LABELS)
    set(ARG_LABELS quick)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${ARG_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()
