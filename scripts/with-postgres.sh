#!/usr/bin/env bash
# Runs a command against a throwaway PostgreSQL cluster: initdb into a temporary folder, the
# server listening only on a Unix socket there, and NUVO_TEST_DATABASE naming its database. The
# cluster is stopped and removed however the command ends; the command's status is returned.
#
#   bash scripts/with-postgres.sh ctest --test-dir build -L database
#
# initdb refuses to run as root, so as root the cluster runs as an unprivileged account (the
# "postgres" account of the Debian package, else one made here).
set -euo pipefail

bin=${NUVO_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)}
[ -x "$bin/initdb" ] || { echo "with-postgres: no PostgreSQL server found (install postgresql)" >&2; exit 2; }

run_as=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  if ! id "$owner" >/dev/null 2>&1; then
    owner=nuvo-pg
    id "$owner" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$owner"
  fi
  run_as=(runuser -u "$owner" --)
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/nuvo-pg-XXXXXX")
chmod 700 "$dir"
[ ${#run_as[@]} -eq 0 ] || chown "$owner" "$dir"
stop() {
  "${run_as[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT

# The superuser "nuvo" may connect without a password over the private socket; the role the
# password tests create must give one (scram).
"${run_as[@]}" "$bin/initdb" -D "$dir/data" -U nuvo --auth-local=trust --auth-host=reject \
  --encoding=UTF8 --locale=C >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 2; }
printf 'local all nuvo_password_test scram-sha-256\nlocal all all trust\n' >"$dir/data/pg_hba.conf"
# NUVO_PG_OPTIONS adds server options after these (a later one wins), for a benchmark that needs
# the server as a site runs it: "-c fsync=on -c synchronous_commit=on -c full_page_writes=on"
# for durable commits, "-c shared_preload_libraries=pg_stat_statements" for statement counts.
options="-c listen_addresses='' -c unix_socket_directories='$dir' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300 ${NUVO_PG_OPTIONS:-}"
"${run_as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -o "$options" \
  start >/dev/null || { cat "$dir/server.log" >&2; exit 2; }
"$bin/createdb" -h "$dir" -U nuvo nuvo

export NUVO_TEST_DATABASE="postgresql:///nuvo?host=$dir&user=nuvo"
# For the outage tests: "$NUVO_TEST_PG_CTL stop|start|restart" stops and starts this cluster
# (waiting until it is done), as its owner.
cat >"$dir/pg-ctl" <<EOF
#!/bin/sh
exec ${run_as[*]} "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -m fast -o "$options" "\$@" >/dev/null
EOF
chmod 755 "$dir/pg-ctl"
export NUVO_TEST_PG_CTL="$dir/pg-ctl"
set +e
"$@"
status=$?
set -e
exit $status
