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

# Test programs whose tests take many seconds each (the query grids hand thousands of texts to the
# parser scripts). CTest starts them first when it has no timings of its own yet (a fresh build
# folder, as in CI), so that a run never ends on one of them with the other processors idle.
set(NUVO_LONG_TEST_PROGRAMS qshape_grid_tests qbind_grid_tests)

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
  set(cost)
  if(name IN_LIST NUVO_LONG_TEST_PROGRAMS)
    set(cost COST 10)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${ARG_LABELS}" ${cost}
    DISCOVERY_TIMEOUT 60)
endfunction()

# Unity builds. Every target's C++ sources are compiled in batches: up to NUVO_UNITY_BATCH_SIZE
# sources of one folder in one translation unit that includes them, so that the headers they
# share (the standard library, Variant and Recordset, GoogleTest, Qt) are parsed once per batch
# instead of once per source; the cold build takes a third of the time. The batch files include
# the sources by their path in the tree (CMake's own unity files name them by absolute path), so
# that ccache (CCACHE_BASEDIR) shares them between checkouts. A source stays alone with
# SKIP_UNITY_BUILD_INCLUSION, options of its own, or when it is generated; a target with the
# property NUVO_UNITY_BUILD OFF, or a size of its own in UNITY_BUILD_BATCH_SIZE. A target's sources
# are taken in the order of their paths, so that a folder's sources share batches; two sources
# whose file-local names would clash (UnityBatches.pl) go to different batches, and the batches
# are planned again at every configure run: after a "redefinition" across two sources, run cmake
# again (or, better, give the helper a name of its own). No source may leave a macro or a
# using-directive behind for the next.
set(NUVO_UNITY_BATCH_SIZE 16 CACHE STRING "Sources of one folder per unity translation unit (1: none)")
# CMake gives every target a UNITY_BUILD_BATCH_SIZE of 8 unless told otherwise, which would hide
# NUVO_UNITY_BATCH_SIZE: only a size a target sets itself stands.
set(CMAKE_UNITY_BUILD_BATCH_SIZE 0)
set(NUVO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
find_program(NUVO_PERL perl)

function(nuvo_unity_build target)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(enabled ${target} NUVO_UNITY_BUILD)
  if(imported OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$"
     OR (NOT enabled STREQUAL "enabled-NOTFOUND" AND NOT enabled))
    return()
  endif()
  get_target_property(size ${target} UNITY_BUILD_BATCH_SIZE)
  if(NOT size)
    set(size ${NUVO_UNITY_BATCH_SIZE})
  endif()
  if(size LESS 2 OR NOT NUVO_PERL)
    return()
  endif()
  # CMake's own unity build would wrap the batches once more.
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)

  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(kept)
  set(batched)
  foreach(source ${sources})
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
      list(APPEND kept ${source})
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    set(alone OFF)
    string(FIND "${path}/" "${CMAKE_BINARY_DIR}/" in_build)
    string(FIND "${path}" "${CMAKE_SOURCE_DIR}/" in_tree)
    if(NOT in_build EQUAL -1 OR NOT in_tree EQUAL 0)
      set(alone ON)
    endif()
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
                     INCLUDE_DIRECTORIES)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(alone ON)
      endif()
    endforeach()
    if(alone)
      list(APPEND kept ${path})
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    list(APPEND batched ${relative})
  endforeach()

  if(batched)
    list(REMOVE_DUPLICATES batched)
    list(SORT batched)
    # One line per batch: the sources that compile together (UnityBatches.pl).
    execute_process(
      COMMAND ${NUVO_PERL} ${NUVO_CMAKE_DIR}/UnityBatches.pl ${size} ${batched}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE lines
      COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" lines "${lines}")
  else()
    set(lines)
  endif()
  set(batch 0)
  foreach(line ${lines})
    separate_arguments(members UNIX_COMMAND "${line}")
    list(LENGTH members length)
    if(length EQUAL 0)
      continue()
    elseif(length EQUAL 1)
      list(APPEND kept ${CMAKE_SOURCE_DIR}/${members})
      continue()
    endif()
    math(EXPR batch "${batch} + 1")
    set(content "// Generated by nuvo_unity_build (cmake/Nuvo.cmake).\n")
    foreach(member ${members})
      string(APPEND content "#include \"${member}\"\n")
    endforeach()
    set(unity ${binary_dir}/${target}.unity/batch_${batch}.cpp)
    # Written only when the text changes, so that a configure run compiles nothing again.
    file(CONFIGURE OUTPUT ${unity} CONTENT "${content}" @ONLY)
    list(APPEND kept ${unity})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
endfunction()

# Test code (every target under tests/) is compiled with -Og rather than -O2 outside Debug: the
# code under test keeps the build's optimisation in its own libraries and modules, and the tests'
# long bodies of assertions compile in half the time.
set(NUVO_TEST_CODE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-Og>)
function(nuvo_test_code_options target)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(type ${target} TYPE)
  string(FIND "${source_dir}/" "${CMAKE_SOURCE_DIR}/tests/" in_tests)
  if(in_tests EQUAL 0 AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
    target_compile_options(${target} PRIVATE ${NUVO_TEST_CODE_OPTIONS})
  endif()
endfunction()

# Precompiled headers. The standard library, GoogleTest and Qt are most of what every translation
# unit parses; they are compiled once per kind of target into a header that every target of that
# kind reuses (REUSE_FROM a small target of its own, nuvo_pch_<kind>). GCC takes a precompiled
# header only where the options that shape code agree (-fPIC for libraries, -fPIE for programs,
# -Og for test code, Qt's definitions), so the kinds follow those options; where a target's
# options still differ, GCC says so (-Winvalid-pch) and reads the headers as text. The project's
# own headers stay out: a change to one rebuilds only the sources that include it. The lists
# are the system headers that many sources include; a source still includes what it uses (with
# NUVO_PRECOMPILED_HEADERS OFF and NUVO_UNITY_BATCH_SIZE 1 every source compiles alone).
option(NUVO_PRECOMPILED_HEADERS "Reuse one precompiled header of system headers per kind of target" ON)
set(NUVO_PCH_STANDARD
    <algorithm> <array> <atomic> <chrono> <cstdint> <cstdio> <cstdlib> <deque> <filesystem>
    <fstream> <functional> <map> <memory> <mutex> <optional> <set> <source_location> <span>
    <stdexcept> <string> <string_view> <thread> <utility> <variant> <vector>)
set(NUVO_PCH_TESTS <gtest/gtest.h>)
# The test site (tests/support/SiteFixture.h) and the platform's core below it, the one exception to
# the rule above: nearly every test source includes them, so a change to one rebuilds nearly all
# tests anyway, and their text is a third of what a test source parses after the system headers.
# Named by their path in the tree, as the sources name them, so that the header's text is the same
# in every checkout.
set(NUVO_PCH_TEST_SITE [["tests/support/SiteFixture.h"]] [["platform/ado/Recordset.h"]]
    [["platform/com/ErrorInfo.h"]])
# Qt: what the screens and their tests include most, and most of what Qt Test includes.
set(NUVO_PCH_QT
    <QtCore/QAbstractItemModel> <QtCore/QCborMap> <QtCore/QCoreApplication> <QtCore/QDateTime>
    <QtCore/QDir> <QtCore/QEventLoop> <QtCore/QString> <QtCore/QStringList>
    <QtCore/QTemporaryDir> <QtCore/QThread> <QtCore/QTimer> <QtGui/QKeyEvent> <QtGui/QMouseEvent>
    <QtGui/QPainter> <QtGui/QPixmap> <QtGui/QScreen> <QtGui/QVector4D> <QtGui/QWindow>
    <QtWidgets/QApplication> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QWidget>)

# The kind of a target for its precompiled header, the parts of its name joined by _: test (code
# under tests/), qt and qtest (links Qt Widgets, and Qt Test), gtest (links GoogleTest), then
# program or library; empty for a target that compiles no C++.
function(nuvo_pch_kind target out)
  set(kind)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
    get_target_property(source_dir ${target} SOURCE_DIR)
    string(FIND "${source_dir}/" "${CMAKE_SOURCE_DIR}/tests/" in_tests)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(in_tests EQUAL 0)
      list(APPEND kind test)
    endif()
    if("Qt6::Widgets" IN_LIST libs)
      list(APPEND kind qt)
      if("Qt6::Test" IN_LIST libs)
        list(APPEND kind qtest)
      endif()
    endif()
    if("GTest::gtest" IN_LIST libs)
      list(APPEND kind gtest)
    endif()
    if(type STREQUAL "EXECUTABLE")
      list(APPEND kind program)
    else()
      list(APPEND kind library)
    endif()
    list(JOIN kind _ kind)
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# The target that compiles the precompiled header of one kind, with the options of its users:
# the same target type (-fPIC or -fPIE), -Og for test code, Qt's and GoogleTest's definitions.
function(nuvo_pch_host kind)
  set(host nuvo_pch_${kind})
  set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
  if(kind MATCHES "program$")
    # A program, for the options programs compile with; it stays out of bin/.
    add_executable(${host} EXCLUDE_FROM_ALL ${source})
    set_target_properties(${host} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  else()
    add_library(${host} OBJECT EXCLUDE_FROM_ALL ${source})
  endif()
  set(headers ${NUVO_PCH_STANDARD})
  if(kind MATCHES "^test_")
    target_compile_options(${host} PRIVATE ${NUVO_TEST_CODE_OPTIONS})
  endif()
  if(kind MATCHES "(^|_)qt_")
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    list(APPEND headers ${NUVO_PCH_QT})
    target_link_libraries(${host} PRIVATE Qt6::Widgets)
  endif()
  if(kind MATCHES "_qtest_")
    # Qt Test's own header stays out: it tests a definition (the test's folder) that differs from
    # one program to the next.
    target_compile_definitions(${host} PRIVATE QT_TESTLIB_LIB)
  endif()
  if(kind MATCHES "_gtest_")
    list(APPEND headers ${NUVO_PCH_TESTS})
    target_link_libraries(${host} PRIVATE GTest::gtest)
    if(kind MATCHES "^test_")
      list(APPEND headers ${NUVO_PCH_TEST_SITE})
      target_include_directories(${host} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_link_libraries(${host} PRIVATE PostgreSQL::PostgreSQL)
    endif()
  endif()
  target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

# nuvo_precompiled_headers(TARGETS...): every target takes the precompiled header of its kind;
# a kind with fewer than NUVO_PCH_MIN_SOURCES translation units in all compiles without one (the
# header costs as much as a few of them).
set(NUVO_PCH_MIN_SOURCES 4)
function(nuvo_precompiled_headers)
  if(NOT NUVO_PRECOMPILED_HEADERS)
    return()
  endif()
  set(kinds)
  foreach(target ${ARGN})
    nuvo_pch_kind(${target} kind)
    if(NOT kind)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(NOT DEFINED count_${kind})
      set(count_${kind} 0)
      list(APPEND kinds ${kind})
    endif()
    math(EXPR count_${kind} "${count_${kind}} + ${count}")
    list(APPEND users_${kind} ${target})
  endforeach()
  foreach(kind ${kinds})
    if(count_${kind} LESS NUVO_PCH_MIN_SOURCES)
      continue()
    endif()
    nuvo_pch_host(${kind})
    foreach(target ${users_${kind}})
      target_precompile_headers(${target} REUSE_FROM nuvo_pch_${kind})
    endforeach()
  endforeach()
endfunction()

# Start-up. Most of what a program pays before main() is the dynamic loader binding symbols: each
# reference is looked up object by object through the program's list of loaded objects, which
# runs breadth first from the program's own libraries. With our ten libraries at its head, each of
# the C++ runtime's and SQLite's thousands of references to their own symbols went through all of
# ours before reaching its own object. Two rules make the lookups short:
# - a shared library binds its calls to its own functions at link time (-Bsymbolic-functions): no
#   program or module replaces one of our functions, and data (singletons, a template's static
#   members, type information) stays shared, bound at run time as before, so that a module and
#   the platform libraries it uses still see one instance of each;
# - a program (all of ours are C++ and load the C++ runtime anyway) names the C++ runtime, the C
#   library and, when it loads it, SQLite before our libraries, so that they lead the list. None
#   of our libraries defines a symbol that one of these defines but the standard library's own
#   template code, which is the same code either way.
# A third rule, a RUNPATH naming only the folders of what a target links, is in the top
# CMakeLists.txt.
set(NUVO_SYSTEM_RUNTIME)
foreach(library libstdc++.so.6 libm.so.6 libc.so.6 libgcc_s.so.1)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
    list(APPEND NUVO_SYSTEM_RUNTIME ${path})
  endif()
endforeach()

# nuvo_loads_library(TARGET LIBRARY OUT): whether TARGET, or a library it links (at any depth,
# privately too: a shared library's private libraries are loaded with it), links LIBRARY.
function(nuvo_loads_library target library out)
  set(seen)
  set(pending ${target})
  set(found OFF)
  while(pending AND NOT found)
    list(POP_FRONT pending item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(links ${item} LINK_LIBRARIES)
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    foreach(link ${links} ${interface})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link STREQUAL library)
        set(found ON)
      elseif(NOT link MATCHES "\\$<" AND TARGET ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A target with the property NUVO_LINK_RULES OFF links as a program outside the project would
# (the start-up bench's minimal SQLite program, which nuvo-host is measured against).
function(nuvo_link_rules target)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(rules ${target} NUVO_LINK_RULES)
  if(imported OR (NOT rules STREQUAL "rules-NOTFOUND" AND NOT rules))
    return()
  endif()
  if(type MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY)$")
    target_link_options(${target} PRIVATE "LINKER:-Bsymbolic-functions")
  elseif(type STREQUAL "EXECUTABLE" AND NUVO_SYSTEM_RUNTIME)
    set(first ${NUVO_SYSTEM_RUNTIME})
    nuvo_loads_library(${target} SQLite::SQLite3 sqlite)
    if(sqlite AND SQLite3_LIBRARY)
      # The imported target is known only below platform/database; its file is in the cache.
      list(INSERT first 1 ${SQLite3_LIBRARY})
    endif()
    # Link options come before the objects and libraries on the link line, and the linker
    # records the libraries a program needs in the order it meets them.
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" ${first}
                        "LINKER:--pop-state")
  endif()
endfunction()

# nuvo_build_rules(): the rules above (nuvo_unity_build, nuvo_test_code_options,
# nuvo_precompiled_headers, nuvo_link_rules) for every target of every folder; called once, at the
# end of the top CMakeLists.txt, so that they hold for the targets of every folder, new ones too.
function(nuvo_build_rules)
  nuvo_folder_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    nuvo_unity_build(${target})
    nuvo_test_code_options(${target})
    nuvo_link_rules(${target})
  endforeach()
  nuvo_precompiled_headers(${targets})
endfunction()

# nuvo_folder_targets(DIRECTORY OUT): the targets of the folder and of those below it.
function(nuvo_folder_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    nuvo_folder_targets(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
