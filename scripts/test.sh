#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless (plus
# qmllint). Tests that need the keyring start their own private session bus.
#   --sanitize  builds with AddressSanitizer and UndefinedBehaviorSanitizer into
#               build-sanitize/ (or $BUILD_DIR) and runs the suite there.
set -euo pipefail
cd "$(dirname "$0")/.."
build_args=()
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR=${BUILD_DIR:-build-sanitize}
  build_args=(-DHALCYNE_SANITIZE=ON -DHALCYNE_BUILD_BENCHMARKS=OFF)
fi
scripts/setup.sh
scripts/build.sh "${build_args[@]}"
build=${BUILD_DIR:-build}
cmake --build "$build" --target all_qmllint
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
