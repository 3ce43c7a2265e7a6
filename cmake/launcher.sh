#!/usr/bin/env bash
# Launcher of every compile and link of a unity build (cmake/Unity.cmake):
#
#   launcher.sh compile [ccache] <compiler> <arguments...>
#   launcher.sh link <linker command...>
#
# Runs the command and adds its CPU time (user, system, in clock ticks) to
# cpu-seconds.log in the build folder, which scripts/build-figures.sh sums up.
#
# A unity unit (several .cpp files of one folder that CMake includes into one
# file) that does not compile as one unit is split where it breaks: a unit
# stops compiling as one when a file gives a file-local name (an
# anonymous-namespace constant, a static helper, a `using namespace`) a
# meaning an earlier file of the unit gave it another. The files before that
# file compile together, and the rest is tried again as a unit, so a clash
# costs one more part, not the whole unit. The parts' objects are joined into
# the unit's object. Each file is still right on its own, so the build goes
# on and says which unit to look at; a real error of a file shows up again
# when that file compiles alone, and fails the build as always.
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
# A precompiled header is never taken from the compiler cache: the cache
# keys it on the header's preprocessed text, so one whose header changed only
# in a comment comes back from a build of the old file, and GCC, which knows
# the header by its file, includes it a second time over the stale one
# ("redefinition of class ..."). The three headers cost seconds to make.
if [[ $kind == compile && $out == *.gch && ${1##*/} == ccache ]]; then
    shift
    args=("$@")
fi
if [[ $kind != compile || $src != */Unity/unity_*.cxx ]]; then
    "$@"
    rc=$?
    record "${out:-?}"
    exit $rc
fi

mapfile -t files < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$src")

# The compile command with another source, object and dependency file.
compile_as() {
    local source=$1 object=$2 a
    shift 2
    local -a cmd=()
    for ((i = 0; i < ${#args[@]}; i++)); do
        a=${args[i]}
        case $a in
            -c) cmd+=(-c "$source"); ((i++)) ;;
            -o) cmd+=(-o "$object"); ((i++)) ;;
            -MF) cmd+=(-MF "$object.d"); ((i++)) ;;
            *) cmd+=("$a") ;;
        esac
    done
    "${cmd[@]}" "$@"
}

# The unit's parts, as counts of its files in order ("8", or "3 5" for a
# unit split before its fourth file), remembered for the unit's content, so
# that a rebuild does not try again what did not compile.
key=$(cat "$src" "${files[@]}" 2>/dev/null | md5sum | cut -d' ' -f1)
mark=$out.parts
plan=()
if [[ -f $mark ]] && [[ $(head -1 "$mark") == "$key" ]]; then
    read -ra plan < <(sed -n 2p "$mark")
fi
if ((${#plan[@]} == 0)); then
    log=$(mktemp)
    # A unit that fails stops at its first error: that is where it splits.
    if "$@" -Wfatal-errors 2>"$log"; then
        cat "$log" >&2
        rm -f "$log" "$mark" "$out.unity-errors"
        record "$out"
        exit 0
    fi
    mv "$log" "$out.unity-errors"
    echo "launcher: ${src##*/} (${#files[@]} files) does not compile as one unit; compiling it in parts." >&2
    echo "launcher:   $(grep -m1 -E 'error:' "$out.unity-errors")" >&2
    echo "launcher:   Give those file-local names distinct names (docs/architecture/build.md, unity builds);" >&2
    echo "launcher:   the error at each place it splits: $out.unity-errors" >&2
fi

# The file of a failed part that broke it: the last of the part's files named
# up to the first error (the error's own file, or the file whose include led
# to it), as an index into the part; -1 when none is named.
breaking_file() {
    local errors=$1 first=$2 count=$3 upto found=-1 n
    upto=$(sed -n '1,/error:/p' "$errors")
    local last=""
    last=$(grep -oE '/[^ :]+\.cpp' <<<"$upto" | tail -1)
    for ((n = 0; n < count; n++)); do
        [[ ${files[first + n]} == "$last" ]] && found=$n
    done
    echo "$found"
}

# Compiles files [first, first + count) as one part into $part: a single file
# straight, several through a unit of their own.
compile_part() {
    local first=$1 count=$2 part=$3
    rm -f "$part.errors"
    if ((count == 1)); then
        compile_as "${files[first]}" "$part"
        return
    fi
    local unit=$part.cxx n
    for ((n = 0; n < count; n++)); do
        printf '#include "%s"\n' "${files[first + n]}"
    done >"$unit"
    # The first error is enough to know where the part breaks.
    compile_as "$unit" "$part" -Wfatal-errors 2>"$part.errors"
}

parts=()
sizes=()
first=0
p=0
while ((first < ${#files[@]})); do
    rest=$((${#files[@]} - first))
    if ((${#plan[@]} > 0)); then
        count=${plan[p]:-$rest}
    elif ((first == 0)); then
        # The whole unit failed: it breaks at the file its first error names.
        k=$(breaking_file "$out.unity-errors" 0 "$rest")
        count=$((k > 0 ? k : 1))
    else
        count=$rest
    fi
    ((count > rest)) && count=$rest
    part=$out.$p.o
    while ! compile_part "$first" "$count" "$part"; do
        if ((count == 1)); then
            for part in "${parts[@]}" "$part"; do rm -f "$part" "$part.d" "$part.cxx" "$part.errors"; done
            rm -f "$mark"
            record "$out"
            exit 1
        fi
        # Broken again (a header changed since the parts were remembered,
        # or a second clash further on): split this part too.
        plan=()
        grep -m1 -E 'error:' "$part.errors" >>"$out.unity-errors"
        k=$(breaking_file "$part.errors" "$first" "$count")
        count=$((k > 0 ? k : 1))
    done
    [[ -f $part.errors ]] && cat "$part.errors" >&2
    rm -f "$part.cxx" "$part.errors"
    parts+=("$part")
    sizes+=("$count")
    first=$((first + count))
    ((p++))
done
ld -r -o "$out" "${parts[@]}" || { rc=$?; record "$out"; exit $rc; }
if [[ -f $out.unity-errors && $(head -1 "$mark" 2>/dev/null) != "$key" ]]; then
    echo "launcher: ${src##*/} compiled in parts of ${sizes[*]} files." >&2
fi
printf '%s\n%s\n' "$key" "${sizes[*]}" >"$mark"
if [[ -n $dep ]]; then
    # One rule for the unit's object: every part's prerequisites.
    {
        printf '%s: ' "$out"
        for part in "${parts[@]}"; do
            # Not the parts' own unit files, which are gone after the build.
            sed -e '1s/^[^:]*://' -e 's/\\$//' "$part.d" | tr ' ' '\n' | grep -v -e '^$' -e '\.o\.cxx$' | tr '\n' ' '
        done
        echo
    } >"$dep"
    for part in "${parts[@]}"; do rm -f "$part.d"; done
fi
rm -f "${parts[@]}"
record "$out"
