# Test helpers shared by every folder.
#
#   add_project_test(<name>
#       SOURCES <files...>
#       LIBS <targets...>
#       [DATABASE]          # needs the throwaway PostgreSQL cluster of the run
#       [LABELS <labels...>])
#
# One GoogleTest executable per library; ctest runs the executables in
# parallel. A DATABASE test requires the "pg" fixture: the cluster is
# started once per ctest run and every test executable clones its own
# database from the template built from db/ (see tests/README.md).

# The test programs are compiled without optimisation (the libraries they
# test stay at the build's -O2): test code is most of the tree's compiles,
# runs once a run and waits on the database, and -O0 compiles it a fifth
# faster than -O1, which was itself a fifth faster than -O2. The benchmarks
# are not test programs and keep the libraries' flags. The shared header is
# compiled at the same level, or GCC would not take it.
set(PROJECT_TEST_OPTIMIZATION -O0)
add_library(test_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/test_pch.cpp)
target_compile_options(test_pch PRIVATE ${PROJECT_TEST_OPTIMIZATION})
target_link_libraries(test_pch PUBLIC GTest::gtest GTest::gmock)
target_precompile_headers(test_pch PUBLIC
  <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <memory> <map> <functional>)

# The time zone of the test cluster and of every test process. The programs
# take "today" from the workstation's clock and the database from its own
# session zone; were they apart (a machine on UTC, the cluster on Brasília
# time), every test comparing a written date with current_date would fail
# between 21h and midnight of Brasília.
set(PROJECT_TEST_TIMEZONE "America/Sao_Paulo")

# Sets env in the caller to what every test and benchmark run gets; one that
# needs the database also links the harness and requires the "pg" fixture.
macro(_project_test_environment name database)
  set(env "LIB_DIR=${CMAKE_BINARY_DIR}/lib" "PROJECT_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
          "PROJECT_BINARY_DIR=${CMAKE_BINARY_DIR}" "TZ=${PROJECT_TEST_TIMEZONE}")
  if(${database})
    target_link_libraries(${name} PRIVATE testsupport_db)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED pg)
    list(APPEND env "PG_CLUSTER_ENV=${CMAKE_BINARY_DIR}/pgtest/cluster.env")
  endif()
endmacro()

function(add_project_test name)
  cmake_parse_arguments(T "DATABASE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # The shared header is compiled as library code (-fPIC); GCC silently
  # ignores a precompiled header made with other code-model flags, so the
  # test objects are compiled the same way.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${name} PRIVATE -fPIC ${PROJECT_TEST_OPTIMIZATION})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock test_pch)
  target_precompile_headers(${name} REUSE_FROM test_pch)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  _project_test_environment(${name} ${T_DATABASE})
  # ctest starts the costliest tests first; a fresh build folder has no
  # times measured yet, so the number of test files stands in for them and
  # the big programs (the screens') no longer start last on two cores.
  list(LENGTH T_SOURCES cost)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600 COST ${cost})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  # A program that draws real windows joins the census of pictured forms
  # (cmake/Figuras.cmake), decided once its folder has linked it (the
  # name is put in now: a deferred call reads its variables when it runs).
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _picture_program [[${name}]])")
endfunction()

# Benchmarks: Google Benchmark executables. CI runs each once, briefly, so
# they stay working and print their figures; no timing is ever asserted.
# They run at the smallest size that still goes through every path
# (testsupport/TamanhoBench.h); BENCH_COMPLETO=1 runs their full sizes.
#   add_project_benchmark(<name> SOURCES ... LIBS ... [DATABASE])
#
# A benchmark is one file, so it is no unity unit and parses alone what
# every benchmark over the persistence includes: those that link the
# persistence fixture (Utilitarios_testing) share a precompiled header of it,
# made once (bench_pch). Measured over the fifteen of them: 58 -> 36 CPU-s of
# compiles, and 9 CPU-s to make the header. It is made with the benchmarks'
# own code model (-fPIE), or GCC would not take it.
set(BENCH_PCH_HEADERS
  <algorithm> <chrono> <cstdint> <cstdio> <cstdlib> <functional> <map> <memory> <optional>
  <stdexcept> <string> <string_view> <utility> <vector>
  <benchmark/benchmark.h>
  <rt/Object.h> <rt/Variant.h> <rt/Collection.h> <rt/Convert.h> <rt/Currency.h>
  <rt/Date.h> <rt/Error.h> <rt/Format.h> <rt/Strings.h> <dlg/Dialogs.h>
  <core/cGerentePersistencia.h> <core/InstrucoesEnviadas.h> <core/testing/MedicaoBench.h>
  <core/testing/PersistenciaTest.h> <spm/SharedProperties.h>
  <testsupport/TamanhoBench.h> <testsupport/TestDatabase.h>)

function(_use_bench_pch name)
  if(NOT TARGET bench_pch)
    add_library(bench_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/bench_pch.cpp)
    set_target_properties(bench_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(bench_pch PRIVATE -fPIE)
    target_include_directories(bench_pch PRIVATE ${CMAKE_SOURCE_DIR}/testsupport/include)
    target_link_libraries(bench_pch PUBLIC Utilitarios_testing benchmark::benchmark)
    target_precompile_headers(bench_pch PRIVATE ${BENCH_PCH_HEADERS})
  endif()
  target_link_libraries(${name} PRIVATE bench_pch)
  target_precompile_headers(${name} REUSE_FROM bench_pch)
endfunction()

function(add_project_benchmark name)
  cmake_parse_arguments(B "DATABASE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/testsupport/include)
  if("Utilitarios_testing" IN_LIST B_LIBS)
    _use_bench_pch(${name})
  endif()
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.05)
  _project_test_environment(${name} ${B_DATABASE})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS benchmark TIMEOUT 900)
endfunction()
