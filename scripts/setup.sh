#!/usr/bin/env bash
# Installs the Debian packages the build and the checks need. Safe to run again.
set -euo pipefail
packages=(build-essential cmake ninja-build binutils libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libfmt-dev libcli11-dev clang-tidy-14 clang-format-14 libeigen3-dev
          libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
          libocct-data-exchange-dev uuid-dev libpugixml-dev python3 clang-14 libclang-rt-14-dev
          libzip-dev python3-openpyxl libxml2-utils admesh libexpat1-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
