# One deliverable: a shared library of every .cpp under its folder (tests/
# and bench/ folders apart), so a new class is built without touching CMake.
#
#   add_deliverable(<name>
#       LIBS <targets...>        # what its headers and sources use (PUBLIC)
#       [TEST_LIBS <targets...>] # what its tests use besides the library
#       [DATABASE])              # its tests need the throwaway cluster
#
# Each class publishes itself from its own .cpp (COM_REGISTER_CLASS); the
# one entry, <name>_entry.cpp, stays as it is. Every folder named tests/
# under the deliverable's folder is one test executable, named after the
# folder: mappers/parties/tests -> Jarnel_parties_tests, mappers/tests ->
# Jarnel_tests; ctest runs them in parallel. Likewise every bench/ folder is
# one benchmark (mappers/consultas/bench -> Jarnel_consultas_bench).
function(add_deliverable name)
  cmake_parse_arguments(D "DATABASE" "" "LIBS;TEST_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  # Relative paths, so that the filters never see the folders above the tree.
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.cpp)
  set(sources ${all_sources})
  list(FILTER sources EXCLUDE REGEX "(^|/)(tests|bench)/")
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${D_LIBS})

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
