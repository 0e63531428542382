#!/usr/bin/env bash
# The checks every change passes before it is built: formatting (clang-format with the project's
# .clang-format), the member-naming rule, and that deliverables include each other only through
# their interface headers. Prints what fails and exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
failed=0
mapfile -t sources < <(git ls-files '*.h' '*.cpp' 2>/dev/null || find . -name '*.h' -o -name '*.cpp')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "check: run clang-format -i on the files above" >&2
  failed=1
fi
mapfile -t product < <(printf '%s\n' "${sources[@]}" | grep -Ev '^(tests|bench)/')
if ! perl scripts/checks/member-names.pl "${product[@]}"; then
  echo "check: data members that are not public end in _ (or are the m_ names the screens are given)" >&2
  failed=1
fi
if ! perl scripts/checks/deliverable-includes.pl "${sources[@]}"; then
  echo "check: a deliverable includes another only through its interface headers" >&2
  failed=1
fi
exit $failed
