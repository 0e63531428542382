#!/usr/bin/env bash
# scripts/check.sh on small trees of its own: it refuses an include up the layers and one
# sideways between two query classes, lets the includes the layers allow pass, and lists a long
# function without failing. Usage: check-script-test.sh <checkout>
set -euo pipefail
checkout=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# A tree holding the check scripts, the formatting rules and the files given as path=text.
make_tree() {
  local tree=$work/$1
  shift
  mkdir -p "$tree/scripts"
  cp -r "$checkout/scripts/check.sh" "$checkout/scripts/checks" "$tree/scripts/"
  cp "$checkout/.clang-format" "$tree/"
  for entry in "$@"; do
    mkdir -p "$tree/$(dirname "${entry%%=*}")"
    printf '%s\n' "${entry#*=}" >"$tree/${entry%%=*}"
  done
  git -C "$tree" init -q
  git -C "$tree" add -A
  echo "$tree"
}

# expect <name> <exit status> <tree> <text the output must hold>...
expect() {
  local name=$1 want=$2 tree=$3
  shift 3
  local got=0 failed=0
  bash "$tree/scripts/check.sh" >"$work/out" 2>&1 || got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL $name: exit $got, expected $want"
    failed=1
  fi
  for text in "$@"; do
    if ! grep -qF -- "$text" "$work/out"; then
      echo "FAIL $name: the output lacks: $text"
      failed=1
    fi
  done
  if [ "$failed" -ne 0 ]; then
    cat "$work/out"
    status=1
  else
    echo "ok   $name"
  fi
}

allowed=$(make_tree allowed \
  'platform/com/Value.h=#pragma once' \
  'platform/database/Table.h=#include "platform/com/Value.h"' \
  'server/framework/Base.h=#include "platform/database/Table.h"' \
  'platform/components/screens/Window.h=#include "platform/ui/Dialog.h"' \
  'querygen/reports/common/Shared.h=#include "platform/com/Value.h"' \
  'querygen/reports/Ledger/Ledger.h=#include "querygen/reports/common/Shared.h"' \
  'querygen/reports/Budget/Budget.h=#include "querygen/reports/NuvQGenHanInterfaces.h"' \
  'server/order/read/Lookups.h=#include "server/sales/NDfReadInterface.h"' \
  'tests/platform/com/ValueTest.h=#include "server/framework/Base.h"')
expect "includes down the layers pass" 0 "$allowed"

upward=$(make_tree upward \
  'server/framework/Base.h=#pragma once' \
  'platform/database/Table.h=#include "server/framework/Base.h"')
expect "an include up the layers fails" 1 "$upward" \
  'platform/database/Table.h:1: #include "server/framework/Base.h": up the layers'

sideways=$(make_tree sideways \
  'querygen/reports/Ledger/Plan.h=#pragma once' \
  'querygen/reports/Budget/Budget.h=#include "querygen/reports/Ledger/Plan.h"')
expect "a query class including another fails" 1 "$sideways" \
  'querygen/reports/Budget/Budget.h:1: #include "querygen/reports/Ledger/Plan.h": sideways'

body=$(printf '  ++n;\n%.0s' $(seq 1 85))
long=$(make_tree long "server/framework/Long.cpp=int Long() {
  int n = 0;
$body
  return n;
}")
expect "a long function is a warning" 0 "$long" \
  'server/framework/Long.cpp:1: Long (89 lines)'

exit $status
