# The precompiled header of the deliverables: the standard headers most of
# their files include, the language (rt) and the boxes (dlg); the screen
# libraries' one adds the control model (ui). Each is built once, as an
# object library compiled like the deliverables' own objects, and reused
# (REUSE_FROM) by every deliverable. Measured on one compile each: a
# mapper takes about 30 % less CPU time with it, a screen about 20 %, a
# small data object only a few per cent.
#
#   use_deliverable_pch(<target> [UI])
set(DELIVERABLE_PCH_HEADERS
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <stdexcept>
  <string> <string_view> <utility> <vector>
  <rt/Object.h> <rt/Variant.h> <rt/Collection.h> <rt/Convert.h> <rt/Currency.h>
  <rt/Date.h> <rt/Error.h> <rt/Format.h> <rt/Strings.h>
  <dlg/Dialogs.h>)

function(use_deliverable_pch target)
  cmake_parse_arguments(P "UI" "" "" ${ARGN})
  if(P_UI)
    set(pch deliverable_ui_pch)
  else()
    set(pch deliverable_pch)
  endif()
  if(NOT TARGET ${pch})
    # Made where it is first asked for, so that it has the compile options
    # of the deliverables' folders.
    add_library(${pch} OBJECT ${PROJECT_SOURCE_DIR}/cmake/deliverable_pch.cpp)
    target_link_libraries(${pch} PRIVATE runtime dlg)
    if(P_UI)
      target_link_libraries(${pch} PRIVATE ui)
      target_precompile_headers(${pch} PRIVATE ${DELIVERABLE_PCH_HEADERS}
        <ui/Control.h> <ui/Controls.h> <ui/Form.h> <ui/Grid.h> <ui/Input.h> <ui/Keys.h>)
    else()
      target_precompile_headers(${pch} PRIVATE ${DELIVERABLE_PCH_HEADERS})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# One deliverable: a shared library of every .cpp under its folder (tests/
# and bench/ folders apart), so a new class is built without touching CMake.
#
#   add_deliverable(<name>
#       LIBS <targets...>        # what its headers and sources use (PUBLIC)
#       [TEST_LIBS <targets...>] # what its tests use besides the library
#       [UI]                     # a screen library: the precompiled header with ui
#       [DATABASE])              # its tests need the throwaway cluster
#
# Each class publishes itself from its own .cpp (COM_REGISTER_CLASS); the
# one entry, <name>_entry.cpp, stays as it is. Every folder named tests/
# under the deliverable's folder is one test executable, named after the
# folder: mappers/parties/tests -> Jarnel_parties_tests, mappers/tests ->
# Jarnel_tests; ctest runs them in parallel. Likewise every bench/ folder is
# one benchmark (mappers/consultas/bench -> Jarnel_consultas_bench).
function(add_deliverable name)
  cmake_parse_arguments(D "DATABASE;UI" "" "LIBS;TEST_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  # Relative paths, so that the filters never see the folders above the tree.
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.cpp)
  set(sources ${all_sources})
  list(FILTER sources EXCLUDE REGEX "(^|/)(tests|bench)/")
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${D_LIBS})
  if(D_UI)
    use_deliverable_pch(${name} UI)
  else()
    use_deliverable_pch(${name})
  endif()

  if(NOT TARGET testsupport_db)
    return()
  endif()
  set(database "")
  if(D_DATABASE)
    set(database DATABASE)
  endif()
  foreach(kind tests bench)
    set(kind_sources ${all_sources})
    list(FILTER kind_sources INCLUDE REGEX "(^|/)${kind}/[^/]+\\.cpp$")
    set(kind_dirs "")
    foreach(source IN LISTS kind_sources)
      get_filename_component(kind_dir ${source} DIRECTORY)
      list(APPEND kind_dirs ${kind_dir})
    endforeach()
    list(REMOVE_DUPLICATES kind_dirs)
    foreach(kind_dir IN LISTS kind_dirs)
      # mappers/produtos/tests -> Jarnel_produtos_tests, mappers/tests -> Jarnel_tests
      string(REGEX REPLACE "/?${kind}$" "" area "${kind_dir}")
      string(REPLACE "/" "_" area "${area}")
      if(area STREQUAL "")
        set(target ${name}_${kind})
      else()
        set(target ${name}_${area}_${kind})
      endif()
      set(dir_sources ${kind_sources})
      list(FILTER dir_sources INCLUDE REGEX "^${kind_dir}/[^/]+$")
      if(kind STREQUAL "tests")
        add_project_test(${target} ${database} SOURCES ${dir_sources} LIBS ${name} ${D_TEST_LIBS})
      else()
        add_project_benchmark(${target} ${database} SOURCES ${dir_sources} LIBS ${name} ${D_TEST_LIBS})
      endif()
    endforeach()
  endforeach()
endfunction()
