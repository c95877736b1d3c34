#!/usr/bin/env bash
# Sets up, builds the module and the host (nothing else), and runs the host
# with the module: lists what it registered.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release Norvaskel rvhost
build/rvhost list "$@"
