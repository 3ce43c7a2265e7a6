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
  # Nothing but the folder and the generator: the build type, the flags and
  # the unity units are the project's own defaults (top-level
  # CMakeLists.txt, cmake/), so a plain configure builds what CI builds.
  local type=()
  [[ -z "${BUILD_TYPE:-}" ]] || type=(-DCMAKE_BUILD_TYPE="$BUILD_TYPE")
  cmake -S "$root" -B "$build" -G Ninja "${type[@]}" "$@"
}
