#!/usr/bin/env bash
# Configures and builds the default preset (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Paths relative to the checkout's parent in ccache's keys, so that any checkout of the project
# (a second worktree, a CI checkout) reuses what another compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd .. && pwd)} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
