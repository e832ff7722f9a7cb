#!/usr/bin/env bash
# Time to first frame and idle resident memory of the app's start-up, beside an empty
# Qt Quick window, each the median of N runs (default 7). Usage: startup.sh BUILD_DIR [N]
set -euo pipefail
bin=${1:-build}/bin
runs=${2:-7}
measure() {
  local exe=$1 start out frames=() rss=()
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    out=$("$exe" 2>/dev/null)
    frames+=($(( ( $(sed -n 's/^first_frame_ns=//p' <<<"$out") - start ) / 1000000 )))
    rss+=($(sed -n 's/^rss_kb=//p' <<<"$out"))
  done
  local mf mr
  mf=$(printf '%s\n' "${frames[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
  mr=$(printf '%s\n' "${rss[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
  printf '%-20s first frame %5d ms   resident %6d KB (median of %d)\n' "$(basename "$exe")" "$mf" "$mr" "$runs"
  echo "$mf $mr"
}
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null && [ -z "${HALCYNE_BENCH_UNDER_XVFB:-}" ]; then
  HALCYNE_BENCH_UNDER_XVFB=1 exec xvfb-run -a "$0" "$@"
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
# Qt Quick's software renderer: with Mesa's llvmpipe GL an empty window alone is over
# 100 MB resident here. Set QT_QUICK_BACKEND= (empty) to measure with GL instead.
export QT_QUICK_BACKEND=${QT_QUICK_BACKEND-software}
empty=$(measure "$bin/bench_empty_window" | tee /dev/stderr | tail -1)
app=$(measure "$bin/bench_app_window" | tee /dev/stderr | tail -1)
read -r ef er <<<"$empty"
read -r af ar <<<"$app"
awk -v ef="$ef" -v af="$af" -v ar="$ar" 'BEGIN {
  printf "first frame ratio app/empty: %.2f (target at most 1.5)\n", af / ef;
  printf "idle resident memory of the app: %.1f MB (target under 90 MB)\n", ar / 1024 }'
