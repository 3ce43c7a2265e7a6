#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   scripts/test.sh
# Settings (environment): BUILD_DIR (default <repo>/build), BUILD_TYPE
# (the project's default: Release, at -O2), CMAKE_ARGS (extra configure
# arguments: -DUNITY_BUILD=OFF compiles file by file), CCACHE_DIR
# (default <repo>/.cache/ccache, inside the workspace so CI can keep it).
# The output ends with ctest's summary and the run's figures
# (scripts/build-figures.sh); the run fails when the build or a test fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/install-packages.sh"
"$root/scripts/setup-odbc.sh"

. "$root/scripts/build-env.sh"
# shellcheck disable=SC2086
configure_build "$build" ${CMAKE_ARGS:-}
# Clock ticks of CPU time (user + system) of this shell's children so far.
children_ticks() {
  local st
  read -ra st </proc/$$/stat
  echo $((st[15] + st[16]))
}
hz=$(getconf CLK_TCK)
# Keep going past a failed target, so every test that did build still runs
# and the run ends with ctest's summary; a failed build still fails the run.
built=0
rm -f "$build/cpu-seconds.log"
before=$(children_ticks)
start=$SECONDS
cmake --build "$build" -j "$(nproc)" -- -k 0 || built=$?
build_wall=$((SECONDS - start))
build_cpu=$((($(children_ticks) - before) / hz))
ccache --show-stats 2>/dev/null | grep -iE 'hits|misses' | head -3 || true
(( built == 0 )) || echo "test.sh: THE BUILD FAILED (see above); running the tests that were built" >&2
# A CI machine has no display: Qt screens then render off-screen.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
tested=0
before=$(children_ticks)
start=$SECONDS
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure || tested=$?
test_wall=$((SECONDS - start))
test_cpu=$((($(children_ticks) - before) / hz))
"$root/scripts/build-figures.sh" "$build" "$build_cpu" "$build_wall" "$test_cpu" "$test_wall" || true
(( tested != 0 )) && exit "$tested"
exit "$built"
