#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; only what is missing,
# so a second run costs a second. "deps.sh fuzz" adds clang and libFuzzer for scripts/fuzz.sh.
set -euo pipefail
packages=(
  g++ cmake ninja-build ccache pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev uuid-dev libexpat1-dev libhunspell-dev hunspell-en-us
  libcairo2-dev libpango1.0-dev poppler-utils
  libgdk-pixbuf-2.0-dev libwmf-dev libpoppler-glib-dev fonts-urw-base35 fontconfig fonts-dejavu-core
  libgtk-3-dev libxtst-dev xvfb xauth
  dbus libglib2.0-bin python3-gi
  libcurl4-openssl-dev libboost-dev libzip-dev
  libical-dev libebook1.2-dev evolution-data-server
  default-jdk-headless
  xdotool desktop-file-utils shared-mime-info libglib2.0-bin
)
fuzz_packages=(clang-14 libclang-rt-14-dev llvm-14)
if [ "${1:-}" = fuzz ]; then packages+=("${fuzz_packages[@]}"); fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "deps: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
