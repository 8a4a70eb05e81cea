# Shared helpers for the project's targets.
#
# Build speed: three precompiled headers are built once and reused by every target of their
# kind (REUSE_FROM), so their flags must match: core libraries (QtCore), GUI libraries (Qt
# widgets and printing, whatever part of them a library uses) and test programs (GUI plus
# GoogleTest). Qt puts -fPIC on every target, executables included. Libraries and tests are
# unity builds; each test folder is one program whose test suites CTest lists and runs one by
# one, each in its own process.

option(TAXALON_PCH "Reuse shared precompiled headers" ON)
# Test programs' own code is compiled with light optimisation: it is mostly assertion macros,
# costly to optimise and run once. The code under test keeps the libraries' flags.
set(TAXALON_TEST_OPT $<$<NOT:$<CONFIG:Debug>>:-O1>)

set(TAXALON_PCH_CORE_HEADERS <QString> <QStringList> <QList> <QByteArray> <QHash> <QMap>
    <QDate> <QDir> <QFile> <QFileInfo> <QVariant> <memory> <optional> <vector> <map>
    <functional> <algorithm> <cstdint>)
set(TAXALON_PCH_GUI_HEADERS <QWidget> <QPainter> <QImage> <QMainWindow> <QApplication>
    <QPrinter> <QKeyEvent> <QMouseEvent>)

function(_taxalon_pch_target name kind)
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  set(headers ${TAXALON_PCH_CORE_HEADERS})
  if(kind STREQUAL "core")
    target_link_libraries(${name} PRIVATE Qt6::Core)
  else()
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    list(APPEND headers ${TAXALON_PCH_GUI_HEADERS})
  endif()
  if(kind STREQUAL "test")
    target_link_libraries(${name} PRIVATE GTest::gtest)
    list(APPEND headers <gtest/gtest.h>)
    target_compile_options(${name} PRIVATE ${TAXALON_TEST_OPT})
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

if(TAXALON_PCH)
  _taxalon_pch_target(taxalon_pch_core core)
  _taxalon_pch_target(taxalon_pch_gui gui)
  if(TAXALON_TESTS)
    _taxalon_pch_target(taxalon_pch_test test)
  endif()
endif()

# Reuses the precompiled header of a kind (core, gui, test).
function(taxalon_pch target kind)
  if(TAXALON_PCH)
    target_precompile_headers(${target} REUSE_FROM taxalon_pch_${kind})
  endif()
endfunction()

# Data the program reads at run time: copied into the build's data folder (share/taxalon
# beside bin/, where the program looks for it) and installed to the same place under the
# prefix. taxalon_data(subfolder files...)
set(TAXALON_INSTALL_DATADIR share/taxalon)
set(TAXALON_INSTALL_PLUGINDIR lib/taxalon)
function(taxalon_data sub)
  foreach(f IN LISTS ARGN)
    get_filename_component(n ${f} NAME)
    configure_file(${f} ${CMAKE_BINARY_DIR}/${TAXALON_INSTALL_DATADIR}/${sub}/${n} COPYONLY)
  endforeach()
  install(FILES ${ARGN} DESTINATION ${TAXALON_INSTALL_DATADIR}/${sub})
endfunction()

# A static library of the project: taxalon_library(name [GUI] [MOC] SOURCES ... LIBS ...)
# GUI libraries all see the same Qt modules, so they share one precompiled header.
function(taxalon_library name)
  cmake_parse_arguments(L "GUI;MOC" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${TAXALON_UNITY})
  if(L_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(L_GUI)
    target_link_libraries(${name} PUBLIC Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    taxalon_pch(${name} gui)
  else()
    taxalon_pch(${name} core)
  endif()
endfunction()

# One GoogleTest program; CTest lists each of its test suites as prefix + Suite and runs each
# suite in a process of its own on Qt's offscreen platform.
function(taxalon_test name)
  cmake_parse_arguments(T "GUI;MOC" "PREFIX" "SOURCES;LIBS;DEPENDS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Gui Qt6::Widgets Qt6::PrintSupport
                        GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${TAXALON_UNITY})
  target_compile_options(${name} PRIVATE ${TAXALON_TEST_OPT})
  if(T_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 misreads moves of std::variant temporaries once unity builds inline them, and
    # takes a fixture in an anonymous namespace for one in a header once the file is included.
    target_compile_options(${name} PRIVATE -Wno-maybe-uninitialized -Wno-subobject-linkage)
  endif()
  taxalon_pch(${name} test)
  # CTest registers the program's suites when it starts (see TaxalonTestSuites.cmake).
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;TAXALON_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "TAXALON_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" ${T_ENV})
  # The same variables as defaults built into the program, so that it also runs when started
  # on its own; a variable set in the environment (CTest's) wins.
  set(defaults "")
  foreach(pair IN LISTS env)
    string(FIND "${pair}" "=" eq)
    string(SUBSTRING "${pair}" 0 ${eq} var)
    math(EXPR from "${eq} + 1")
    string(SUBSTRING "${pair}" ${from} -1 value)
    string(APPEND defaults "    {\"${var}\", R\"taxalon(${value})taxalon\"},\n")
  endforeach()
  set(defaults_source ${CMAKE_CURRENT_BINARY_DIR}/${name}_defaults.cpp)
  file(GENERATE OUTPUT ${defaults_source} CONTENT
    "// Generated by CMake: what a test program takes from its build when started without CTest.\n#include <cstdlib>\n\nnamespace {\nconst char* const kDefaults[][2] = {\n${defaults}};\n[[maybe_unused]] const bool kSet = [] {\n    for (const auto& d : kDefaults) setenv(d[0], d[1], 0);\n    return true;\n}();\n} // namespace\n")
  target_sources(${name} PRIVATE ${defaults_source})
  set_source_files_properties(${defaults_source} TARGET_DIRECTORY ${name} PROPERTIES
    GENERATED TRUE SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  file(GENERATE OUTPUT ${include} CONTENT
    "set(TEST_PROGRAM [==[$<TARGET_FILE:${name}>]==])\nset(TEST_PREFIX [==[${T_PREFIX}]==])\nset(TEST_ENVIRONMENT [==[${env}]==])\ninclude([==[${PROJECT_SOURCE_DIR}/cmake/TaxalonTestSuites.cmake]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# A helper program that tests or measurement scripts start as a process of their own (a second
# user of a table, the bare window memory is compared with):
#   taxalon_test_program(name SOURCES ... LIBS ...); tests find it through ENV.
function(taxalon_test_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_compile_options(${name} PRIVATE ${TAXALON_TEST_OPT})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(taxalon_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# One test program for the *_test.cpp files of a folder, named <prefix>tests:
#   taxalon_tests_in(folder prefix [GUI] [MOC] LIBS ... [DEPENDS targets...] [ENV NAME=value...])
# Paths a test needs (a plug-in to load, say) come through ENV, which takes generator
# expressions; compile definitions would cost the shared precompiled header. Every test sees
# TAXALON_SOURCE_DIR and TAXALON_TEST_DATA. The program carries the same values as defaults
# (a generated source), so it runs from the build folder without CTest's environment. (GUI is accepted for older callers: every test
# program can make widgets.)
function(taxalon_tests_in dir prefix)
  cmake_parse_arguments(T "GUI;MOC" "" "LIBS;DEPENDS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  set(moc)
  if(T_MOC)
    set(moc MOC)
  endif()
  string(REGEX REPLACE "_$" "" label "${prefix}")
  taxalon_test(${prefix}tests ${moc} PREFIX "${label}/" SOURCES ${sources} LIBS ${T_LIBS}
               DEPENDS ${T_DEPENDS} ENV ${T_ENV})
endfunction()

# One benchmark program per *_bench.cpp in a folder: taxalon_benches_in(folder prefix LIBS ...)
function(taxalon_benches_in dir prefix)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_bench.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(n ${src} NAME_WE)
    add_executable(${prefix}${n} ${src})
    target_link_libraries(${prefix}${n} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  endforeach()
endfunction()

# Fails the configuration when `target` links any of the given libraries, directly or through
# the libraries it links: an edition's program must not carry another edition's code.
#   taxalon_forbid_links(target lib...)
function(taxalon_forbid_links target)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t IN_LIST ARGN)
      message(FATAL_ERROR "${target} links ${t}, which belongs to another edition")
    endif()
    get_target_property(type ${t} TYPE)
    set(deps)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND deps ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND deps ${iface})
    endif()
    foreach(d IN LISTS deps)
      # $<LINK_ONLY:lib> and other plain generator wrappers around a target name.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" d "${d}")
      list(APPEND queue ${d})
    endforeach()
  endwhile()
endfunction()
