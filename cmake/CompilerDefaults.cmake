# Read by CMake after the compiler's own defaults, before they become the
# cache's (CMAKE_USER_MAKE_RULES_OVERRIDE_CXX, top-level CMakeLists.txt).
# Release at -O2 instead of CMake's -O3: a third less compile time, which is
# what a cold build on two cores spends most of its time on. A value given
# on the command line (-DCMAKE_CXX_FLAGS_RELEASE=...) still wins.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
