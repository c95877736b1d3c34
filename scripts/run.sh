#!/usr/bin/env bash
# Sets up, builds, and runs the host with the module: lists what it registered.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
build/rvhost list "$@"
