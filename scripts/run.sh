#!/usr/bin/env bash
# Installs what is missing, builds and starts Trabecon.
# The desktop program does not exist yet: for now this runs trabecon-check, a
# command-line check that the core libraries work on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
build_dir=${TRABECON_BUILD_DIR:-build}
exec "$build_dir/tools/trabecon-check" "$@"
