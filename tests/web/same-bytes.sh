#!/usr/bin/env bash
# Builds the page a second time from a copy of this checkout at another path, in a fresh build
# tree, and fails unless every file of the site has the same bytes as build/web's.
# usage: tests/web/same-bytes.sh   (after make web)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
[ -d "$top/build/web" ] || { echo "same-bytes: no build/web: run make web first" >&2; exit 1; }
other=$(mktemp -d "${TMPDIR:-/tmp}/zumo-web-again.XXXXXX")
trap 'rm -rf "$other"' EXIT

# The checkout as it stands: a tracked file deleted in the working tree is not there to copy.
(cd "$top" && git ls-files -z --cached --others --exclude-standard |
    tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -C "$other" -xf -
(cd "$other" && cmake --preset wasm >/dev/null && cmake --build --preset wasm >/dev/null &&
    cmake --install build/wasm --prefix build/web >/dev/null)
if diff -r "$top/build/web" "$other/build/web"; then
    echo "same-bytes: $(find "$top/build/web" -type f | wc -l) files, the same bytes from $other"
else
    echo "FAIL: a second build of the page, at $other, gave other bytes (above)"
    exit 1
fi
