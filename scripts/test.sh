#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   scripts/test.sh
# Settings (environment): BUILD_DIR (default <repo>/build), BUILD_TYPE
# (default Release, at -O2), CMAKE_ARGS (extra configure arguments), CCACHE_DIR
# (default <repo>/.cache/ccache, inside the workspace so CI can keep it).
# The output ends with ctest's summary; the run fails when the build or a
# test fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/install-packages.sh"
"$root/scripts/setup-odbc.sh"

. "$root/scripts/build-env.sh"
# shellcheck disable=SC2086
configure_build "$build" ${CMAKE_ARGS:-}
# Keep going past a failed target, so every test that did build still runs
# and the run ends with ctest's summary; a failed build still fails the run.
built=0
cmake --build "$build" -j "$(nproc)" -- -k 0 || built=$?
ccache --show-stats 2>/dev/null | grep -iE 'hits|misses' | head -3 || true
(( built == 0 )) || echo "test.sh: THE BUILD FAILED (see above); running the tests that were built" >&2
# A CI machine has no display: Qt screens then render off-screen.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
tested=0
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure || tested=$?
(( tested != 0 )) && exit "$tested"
exit "$built"
