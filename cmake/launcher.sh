#!/usr/bin/env bash
# Launcher of every compile and link of the build (cmake/Unity.cmake):
#
#   launcher.sh compile [ccache] <compiler> <arguments...>
#   launcher.sh link <linker command...>
#
# Runs the command and adds its CPU time (user, system, in clock ticks) to
# cpu-seconds.log in the build folder, which scripts/build-figures.sh sums up.
#
# A unity unit (several .cpp files of one folder that CMake includes into one
# file) that does not compile as one unit is compiled again file by file, and
# the objects are joined into the unit's object. A unit stops compiling as one
# when two of its files give one file-local name (an anonymous-namespace
# constant, a static helper, a `using namespace`) two meanings. Each file is
# still right on its own, so the build goes on, slower for that unit, and says
# which unit to look at; a real error of a file shows up again in its own
# compile and fails the build as always.
set -uo pipefail

kind=$1
shift

# Appends the CPU time of this process's children (clock ticks of user and
# system time, from /proc) and the step's output.
record() {
    local st
    read -ra st </proc/$$/stat
    echo "$kind ${st[15]} ${st[16]} $1" >>cpu-seconds.log
}

args=("$@")
src="" out="" dep=""
for ((i = 0; i < ${#args[@]} - 1; i++)); do
    case ${args[i]} in
        -c) src=${args[i + 1]} ;;
        -o) out=${args[i + 1]} ;;
        -MF) dep=${args[i + 1]} ;;
    esac
done
if [[ $kind != compile || $src != */Unity/unity_*.cxx ]]; then
    "$@"
    rc=$?
    record "${out:-?}"
    exit $rc
fi

mapfile -t files < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$src")
# Remembers that this unit, with these contents, needs the file-by-file
# compile, so that a rebuild does not try it as one unit again.
key=$(cat "$src" "${files[@]}" 2>/dev/null | md5sum | cut -d' ' -f1)
mark=$out.file-by-file
if [[ ! -f $mark || $(cat "$mark") != "$key" ]]; then
    log=$(mktemp)
    if "$@" 2>"$log"; then
        cat "$log" >&2
        rm -f "$log" "$mark" "$out.unity-errors"
        record "$out"
        exit 0
    fi
    echo "$key" >"$mark"
    mv "$log" "$out.unity-errors"
    echo "launcher: ${src##*/} (${#files[@]} files) does not compile as one unit; compiling its files one by one." >&2
    echo "launcher:   $(grep -m1 -E 'error:' "$out.unity-errors")" >&2
    echo "launcher:   Give those file-local names distinct names (docs/architecture/build.md, unity builds);" >&2
    echo "launcher:   every error of the unit: $out.unity-errors" >&2
fi

parts=()
for ((n = 0; n < ${#files[@]}; n++)); do
    part=$out.$n.o
    cmd=()
    for ((i = 0; i < ${#args[@]}; i++)); do
        a=${args[i]}
        case $a in
            -c | -o | -MF)
                cmd+=("$a")
                ((i++))
                case $a in
                    -c) cmd+=("${files[n]}") ;;
                    -o) cmd+=("$part") ;;
                    -MF) cmd+=("$part.d") ;;
                esac
                ;;
            *) cmd+=("$a") ;;
        esac
    done
    "${cmd[@]}" || { rc=$?; record "$out"; exit $rc; }
    parts+=("$part")
done
ld -r -o "$out" "${parts[@]}" || exit $?
if [[ -n $dep ]]; then
    # One rule for the unit's object: every file's prerequisites.
    {
        printf '%s:' "$out"
        for part in "${parts[@]}"; do
            sed -e '1s/^[^:]*://' -e 's/\\$//' "$part.d" | tr '\n' ' '
        done
        echo
    } >"$dep"
    for part in "${parts[@]}"; do rm -f "$part.d"; done
fi
rm -f "${parts[@]}"
record "$out"
