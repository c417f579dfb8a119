#!/bin/sh
# Installs what the build needs on Debian 12, and only what is missing: the compiler with
# 32-bit multilib support, CMake, GoogleTest's source, the i386 development packages (PNG,
# fontconfig, FreeType, Cairo, pixman, X11 with its shared-memory extension, xkbcommon for the
# characters of keys), outline fonts for the languages the demo shows, the PDF tools
# (poppler-utils) with which the printing test looks at the demo's printed pages, the
# virtual X server and tools the editor's window test drives it with (Xvfb, xdotool, xclip),
# and clang with its i386 runtimes (libFuzzer, the sanitizers) for the message fuzzer.
# With --bench it adds what the benchmark needs (the README's benchmark section): valgrind,
# GNU time and the Qt 5 and QScintilla development packages the peer widgets are built with.
set -eu

PACKAGES="cmake make g++ g++-multilib gcc-multilib googletest pkg-config \
  libpng-dev:i386 zlib1g-dev:i386 \
  libfontconfig-dev:i386 libfreetype-dev:i386 libcairo2-dev:i386 libpixman-1-dev:i386 \
  libx11-dev:i386 libxext-dev:i386 libxkbcommon-dev:i386 \
  xvfb xdotool xclip \
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-freefont-ttf \
  poppler-utils \
  clang libclang-rt-14-dev"
BENCH_PACKAGES="valgrind time python3 qtbase5-dev libqscintilla2-qt5-dev"

if [ "${1:-}" = "--bench" ]; then PACKAGES="$PACKAGES $BENCH_PACKAGES"; fi

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

case " $(dpkg --print-foreign-architectures 2>/dev/null | tr '\n' ' ') " in
  *" i386 "*) ;;
  *) echo "install-deps: adding the i386 architecture"; $SUDO dpkg --add-architecture i386 ;;
esac

missing=""
for pkg in $PACKAGES; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $pkg" ;;
  esac
done

if [ -n "$missing" ]; then
  echo "install-deps: installing$missing"
  $SUDO apt-get update
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
fi
