#!/usr/bin/env bash
# Checks the sources (scripts/check.sh), builds everything and runs every test; then the
# database, data component and server suites again on PostgreSQL.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check.sh
bash scripts/build.sh
# Every commit of a test site waits for its disk, as the product's commits do, and on a shared
# machine those waits are most of the tests' time. The tests' homes and the PostgreSQL cluster
# therefore go to memory (/dev/shm) unless TMPDIR says where: the same code runs, and the flush
# returns at once. They take up to about 1.5 GB there at once; a smaller /dev/shm (a container's
# is often 64 MB) is left alone.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
  (($(df -Pk /dev/shm | awk 'NR == 2 { print $4 }') >= 4 * 1024 * 1024)); then
  export TMPDIR=/dev/shm
fi
# Most tests are short programs that spend part of their time starting and waiting on files, so
# twice as many as there are processors keep them busy; the clerk roads then run on their own,
# one per processor, as each drives an X server, a window manager and a client of its own.
ctest --preset default -LE clerk -j "$((2 * $(nproc)))"
ctest --preset default -L clerk -j "$(nproc)"
# The database, data component and server suites once more on PostgreSQL: a throwaway cluster,
# each suite a database of its own in it and each test home a schema of its own, so the suites
# run side by side (scripts/pg-suites.sh); host_setup_tests restarts the cluster and runs alone.
# They start longest first, so that the last to end are short ones and no processor is left
# waiting on one long suite.
pg_suites=(sales_tests shipment_tests qbind_grid_tests order_tests transfer_tests components_tests
  statement_tests database_tests arrangement_tests monthly_tests framework_tests sysdoc_tests
  books_tests sales_wrap_tests busy_tests)
bash scripts/with-postgres.sh bash scripts/pg-suites.sh "${pg_suites[@]}" --alone host_setup_tests
