#!/usr/bin/env bash
# Installs what is missing, builds the program and its catalogue database
# (not the tests and benchmarks) and starts Trabecon with an example
# document (a portal frame written by the program's own document writer, in
# the language the program runs in).
# Without a display the program cannot open its window: the example is then
# drawn to a PDF file instead, and the script says where it is and how to
# start the program under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build_dir=${TRABECON_BUILD_DIR:-build}
program="$build_dir/app/trabecon"
log="$build_dir/run-build.log"

mkdir -p "$build_dir"
if [[ ! -x "$program" ]]; then
  echo "Building Trabecon on $(nproc) cores (a first build takes a few minutes; see README.md)..."
fi
if ! { cmake -S . -B "$build_dir" -G Ninja && cmake --build "$build_dir" -j "$(nproc)" --target trabecon trabecon_catalogue; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "The build failed; its output is above and in $log." >&2
  exit 1
fi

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
  echo "This is the example's picture, not its printed report: in the program,"
  echo "File › Print writes the report as PDF."
  exit 0
fi
exec "$program" --show-moments "$example" "$@"
