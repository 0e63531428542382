#!/usr/bin/env bash
# Builds the system, sets up a fresh site in NUVO_HOME (default: ./build/nuvo-home) and runs the
# main job there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export NUVO_HOME="${NUVO_HOME:-$PWD/build/nuvo-home}"
rm -rf "$NUVO_HOME"
./build/bin/nuvo-host setup --modules build/lib
./build/bin/nuvo-host run
# The sales slip screen on the offscreen platform: a slip entered on the form and registered.
QT_QPA_PLATFORM=offscreen ./build/bin/nuvo-sales-slip
