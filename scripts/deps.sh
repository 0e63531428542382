#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
# Qt 6 Widgets for the screens with Qt's Japanese translation of its standard buttons and dialogs,
# a Japanese font for their text (shown and printed), and poppler-utils to read printed PDF files back in the tests; PostgreSQL (server and libpq) for
# the second backend and its test runs; for the system report, the CUPS client library (printers),
# libxml2 (the maker's configuration files) and OpenSSL (certificate fingerprints);
# python3-sqlglot, the T-SQL parser that judges the query generator's texts in the shape grid test;
# lld, the linker the build takes when present (CMakeLists.txt); for the clerk suite (tests/clerk) a
# private X server, a window manager, keys sent through the server, xprop, screen pictures and
# the clipboard read back (xclip).
packages=(cmake ninja-build g++ pkg-config ccache clang-format lld libsqlite3-dev sqlite3 libgtest-dev libgmock-dev
          libbenchmark-dev qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic poppler-utils postgresql libpq-dev
          libcups2-dev libxml2-dev libssl-dev python3-sqlglot
          xvfb openbox xdotool x11-utils libxcb1-dev libpng-dev xclip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
