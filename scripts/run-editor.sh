#!/bin/sh
# Installs what is missing, builds the release configuration and opens FILE in the editor,
# in a window on the X display DISPLAY names (headless with --screenshot). FILE is found
# from the folder the script was called from; it is created on the first save.
#   sh scripts/run-editor.sh notes.txt
#   sh scripts/run-editor.sh --screenshot editor.png --keys 'Hello{Enter}' notes.txt
set -eu
here=$(pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sh scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target editor polyedit polyedit-convert
cd "$here"
exec "$root/build/release/bin/editor" "$@"
