#!/usr/bin/env bash
# Runs the database benchmarks on both backends in one go: reading a 200-line sales slip,
# taking a slip number and registering monthly totals, first on SQLite files, then on a
# throwaway PostgreSQL cluster (scripts/with-postgres.sh). Build first (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
run='./build/bin/sales_bench --benchmark_filter="BM_ReadStoredSalesSlip/200|BM_TakeSlipNumber" --benchmark_min_time=1 && ./build/bin/monthly_bench --benchmark_min_time=1'
echo "== SQLite"
bash -c "$run"
echo "== PostgreSQL"
bash scripts/with-postgres.sh bash -c "$run"
