#!/usr/bin/env bash
# Configures and builds the whole tree into ./build (or $TRABECON_BUILD_DIR),
# optimised without debug information unless $TRABECON_BUILD_TYPE says otherwise
# (e.g. RelWithDebInfo).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${TRABECON_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${TRABECON_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
