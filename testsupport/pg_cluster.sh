#!/usr/bin/env bash
# Throwaway PostgreSQL cluster for one ctest run.
#
#   pg_cluster.sh start <state-dir> <db-dir>
#   pg_cluster.sh stop  <state-dir>
#
# start: initialises a fresh cluster under <state-dir> on a free loopback
# port, creates the test role (random password, scram over TCP) and the
# template database built from <db-dir>/*.sql in name order, and writes the
# connection facts to <state-dir>/cluster.env.
# stop: stops that cluster and removes its data folder (the log stays).
#
# PGTEST_CLUSTER_AJUSTES="name=value;name=value" adds server settings to the
# cluster started (after the harness's own, so they win): say, an autovacuum
# that analyses at once, to find the tests that lean on the planner's choice.
#
# PostgreSQL refuses to run as root, so under root every server command runs
# as the "postgres" user; otherwise everything runs as the calling user.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

PG_BIN=${PG_BIN:-/usr/lib/postgresql/15/bin}
TEST_ROLE=retaguarda_teste
TEMPLATE_DB=retaguarda_modelo
# Always C.UTF-8: it exists on every Debian machine, so the order of ORDER BY
# on accented text is the same everywhere the tests run.
PG_LOCALE=C.UTF-8

die() { echo "pg_cluster: $*" >&2; exit 1; }

# PGTEST_CLUSTER_AJUSTES as lines of postgresql.auto.conf, each value quoted.
server_settings() {
  local pair name value
  local -a pairs
  IFS=';' read -r -a pairs <<<"${PGTEST_CLUSTER_AJUSTES:-}"
  for pair in "${pairs[@]}"; do
    [[ -n "${pair//[[:space:]]/}" ]] || continue
    [[ $pair == *=* ]] || die "PGTEST_CLUSTER_AJUSTES: \"$pair\" is not name=value"
    name=${pair%%=*} value=${pair#*=}
    name=${name#"${name%%[![:space:]]*}"} name=${name%"${name##*[![:space:]]}"}
    [[ $name =~ ^[a-z_][a-z0-9_.]*$ ]] || die "PGTEST_CLUSTER_AJUSTES: \"$name\" is not a setting's name"
    [[ $value != *"'"* && $value != *$'\n'* ]] || die "PGTEST_CLUSTER_AJUSTES: the value of $name holds a quote"
    echo "$name = '$value'"
  done
}

as_server_user() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

server_user_can_reach() {
  [[ $(id -u) -ne 0 ]] || runuser -u postgres -- test -r "$1" -a -x "$1"
}

port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

stop_cluster() {
  local state=$1 root
  [[ -f "$state/clusterroot" ]] || return 0
  root=$(<"$state/clusterroot")
  if [[ -f "$root/data/postmaster.pid" ]]; then
    as_server_user "$PG_BIN/pg_ctl" -D "$root/data" stop -m fast -w -t 60 >/dev/null 2>&1 ||
      as_server_user "$PG_BIN/pg_ctl" -D "$root/data" stop -m immediate -w >/dev/null 2>&1 || true
  fi
  # The log stays beside the state for a look after a failed run.
  [[ ! -f "$root/log/postgresql.log" ]] || cp "$root/log/postgresql.log" "$state/postgresql.log" || true
  rm -rf "$root"
  rm -f "$state/clusterroot" "$state/cluster.env"
}

start_cluster() {
  local state=$1 dbdir=$2
  [[ -x "$PG_BIN/initdb" ]] || die "PostgreSQL 15 is not installed ($PG_BIN/initdb missing)"
  [[ -d "$dbdir" ]] || die "schema folder $dbdir not found"

  local settings
  settings=$(server_settings)
  mkdir -p "$state"
  stop_cluster "$state"   # a cluster left behind by an interrupted run
  # A start that fails half-way leaves no server behind.
  trap 'stop_cluster "$state"' EXIT

  # Data, socket and log belong to the server user. When the build folder
  # is not reachable by "postgres" (a home folder with mode 700, say), they
  # move to a private folder under /tmp; the socket path must also stay
  # below the 107-byte limit of a Unix socket name.
  local root="$state/cluster"
  rm -rf "$root"
  mkdir -p "$root"
  if [[ $(id -u) -eq 0 ]]; then
    chown postgres: "$root"
  fi
  if ! server_user_can_reach "$root" || (( ${#root} > 80 )); then
    rm -rf "$root"
    root=$(mktemp -d /tmp/retaguarda-pgtest.XXXXXX)
    [[ $(id -u) -ne 0 ]] || chown postgres: "$root"
  fi
  echo "$root" >"$state/clusterroot"
  local data="$root/data" sock="$root/sock" logdir="$root/log"
  as_server_user mkdir -p "$sock" "$logdir"
  as_server_user chmod 700 "$sock"

  as_server_user "$PG_BIN/initdb" -D "$data" -U postgres -E UTF8 --locale="$PG_LOCALE" \
    --auth-local=trust --auth-host=scram-sha-256 --no-sync --no-instructions >"$state/initdb.log" 2>&1 ||
    { cat "$state/initdb.log" >&2; die "initdb failed"; }

  # The socket folder is private to the server user, so trust on it lets
  # only that user in; everyone else logs in over TCP with the password.
  as_server_user tee "$data/pg_hba.conf" >/dev/null <<'EOF'
local all all                trust
host  all all 127.0.0.1/32   scram-sha-256
EOF

  local port started=0 attempt
  for attempt in 1 2 3 4 5 6 7 8; do
    port=$(( 20000 + (RANDOM * 32768 + RANDOM) % 40000 ))
    port_in_use "$port" && continue
    as_server_user tee "$data/postgresql.auto.conf" >/dev/null <<EOF
listen_addresses = '127.0.0.1'
port = $port
unix_socket_directories = '$sock'
max_connections = 200
fsync = off
synchronous_commit = off
full_page_writes = off
standard_conforming_strings = on
datestyle = 'iso, dmy'
timezone = '${PGTEST_TIMEZONE:-America/Sao_Paulo}'
lc_messages = 'C'
max_parallel_workers_per_gather = 0
log_min_messages = warning
log_line_prefix = '%m [%p] %d '
$settings
EOF
    if as_server_user "$PG_BIN/pg_ctl" -D "$data" -l "$logdir/postgresql.log" -w -t 60 start >/dev/null 2>&1; then
      started=1
      break
    fi
    # Another process may have taken the port between the check and the start.
    tail -n 5 "$logdir/postgresql.log" >&2 || true
  done
  (( started )) || { tail -n 30 "$logdir/postgresql.log" >&2 || true; die "the server did not start"; }

  local password
  password=$(head -c 18 /dev/urandom | base64 | tr -d '+/=' | head -c 20)
  # Through stdin, so the password never shows in a process listing.
  as_server_user "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$sock" -p "$port" -U postgres -d postgres >/dev/null <<EOF
CREATE ROLE $TEST_ROLE LOGIN CREATEDB PASSWORD '$password';
-- The harness drops each test database WITH (FORCE), which ends the
-- sessions in it: an autovacuum worker's among them, which is not the role's.
GRANT pg_signal_backend TO $TEST_ROLE;
-- As on a store's server: a failing statement's text and the server's
-- details (a refused row's values) stay out of the log for the system's role.
ALTER ROLE $TEST_ROLE SET log_min_error_statement = panic;
ALTER ROLE $TEST_ROLE SET log_error_verbosity = terse;
CREATE DATABASE $TEMPLATE_DB OWNER $TEST_ROLE TEMPLATE template0 ENCODING 'UTF8' LOCALE '$PG_LOCALE';
EOF

  # The schema is loaded over TCP as the test role, by the calling user (who
  # can read the source tree; "postgres" might not), so the role owns it all.
  PGPASSWORD=$password PG_BIN=$PG_BIN "$here/../scripts/load-schema.sh" 127.0.0.1 "$port" "$TEST_ROLE" "$TEMPLATE_DB" "$dbdir" >/dev/null ||
    die "loading the schema into the template failed"
  export PGPASSWORD=$password

  # The setting of the template is not copied by CREATE DATABASE ... TEMPLATE:
  # the test library sets it again on every clone.
  "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U "$TEST_ROLE" -d postgres >/dev/null <<EOF
ALTER DATABASE $TEMPLATE_DB SET DateStyle = 'ISO, DMY';
ALTER DATABASE $TEMPLATE_DB IS_TEMPLATE true;
EOF

  local env="$state/cluster.env"
  umask 077
  cat >"$env.tmp" <<EOF
PGTEST_HOST=127.0.0.1
PGTEST_PORT=$port
PGTEST_USER=$TEST_ROLE
PGTEST_PASSWORD=$password
PGTEST_TEMPLATE=$TEMPLATE_DB
PGTEST_MAINTENANCE_DB=postgres
PGTEST_LOCALE=$PG_LOCALE
PGTEST_DATA=$data
PGTEST_SOCKET=$sock
PGTEST_LOG=$logdir/postgresql.log
PGTEST_BIN=$PG_BIN
EOF
  mv "$env.tmp" "$env"
  trap - EXIT
  echo "pg_cluster: running on 127.0.0.1:$port, template $TEMPLATE_DB ($(find "$dbdir" -maxdepth 1 -name '*.sql' | wc -l) schema files), locale $PG_LOCALE${PGTEST_CLUSTER_AJUSTES:+, settings $PGTEST_CLUSTER_AJUSTES}"
}

case "${1:-}" in
  start) [[ $# -eq 3 ]] || die "usage: $0 start <state-dir> <db-dir>"; start_cluster "$2" "$3" ;;
  stop)  [[ $# -eq 2 ]] || die "usage: $0 stop <state-dir>"; stop_cluster "$2"; echo "pg_cluster: stopped" ;;
  *) die "usage: $0 start <state-dir> <db-dir> | stop <state-dir>" ;;
esac
