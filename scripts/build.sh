#!/usr/bin/env bash
# Configures and builds the whole tree into ./build (or $TRABECON_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${TRABECON_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
