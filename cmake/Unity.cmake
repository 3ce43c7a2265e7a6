# Unity builds: the .cpp files of a target are compiled together, in units
# of up to UNITY_BATCH files taken in path order across the target's
# folders, so the headers they share are read and their templates
# instantiated once per unit instead of once per file. A library whose
# sources sit in many small area folders would otherwise make a unit of each
# folder; measured on the screens in area folders, units across folders took
# a cold build's compiles 1,513 -> 1,398 CPU-s. A file added to a target
# moves the files after it into the next units, which then compile again.
# Nothing to declare: every target of the tree is grouped at the end of the
# configure (unity_group_targets, called last by the top-level
# CMakeLists.txt).
#
# A unit whose files give one file-local name two meanings (an
# anonymous-namespace constant, a static helper, a `using namespace`) does
# not compile as one: cmake/launcher.sh, the compiler launcher, then
# compiles its files one by one and says which unit; the build goes on,
# slower. -DUNITY_BUILD=OFF compiles every file on its own (with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, the check that each file includes
# what it uses).
option(UNITY_BUILD "Compile the files of a target together, a few at a time" ON)
set(UNITY_BATCH 8 CACHE STRING "Most .cpp files in one unity unit")

# With unity builds every compile and link goes through cmake/launcher.sh: it
# compiles a unit that cannot be one file by file, and logs the CPU time of
# each step for scripts/build-figures.sh. Without them the commands stay
# those of a plain build, so a folder built file by file keeps its objects.
find_program(CCACHE_PROGRAM ccache)
set(CMAKE_CXX_COMPILER_LAUNCHER "")
if(UNITY_BUILD)
  set(launcher bash ${CMAKE_CURRENT_LIST_DIR}/launcher.sh)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} compile)
  set(CMAKE_CXX_LINKER_LAUNCHER ${launcher} link)
endif()
if(CCACHE_PROGRAM)
  list(APPEND CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Every target of <dir> and of the folders below it.
function(_unity_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(list "")
  foreach(t IN LISTS targets)
    list(APPEND list "${dir}|${t}")
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _unity_targets(${sub} sub_list)
    list(APPEND list ${sub_list})
  endforeach()
  set(${out} ${list} PARENT_SCOPE)
endfunction()

function(unity_group_targets)
  if(NOT UNITY_BUILD)
    return()
  endif()
  _unity_targets(${PROJECT_SOURCE_DIR} entries)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 dir)
    list(GET parts 1 target)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    # Absolute paths of the .cpp files.
    set(cpps "")
    foreach(s IN LISTS sources)
      if(s MATCHES "\\$<" OR NOT s MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE abs)
      list(APPEND cpps ${abs})
    endforeach()
    list(LENGTH cpps count)
    if(count LESS 2)
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
      continue()
    endif()
    list(SORT cpps)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    set(in_unit 0)
    set(unit 0)
    string(MAKE_C_IDENTIFIER "${target}" unit_id)
    foreach(cpp IN LISTS cpps)
      if(in_unit EQUAL UNITY_BATCH)
        set(in_unit 0)
        math(EXPR unit "${unit} + 1")
      endif()
      math(EXPR in_unit "${in_unit} + 1")
      set_source_files_properties(${cpp} DIRECTORY ${dir} PROPERTIES UNITY_GROUP ${unit_id}_${unit})
    endforeach()
  endforeach()
endfunction()
