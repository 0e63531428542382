#!/usr/bin/env bash
# Runs test suites on the PostgreSQL cluster of scripts/with-postgres.sh, several at once: each
# suite gets a database of its own in the cluster, so that what one suite asks of its database
# (the sessions in pg_stat_activity, the schemas its homes make) never sees another's. A suite
# named after --alone runs by itself once the others are done: it stops and restarts the cluster.
# Each suite's output is printed whole when it ends, after "== SUITE on PostgreSQL"; the status
# is 1 when any suite failed.
#
#   bash scripts/with-postgres.sh bash scripts/pg-suites.sh SUITE... [--alone SUITE...]
#
# NUVO_PG_JOBS suites run at once (default: the number of processors).
set -uo pipefail
cd "$(dirname "$0")/.."
: "${NUVO_TEST_DATABASE:?run under scripts/with-postgres.sh}"

together=() alone=()
for arg in "$@"; do
  if [ "$arg" = --alone ]; then
    target=alone
  elif [ "${target:-together}" = alone ]; then
    alone+=("$arg")
  else
    together+=("$arg")
  fi
done

logs=$(mktemp -d "${TMPDIR:-/tmp}/nuvo-pg-suites-XXXXXX")
trap 'rm -rf "$logs"' EXIT
base=${NUVO_TEST_DATABASE%%\?*}  # postgresql:///nuvo
query=${NUVO_TEST_DATABASE#*\?}  # host=...&user=nuvo
host=$(sed -n 's/.*host=\([^&]*\).*/\1/p' <<<"$query")
status=0
bin=${NUVO_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)}

# Starts SUITE on a fresh database of its own; its output and status go to the log folder.
start() {
  local suite=$1 db="nuvo_$1"
  "$bin/createdb" -h "$host" -U nuvo "$db" || { echo 1 >"$logs/$suite.status"; return; }
  (
    NUVO_TEST_DATABASE="${base%/*}/$db?$query" ./build/bin/"$suite" --gtest_brief=1 >"$logs/$suite.log" 2>&1
    echo $? >"$logs/$suite.status"
  ) &
}

# Prints the output of SUITE, which has ended, and takes its status.
report() {
  local suite=$1
  echo "== $suite on PostgreSQL"
  cat "$logs/$suite.log" 2>/dev/null
  [ "$(cat "$logs/$suite.status")" = 0 ] || status=1
}

jobs_max=${NUVO_PG_JOBS:-$(nproc)}
pending=("${together[@]}") running=()
while ((${#pending[@]} + ${#running[@]})); do
  while ((${#pending[@]})) && ((${#running[@]} < jobs_max)); do
    start "${pending[0]}"
    running+=("${pending[0]}")
    pending=("${pending[@]:1}")
  done
  wait -n 2>/dev/null || sleep 0.2
  still=()
  for suite in "${running[@]}"; do
    if [ -e "$logs/$suite.status" ]; then report "$suite"; else still+=("$suite"); fi
  done
  running=("${still[@]}")
done
for suite in "${alone[@]}"; do
  start "$suite"
  wait
  report "$suite"
done
exit $status
