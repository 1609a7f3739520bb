#!/usr/bin/env bash
# A throwaway PostgreSQL server for the records tests: a new cluster in DIR
# (initdb), started with pg_ctl, listening only on a Unix socket in DIR (no
# TCP port), with a database "sansu". Prints the libpq connection string of
# that database on stdout. The invoking user gets a superuser role that signs
# in without a password over the socket; the role "sansu_pw" signs in only
# with the password kept in DIR/pgpass (libpq's password file), for the tests
# of password files. As root, the server runs as the user "postgres".
# Usage: tools/start_postgres.sh DIR          make and start (DIR new or empty)
#        tools/start_postgres.sh --start DIR  start a cluster made before
#        tools/start_postgres.sh --stop DIR   stop it (nothing when not running)
set -euo pipefail

mode=make
case "${1:-}" in
  --stop) mode=stop; shift ;;
  --start) mode=start; shift ;;
esac
dir=${1:?usage: tools/start_postgres.sh [--start|--stop] DIR}
dir=$(cd "$(dirname "$dir")" && pwd)/$(basename "$dir")

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "start_postgres.sh: no PostgreSQL server found (install postgresql-15)" >&2
  exit 1
fi

# The server refuses to run as root.
as_server=()
[ "$(id -u)" -eq 0 ] && as_server=(runuser -u postgres --)
pg_ctl() { "${as_server[@]}" "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w "$@"; }

case $mode in
  stop)
    [ -f "$dir/data/postmaster.pid" ] && pg_ctl stop -m fast >/dev/null
    exit 0 ;;
  start)
    pg_ctl start >/dev/null
    exit 0 ;;
esac

mkdir -p "$dir"
[ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
chmod 0700 "$dir"
"${as_server[@]}" "$bindir/initdb" -D "$dir/data" -A trust -E UTF8 --locale=C.UTF-8 >/dev/null
{
  echo "listen_addresses = ''"
  echo "unix_socket_directories = '$dir'"
} >>"$dir/data/postgresql.conf"
# The password role first: its line must come before the line that trusts everyone.
printf 'local all sansu_pw scram-sha-256\nlocal all all trust\n' >"$dir/data/pg_hba.conf"
pg_ctl start >/dev/null

user=$(id -un)
password=$(head -c 18 /dev/urandom | base64 | tr '+/' '-_')
"${as_server[@]}" "$bindir/psql" -q -h "$dir" -d postgres -v ON_ERROR_STOP=1 \
  -v user="$user" -v pw="$password" >/dev/null <<'SQL'
SELECT format('CREATE ROLE %I SUPERUSER LOGIN', :'user') WHERE :'user' <> current_user \gexec
SELECT format('CREATE ROLE sansu_pw LOGIN PASSWORD %L', :'pw') \gexec
CREATE DATABASE sansu;
\c sansu
CREATE SCHEMA AUTHORIZATION sansu_pw;
SQL
umask 077
echo "*:*:*:sansu_pw:$password" >"$dir/pgpass"
[ "$(id -u)" -eq 0 ] && chown "$user" "$dir/pgpass"
echo "host=$dir dbname=sansu"
