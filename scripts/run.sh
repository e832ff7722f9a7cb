#!/usr/bin/env bash
# Installs what is missing, builds, starts the local stand-in cloud service and then
# the app against it. The stand-in prints verification and reset codes to its log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build=${BUILD_DIR:-build}
port=47380
log="$build/standin_cloud.log"
"$build/bin/standin_cloud" --port "$port" --demo > "$log" 2>&1 &
standin=$!
trap 'kill $standin 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
for _ in $(seq 50); do grep -q 'demo family' "$log" 2>/dev/null && break; sleep 0.1; done
echo "Stand-in cloud on http://127.0.0.1:$port (log, with e-mail codes: $log)"
grep 'demo family' "$log" || true
run_app() { "$build/bin/olvane_halcyne" "$@"; }
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running the app under Xvfb."
  run_app() { xvfb-run -a "$build/bin/olvane_halcyne" "$@"; }
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  # No desktop session: a private bus with an unlocked, throwaway keyring.
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    xvfb-run -a scripts/with-keyring.sh "$build/bin/olvane_halcyne" "$@"
  else
    scripts/with-keyring.sh "$build/bin/olvane_halcyne" "$@"
  fi
else
  run_app "$@"
fi
