# Shared by the compare-html-to-pdf.sh scripts, sourced, never run:
#   peer_begin <benchmark target> <build dir> [rows...]
# sets build, bench, rows (default 10000 100000) and work (a temporary
# folder removed on exit), installs Debian's wkhtmltopdf when it is missing,
# and runs the benchmark against the build's own libraries, offscreen.
# measure <command...> prints the command's wall seconds, peak kilobytes and
# CPU seconds (user and system, every thread).
peer_begin() {
  local target=$1
  build=${2:?usage: $(basename "$0") <build dir> [rows...]}
  shift 2
  rows=("$@")
  (( ${#rows[@]} )) || rows=(10000 100000)
  bench="$build/bin/$target"
  [[ -x $bench ]] || { echo "no $bench: build $target first" >&2; exit 1; }
  if ! command -v wkhtmltopdf >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -q wkhtmltopdf >/dev/null
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export QT_QPA_PLATFORM=offscreen
  export LD_LIBRARY_PATH="$(cd "$build" && pwd)/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
}

measure() {
  /usr/bin/time -f '%e %M %U %S' -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ printf "%s %s %.2f\n", $1, $2, $3 + $4 }' "$work/time"
}
