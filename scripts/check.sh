#!/usr/bin/env bash
# The checks every change passes before it is built: formatting (clang-format with the project's
# .clang-format), the member-naming rule, that deliverables include each other only through
# their interface headers, that the clerk suite includes no client header, and that no include runs up the layers of docs/layout.md or sideways
# between peers (the query classes). Prints what fails and exits non-zero. Functions over 80 lines
# are listed as a warning.
set -euo pipefail
cd "$(dirname "$0")/.."
failed=0
mapfile -t sources < <(git ls-files '*.h' '*.cpp' 2>/dev/null || find . -name '*.h' -o -name '*.cpp')
# clang-format on every processor, in chunks of files, while the checks below run.
printf '%s\0' "${sources[@]}" | xargs -0 -P "$(nproc)" -n 100 clang-format --dry-run --Werror &
format=$!
mapfile -t product < <(printf '%s\n' "${sources[@]}" | grep -Ev '^(tests|bench)/')
if ! perl scripts/checks/member-names.pl "${product[@]}"; then
  echo "check: data members that are not public end in _ (or are the m_ names the screens are given)" >&2
  failed=1
fi
if ! perl scripts/checks/deliverable-includes.pl "${sources[@]}"; then
  echo "check: a deliverable includes another only through its interface headers" >&2
  failed=1
fi
if ! perl scripts/checks/layer-includes.pl "${sources[@]}"; then
  echo "check: a folder includes only the layers below it (docs/layout.md), and its peers only through their interface headers" >&2
  failed=1
fi
# The clerk suite drives the client from outside, as a clerk does: it includes none of its code.
mapfile -t clerk < <(printf '%s\n' "${sources[@]}" | grep -E '^tests/clerk/' || true)
if ((${#clerk[@]})) && grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]client/' "${clerk[@]}" >&2; then
  echo "check: the clerk suite (tests/clerk) includes no client/ header" >&2
  failed=1
fi
perl scripts/checks/long-functions.pl "${product[@]}" >&2
if ! wait $format; then
  echo "check: run clang-format -i on the files above" >&2
  failed=1
fi
exit $failed
