# Sourced by test.sh and run.sh: one way to configure the build folder, so
# both scripts share build/ and the ccache without reconfiguring it.
#   configure_build <build-dir> [extra cmake arguments...]
export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}
export CCACHE_BASEDIR=$root
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-3G}
# Without these ccache refuses objects built with a precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
mkdir -p "$CCACHE_DIR"

configure_build() {
  local build=$1
  shift
  # Release at -O2: a third less compile time than CMake's -O3, which is
  # what a CI run on two cores spends most of its time on.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$@"
}
