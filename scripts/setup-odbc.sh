#!/usr/bin/env bash
# Makes sure the driver manager knows the PostgreSQL ANSI driver. The system
# names it {PostGreSQL ANSI}; unixODBC finds driver sections regardless of
# letter case, so Debian's "PostgreSQL ANSI" entry serves as it is. It is
# registered here only when missing (a machine where the package's entry
# was removed, or the driver was installed by hand).
set -euo pipefail
if odbcinst -q -d 2>/dev/null | grep -qix '\[PostgreSQL ANSI\]'; then
  exit 0
fi
driver=$(find /usr/lib -name psqlodbca.so -print -quit 2>/dev/null || true)
[[ -n "$driver" ]] || { echo "setup-odbc: psqlodbca.so not found (package odbc-postgresql)" >&2; exit 1; }
tmp=$(mktemp)
cat >"$tmp" <<INI
[PostgreSQL ANSI]
Description=PostgreSQL ODBC driver (ANSI version)
Driver=$driver
INI
if [[ $(id -u) -eq 0 ]]; then
  odbcinst -i -d -f "$tmp" >/dev/null
else
  sudo odbcinst -i -d -f "$tmp" >/dev/null
fi
rm -f "$tmp"
echo "setup-odbc: registered PostgreSQL ANSI -> $driver"
