#!/usr/bin/env bash
# Loads db/*.sql and db/externas/*.sql (the tables only other programs of
# the store write) into one database, together in C-locale order of their
# names, each file in one transaction (a new database: all of them in one;
# conventions: db/README.md).
#
#   load-schema.sh <host> <port> <user> <database> <db-dir> [--track]
#
# The password comes in PGPASSWORD. With --track the names of loaded files
# are kept in the table esquema_arquivo of that database and a later run
# loads only the files added since, so a store database keeps its data when
# the schema grows. Without it every file is loaded (a new database).
set -euo pipefail
[[ $# -ge 5 ]] || { echo "usage: $0 <host> <port> <user> <database> <db-dir> [--track]" >&2; exit 2; }
host=$1 port=$2 user=$3 database=$4 dbdir=$5 track=${6:-}
psql_bin=${PG_BIN:-/usr/lib/postgresql/15/bin}/psql
[[ -x "$psql_bin" ]] || psql_bin=psql

export PGCLIENTENCODING=UTF8
# As a dump is restored: a function may name a table of a later file.
export PGOPTIONS='-c check_function_bodies=off -c client_min_messages=warning'
sql() { "$psql_bin" -X -q -v ON_ERROR_STOP=1 -h "$host" -p "$port" -U "$user" -d "$database" "$@"; }

loaded=""
if [[ "$track" == --track ]]; then
  sql -c "CREATE TABLE IF NOT EXISTS esquema_arquivo (arquivo varchar(200) PRIMARY KEY, carregado_em timestamp NOT NULL DEFAULT now())" >/dev/null
  loaded=$(sql -A -t -c "SELECT arquivo FROM esquema_arquivo")
fi

files=()
while IFS= read -r file; do files+=("$file"); done < <(
  find "$dbdir" "$dbdir/externas" -maxdepth 1 -name '*.sql' -type f -printf '%f\t%p\n' 2>/dev/null |
    LC_ALL=C sort | cut -f2)

if [[ "$track" != --track ]]; then
  # A new database: every file in one session and one transaction (a failed
  # file fails the whole load either way). One connection instead of one per
  # file keeps a test run's cluster start short on a busy machine.
  args=()
  for file in "${files[@]}"; do args+=(-f "$file"); done
  sql --single-transaction "${args[@]}" >/dev/null || { echo "load-schema: loading $dbdir failed" >&2; exit 1; }
  echo "load-schema: ${#files[@]} file(s) loaded into $database"
  exit 0
fi

count=0
for file in "${files[@]}"; do
  name=$(basename "$file")
  if [[ -n "$track" ]] && grep -qxF "$name" <<<"$loaded"; then
    continue
  fi
  record=()
  if [[ -n "$track" ]]; then
    # The file and its record in one transaction: a failed file is retried
    # on the next run. The name is a file of db/ and passes the same quoting.
    quoted=${name//\'/\'\'}
    record=(-c "INSERT INTO esquema_arquivo (arquivo) VALUES ('$quoted')")
  fi
  sql --single-transaction -f "$file" "${record[@]}" >/dev/null || { echo "load-schema: $name failed" >&2; exit 1; }
  count=$((count + 1))
done
echo "load-schema: $count file(s) loaded into $database"
