#!/usr/bin/env bash
# Makes sure the driver manager knows the PostgreSQL ANSI driver, with its
# logs off. The system names it {PostGreSQL ANSI}; unixODBC finds driver
# sections regardless of letter case, so Debian's "PostgreSQL ANSI" entry
# serves as it is. Debian ships that entry with CommLog=1, which leaves a
# psqlodbc_<program>_<user><pid>.log in /tmp for every process that connects
# (and, at higher levels, the statements with their values): the entry is
# rewritten with Debug=0 and CommLog=0. An entry that is missing altogether
# is registered pointing at psqlodbca.so.
set -euo pipefail
section=$(odbcinst -q -d -n "PostgreSQL ANSI" 2>/dev/null || true)
if grep -q '^Driver=' <<<"$section" && ! grep -qE '^(Debug|CommLog)=[^0]' <<<"$section"; then
  exit 0
fi
driver=$(sed -n 's/^Driver=//p' <<<"$section")
if [[ -z "$driver" ]]; then
  driver=$(find /usr/lib -name psqlodbca.so -print -quit 2>/dev/null || true)
  [[ -n "$driver" ]] || { echo "setup-odbc: psqlodbca.so not found (package odbc-postgresql)" >&2; exit 1; }
fi
setup=$(sed -n 's/^Setup=//p' <<<"$section")
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
{
  echo "[PostgreSQL ANSI]"
  echo "Description=PostgreSQL ODBC driver (ANSI version)"
  echo "Driver=$driver"
  [[ -z "$setup" ]] || echo "Setup=$setup"
  echo "Debug=0"
  echo "CommLog=0"
} >"$tmp"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
# The driver manager replaces the whole section with the file's.
"${sudo[@]}" odbcinst -i -d -f "$tmp" >/dev/null
echo "setup-odbc: PostgreSQL ANSI -> $driver (logs off)"
