#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless (plus
# qmllint). Tests that need the keyring start their own private session bus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build=${BUILD_DIR:-build}
cmake --build "$build" --target all_qmllint
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
