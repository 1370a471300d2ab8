#!/bin/sh
# Builds the core and its unit tests with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs them; the first error
# fails the run. Needs the packages of tools/install-deps.sh.
set -e
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DLUMETTA_SANITIZE=ON -DLUMETTA_WERROR=ON \
  -DLUMETTA_GUI=OFF -DLUMETTA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-sanitize
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j2
