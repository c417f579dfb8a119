#!/bin/sh
# Installs what is missing, builds the release configuration and runs the demo in the
# folder it was called from, so that a picture or text file named on the command line is
# found there (the picture is polyedit-demo.png there by default).
set -eu
here=$(pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sh scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target demo
cd "$here"
exec "$root/build/release/bin/demo" "$@"
