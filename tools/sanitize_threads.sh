#!/bin/sh
# Builds the core and its unit tests with clang and ThreadSanitizer in
# build-tsan/ and runs them; the first race reported fails the run. Not part
# of CI: it costs about 15 CPU-minutes to build and 2 to run, on top of the
# sanitizer stage of tools/sanitize.sh.
# Needs the packages of tools/install-deps.sh.
set -e
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DLUMETTA_WERROR=ON -DLUMETTA_GUI=OFF \
  -DLUMETTA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_C_FLAGS=-fsanitize=thread" "-DCMAKE_CXX_FLAGS=-fsanitize=thread -fno-omit-frame-pointer" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread"
cmake --build build-tsan
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --test-dir build-tsan --output-on-failure -j2
