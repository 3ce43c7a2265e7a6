# The census of the pictured forms: a ctest fixture, "figuras", required by
# every test program that links the Qt rendering of the screens (ui_qt, or a
# library of the tree over it). Its setup (figuras_inicio) empties the
# record folder; each such program starts its record there and adds the
# name of every form it pictures under the picture check
# (uiqt/testing/PicturePlatform.h); its cleanup, the census (censo_figuras,
# screens/verificacao), runs after all of them and fails naming each form of
# the build no test pictured. It judges a whole run only: a run of some of
# the programs leaves it skipped.
set(PICTURE_RECORDS ${CMAKE_BINARY_DIR}/figuras)

# Whether the target links ui_qt, itself or through the tree's libraries.
function(_links_ui_qt target out)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending t)
    if(t STREQUAL "ui_qt")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${t} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS libs interface)
      if(l AND NOT l MATCHES "^\\$<" AND NOT l MATCHES "-NOTFOUND$")
        list(APPEND pending ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Called at the end of the test's folder (add_project_test defers it), when
# the folder has linked what it links.
function(_picture_program name)
  _links_ui_qt(${name} qt)
  if(NOT qt)
    return()
  endif()
  if(NOT TARGET figuras_registro)
    add_library(figuras_registro OBJECT ${PROJECT_SOURCE_DIR}/cmake/figuras_registro.cpp)
    target_link_libraries(figuras_registro PRIVATE ui_qt GTest::gtest)
  endif()
  target_link_libraries(${name} PRIVATE figuras_registro)
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED figuras)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "UIQT_REGISTRO_FIGURAS=${PICTURE_RECORDS}")
  set_property(GLOBAL APPEND PROPERTY PICTURE_PROGRAMS ${name})
endfunction()

# The fixture's setup and the census; last, once every test is known.
function(picture_census)
  get_property(programs GLOBAL PROPERTY PICTURE_PROGRAMS)
  if(NOT programs)
    return()
  endif()
  add_test(NAME figuras_inicio COMMAND ${CMAKE_COMMAND} -E rm -rf ${PICTURE_RECORDS})
  set_tests_properties(figuras_inicio PROPERTIES FIXTURES_SETUP figuras)
  add_project_test(censo_figuras SOURCES ${PROJECT_SOURCE_DIR}/screens/verificacao/CensoFigurasTest.cpp)
  string(REPLACE ";" "," names "${programs}")
  set_property(TEST censo_figuras APPEND PROPERTY ENVIRONMENT
    "UIQT_REGISTRO_FIGURAS=${PICTURE_RECORDS}" "FIGURAS_PROGRAMAS=${names}")
  set_tests_properties(censo_figuras PROPERTIES FIXTURES_CLEANUP figuras
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
