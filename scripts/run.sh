#!/usr/bin/env bash
# Sets up and runs the system on this machine:
#   scripts/run.sh                 (xvfb-run -a scripts/run.sh without a display)
# Installs what is missing, creates (or reuses) a local PostgreSQL 15 cluster
# with Debian's cluster tools, the role and the store database
# <base>_<loja "00#"> with the schema of db/ and, the first time, the sample
# store of scripts/dados-exemplo.sql, writes the workstation settings and
# starts the host program, which checks the connection and opens its main
# window (Cadastro de Fornecedores and the lookups).
#
# Settings (environment; the settings file of an earlier run supplies what is
# not given):
#   RETAGUARDA_BASE     database base name             (retaguarda)
#   RETAGUARDA_LOJA     store number                   (1)
#   RETAGUARDA_USUARIO  database role                  (retaguarda)
#   RETAGUARDA_SENHA    its password                   (random on the first run)
#   RETAGUARDA_CLUSTER  Debian cluster "version/name"  (15/main)
#   RETAGUARDA_PORTA    port for a cluster created now (Debian's choice, 5432 when free)
#   RETAGUARDA_LOCALE   locale of a new store database (C.UTF-8)
#   RETAGUARDA_RECRIAR  1 drops the store database first (its data is lost)
#   RETAGUARDA_CONFIG   settings file                  (/etc/retaguarda/retaguarda.conf as root,
#                                                       ~/.config/retaguarda/retaguarda.conf otherwise)
#   BUILD_DIR           build folder of the host       (<repo>/build)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

falha() { echo "run: $*" >&2; exit 1; }

if [[ $(id -u) -eq 0 ]]; then
  admin=()
  como_postgres() { runuser -u postgres -- "$@"; }
  config=${RETAGUARDA_CONFIG:-/etc/retaguarda/retaguarda.conf}
else
  admin=(sudo)
  como_postgres() { sudo -u postgres -- "$@"; }
  config=${RETAGUARDA_CONFIG:-$HOME/.config/retaguarda/retaguarda.conf}
fi

"$root/scripts/install-packages.sh"
"$root/scripts/setup-odbc.sh"

anterior() {  # a value of the settings file of an earlier run
  [[ -r "$config" ]] || return 0
  sed -n "s/^[[:space:]]*$1[[:space:]]*=[[:space:]]*//p" "$config" | tail -n 1 | sed 's/[[:space:]]*$//'
}
base=${RETAGUARDA_BASE:-$(anterior base)};       base=${base:-retaguarda}
loja=${RETAGUARDA_LOJA:-$(anterior loja)};       loja=${loja:-1}
usuario=${RETAGUARDA_USUARIO:-$(anterior usuario)}; usuario=${usuario:-retaguarda}
senha=${RETAGUARDA_SENHA:-$(anterior senha)}
empresa=$(anterior empresa);                     empresa=${empresa:-1}
usuario_sistema=$(anterior usuario_sistema);     usuario_sistema=${usuario_sistema:-1}
cluster=${RETAGUARDA_CLUSTER:-15/main}
locale=${RETAGUARDA_LOCALE:-C.UTF-8}

# These go into SQL statements and the connection string: only plain names.
[[ "$base" =~ ^[a-z][a-z0-9_]{0,50}$ ]] || falha "RETAGUARDA_BASE \"$base\": use letras minúsculas, dígitos e _"
[[ "$usuario" =~ ^[a-z][a-z0-9_]{0,50}$ ]] || falha "RETAGUARDA_USUARIO \"$usuario\": use letras minúsculas, dígitos e _"
[[ "$loja" =~ ^[0-9]{1,5}$ ]] && (( 10#$loja <= 32767 )) || falha "RETAGUARDA_LOJA \"$loja\": número de 0 a 32767"
[[ "$empresa" =~ ^[0-9]{1,9}$ && "$usuario_sistema" =~ ^[0-9]{1,9}$ ]] ||
  falha "empresa e usuario_sistema de $config: números"
[[ "$cluster" =~ ^[0-9]+/[a-z0-9_-]+$ ]] || falha "RETAGUARDA_CLUSTER \"$cluster\": versão/nome, como 15/main"
if [[ -z "$senha" ]]; then
  senha=$(head -c 18 /dev/urandom | base64 | tr -d '+/=' | head -c 20)
fi
[[ "$senha" =~ ^[A-Za-z0-9._@%+=:,!#-]{8,100}$ ]] ||
  falha "RETAGUARDA_SENHA: de 8 a 100 letras, dígitos ou . _ @ % + = : , ! # -"
banco=$(printf '%s_%03d' "$base" "$((10#$loja))")
versao=${cluster%%/*} nome=${cluster#*/}

# The cluster: Debian's tools create it as the postgres user.
if ! pg_lsclusters -h | awk '{print $1"/"$2}' | grep -qx "$cluster"; then
  echo "run: criando o cluster PostgreSQL $cluster"
  opcoes=(--locale "$locale" -e UTF8)
  [[ -z "${RETAGUARDA_PORTA:-}" ]] || opcoes+=(-p "$RETAGUARDA_PORTA")
  "${admin[@]}" pg_createcluster "$versao" "$nome" "${opcoes[@]}" >/dev/null
fi
porta=$(pg_lsclusters -h | awk -v v="$versao" -v n="$nome" '$1==v && $2==n {print $3}')
if ! pg_lsclusters -h | awk -v v="$versao" -v n="$nome" '$1==v && $2==n {print $4}' | grep -q online; then
  "${admin[@]}" pg_ctlcluster "$versao" "$nome" start
fi

psql_admin() { como_postgres psql -X -q -v ON_ERROR_STOP=1 -p "$porta" -d postgres "$@"; }
# The password through stdin, never on a command line.
psql_admin >/dev/null <<SQL
SELECT format(CASE WHEN EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '$usuario')
                   THEN 'ALTER ROLE %I LOGIN PASSWORD %L' ELSE 'CREATE ROLE %I LOGIN PASSWORD %L' END,
              '$usuario', '$senha') \gexec
SQL
# The statements the system sends carry its values as literals (passwords of
# users, e-mail and fiscal-document settings among them): the server keeps
# the text of a failing statement and its details (a refused row's values)
# out of its log for the system's role.
psql_admin -c "ALTER ROLE $usuario SET log_min_error_statement = panic" >/dev/null
psql_admin -c "ALTER ROLE $usuario SET log_error_verbosity = terse" >/dev/null
if [[ "${RETAGUARDA_RECRIAR:-0}" == 1 ]]; then
  echo "run: apagando o banco de dados $banco (RETAGUARDA_RECRIAR=1)"
  psql_admin -c "DROP DATABASE IF EXISTS $banco WITH (FORCE)" >/dev/null
fi
if [[ -z $(psql_admin -A -t -c "SELECT 1 FROM pg_database WHERE datname = '$banco'") ]]; then
  echo "run: criando o banco de dados $banco"
  psql_admin -c "CREATE DATABASE $banco OWNER $usuario TEMPLATE template0 ENCODING 'UTF8' LOCALE '$locale'" >/dev/null
fi
psql_admin -c "ALTER DATABASE $banco SET DateStyle = 'ISO, DMY'" >/dev/null
PGPASSWORD=$senha "$root/scripts/load-schema.sh" 127.0.0.1 "$porta" "$usuario" "$banco" "$root/db" --track

# The sample store (company 1, its parameters, chart of accounts, a city, the
# system user 1 with password 1234, a person group): loaded into a database
# that has no company yet, and left alone afterwards.
psql_loja() { PGPASSWORD=$senha psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$porta" -U "$usuario" -d "$banco" "$@"; }
if [[ -z $(psql_loja -A -t -c "SELECT 1 FROM empresas LIMIT 1") ]]; then
  echo "run: carregando os dados de exemplo (empresa 1, usuário 1, senha 1234)"
  psql_loja -1 -f "$root/scripts/dados-exemplo.sql" >/dev/null
fi

# Workstation settings, readable by their owner only (they hold the password).
mkdir -p "$(dirname "$config")"
( umask 077
  cat >"$config.tmp" <<CONF
# Conexão da retaguarda com o banco de dados da loja (gerado por scripts/run.sh)
servidor=127.0.0.1
porta=$porta
base=$base
loja=$((10#$loja))
usuario=$usuario
senha=$senha
# Sessão: empresa e usuário do sistema com que as telas abrem
empresa=$empresa
usuario_sistema=$usuario_sistema
CONF
  mv "$config.tmp" "$config" )

build=${BUILD_DIR:-$root/build}
. "$root/scripts/build-env.sh"
mkdir -p "$build"
# Ninja's "[done/total]" lines, one every 5 % of the steps: the first build
# takes minutes and must not look like a hang. The whole output goes to the
# log.
progresso() {
  local linha ultimo=-1 passo
  while IFS= read -r linha; do
    [[ $linha =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    passo=$(( BASH_REMATCH[1] * 20 / BASH_REMATCH[2] ))
    (( passo != ultimo )) || continue
    ultimo=$passo
    echo "run: compilando: ${BASH_REMATCH[1]} de ${BASH_REMATCH[2]} passos ($(( passo * 5 ))%)"
  done
}
echo "run: compilando o programa retaguarda em $build (alguns minutos na primeira vez; log: $build/run-build.log)"
{ configure_build "$build" && cmake --build "$build" --target retaguarda -j "$(nproc)"; } 2>&1 |
  tee "$build/run-build.log" | progresso ||
  { tail -n 40 "$build/run-build.log" >&2; falha "a compilação do programa falhou (log: $build/run-build.log)"; }
echo "run: para abrir de novo: $build/bin/retaguarda --config $config"
exec "$build/bin/retaguarda" --config "$config"
