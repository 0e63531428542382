#!/usr/bin/env bash
# Checks the sources (scripts/check.sh), builds everything and runs every test; then the
# database, data component and server suites again on PostgreSQL.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check.sh
bash scripts/build.sh
ctest --preset default -j "$(nproc)"
# The database, data component and server suites once more on PostgreSQL: a throwaway cluster,
# each test home a schema of its own in it.
pg_suites=(database_tests components_tests framework_tests sales_tests order_tests monthly_tests statement_tests sysdoc_tests host_setup_tests
  books_tests shipment_tests arrangement_tests transfer_tests sales_wrap_tests busy_tests)
bash scripts/with-postgres.sh bash -c '
  status=0
  for suite in "$@"; do
    echo "== $suite on PostgreSQL"
    ./build/bin/"$suite" --gtest_brief=1 || status=1
  done
  exit $status' pg-suites "${pg_suites[@]}"
