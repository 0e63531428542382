#!/usr/bin/env bash
# Checks the sources (scripts/check.sh), builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check.sh
bash scripts/build.sh
ctest --preset default -j "$(nproc)"
