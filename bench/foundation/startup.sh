#!/usr/bin/env bash
# Start-up of the real program beside an empty Qt Quick window: time to first frame,
# the CPU time the process used up to it, and idle resident memory; min, median and
# max of N runs each (default 15), the two programs run alternately, and the ratios
# taken run by run. The program runs with its real secure store, a private keyring
# (as scripts/run.sh does without a desktop session), holding nothing, so it opens
# on the welcome screen. First with the renderer each program picks by itself, then
# with Qt Quick's software renderer. Usage: startup.sh BUILD_DIR [N]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "${1:-build}" && pwd)/bin
runs=${2:-15}
if [ -z "${DISPLAY:-}" ] && [ -z "${HALCYNE_BENCH_UNDER_XVFB:-}" ]; then
  HALCYNE_BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$bin/.." "$runs"
fi
if [ -z "${HALCYNE_BENCH_KEYRING:-}" ]; then
  HALCYNE_BENCH_KEYRING=1 exec "$root/scripts/with-keyring.sh" "$0" "$bin/.." "$runs"
fi
export QT_QPA_PLATFORM=xcb HALCYNE_STARTUP_REPORT=1
unset QT_QUICK_BACKEND

# One run: "<first frame ms> <cpu ms> <resident KB>".
one() {
  local start out
  start=$(date +%s%N)
  out=$("$1" 2>/dev/null)
  awk -v start="$start" '
    /^first_frame_ns=/ { split($0, a, "="); frame = (a[2] - start) / 1e6 }
    /^cpu_us=/ { split($0, a, "="); cpu = a[2] / 1e3 }
    /^rss_kb=/ { split($0, a, "="); rss = a[2] }
    END { printf "%.1f %.1f %d\n", frame, cpu, rss }' <<<"$out"
}

# min / median / max of the numbers on standard input.
stats() {
  sort -g | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%8.1f %8.1f %8.1f", v[1], m, v[NR] }'
}

series() {
  local label=$1 results
  results=$(for _ in $(seq "$runs"); do
    echo "$(one "$bin/bench_empty_window") $(one "$bin/olvane_halcyne")"
  done)
  echo "== $label renderer, $runs alternating runs each (min / median / max)"
  printf '%-16s %-28s %-28s %s\n' "" "first frame (ms)" "CPU to first frame (ms)" "idle resident (MB)"
  printf '%-16s %s   %s   %s\n' "empty window" "$(cut -d' ' -f1 <<<"$results" | stats)" \
    "$(cut -d' ' -f2 <<<"$results" | stats)" "$(awk '{ print $3 / 1024 }' <<<"$results" | stats)"
  printf '%-16s %s   %s   %s\n' "olvane_halcyne" "$(cut -d' ' -f4 <<<"$results" | stats)" \
    "$(cut -d' ' -f5 <<<"$results" | stats)" "$(awk '{ print $6 / 1024 }' <<<"$results" | stats)"
  printf 'first frame ratio, run by run:  %s   (target: median at most 1.5)\n' \
    "$(awk '{ print $4 / $1 }' <<<"$results" | stats)"
  printf 'extra resident memory (MB):     %s   (target: at most 30)\n' \
    "$(awk '{ print ($6 - $3) / 1024 }' <<<"$results" | stats)"
}

# Both programs start from files as read from disk. A file the linker has just written
# sits in the page cache in the pieces the linker wrote it in, and the kernel maps a
# cached piece whole when any page of it is touched: the same library then shows up to
# 2 MB more resident than once it has been read back from disk, as an installed program
# is. So the build's own files leave the cache, and one untimed run of each reads them
# in again.
for file in "$bin/bench_empty_window" "$bin/olvane_halcyne" "$bin/libApp.so"; do
  sync "$file"
  dd if="$file" iflag=nocache count=0 status=none
done
one "$bin/bench_empty_window" >/dev/null
one "$bin/olvane_halcyne" >/dev/null

series "default"
export QT_QUICK_BACKEND=software
series "software"
