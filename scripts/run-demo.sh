#!/bin/sh
# Installs what is missing, builds the release configuration and runs the demo.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target demo
exec build/release/bin/demo "$@"
