#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-sanitize (or $TRABECON_SANITIZE_DIR) and runs every test through
# CTest. A checking run for developers, not part of CI's test command.
#
# Every finding ends its test with a failure: undefined behaviour is not
# recovered from, and AddressSanitizer halts at the first error.
#   TRABECON_SANITIZE_JOBS   parallel build and test jobs (default: all cores)
#   extra arguments          passed to ctest (e.g. -R dialogs)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${TRABECON_SANITIZE_DIR:-build-sanitize}
jobs=${TRABECON_SANITIZE_JOBS:-$(nproc)}

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$sanitize" \
  -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="$sanitize" >/dev/null
cmake --build "$build_dir" -j "$jobs"

# Leaks are reported only where the leaked block was allocated by the
# program's own code: the suppressions list the allocations that Qt,
# fontconfig and the graphics libraries keep for the life of the process.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@"
