#!/usr/bin/env bash
# Installs what is missing, builds and starts Trabecon with an example
# document (a portal frame written by the program's own document writer).
# Without a display the program cannot open its window: the example is then
# drawn to a PDF file instead, and the script says where it is and how to
# start the program under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${TRABECON_BUILD_DIR:-build}
program="$build_dir/app/trabecon"
example_dir="$build_dir/examples"
example="$example_dir/PortalFrame.tkf"
mkdir -p "$example_dir"
"$program" --write-example "$example"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  pdf="$example_dir/PortalFrame.pdf"
  "$program" --pdf "$pdf" "$example" >/dev/null
  echo "Trabecon is a desktop program and needs a display (X11 or Wayland)."
  echo "To start it under a virtual display (Debian package xvfb):"
  echo "  xvfb-run -a $program --show-moments $example"
  echo "Without a display the example's structure, loads and first-order bending"
  echo "moments were drawn to: $(realpath "$pdf")"
  echo "(Printing proper, with its page layout, comes with the printing work.)"
  exit 0
fi
exec "$program" --show-moments "$example" "$@"
