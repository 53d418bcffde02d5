#!/usr/bin/env bash
# Runs every benchmark against the floor, headless (offscreen) and under Xvfb, prints
# the tables and writes them with a description of the machine into its own part of
# bench/RESULTS.md, between the two marker lines below; the rest of the file (the
# browser's figures) stays as it is. Builds what it needs first. On demand only: timings
# are no test.
#   bash bench/run.sh           full run (30 start-up pairs, 5 rounds of 100 Nexts)
#   bash bench/run.sh --quick   a smoke run, to see that it all works (RESULTS.md untouched)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXORA_BENCH_BUILD:-$top/build-bench}
runs=30 rounds=5 samples=100 write=yes
if [ "${1:-}" = "--quick" ]; then
  runs=4 rounds=2 samples=20 write=no
fi

# shellcheck source=tools/packages.sh
. "$top/tools/packages.sh"
install_missing "bench" xvfb xauth cmake ninja-build

# Optimised with symbols, so that perf and callgrind can name what they find.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" --preset linux -DVEXORA_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target bench_vexora bench_floor bench_driver >/dev/null

results=$top/bench/RESULTS.md
begin='<!-- bench/run.sh writes from here -->'
end='<!-- bench/run.sh writes up to here -->'
# Checked first, so that a run is not wasted on a file it cannot write into.
if [ "$write" = yes ] && [ -f "$results" ] &&
  ! awk -v begin="$begin" -v end="$end" '$0 == begin { b++; bl = NR } $0 == end { e++; el = NR }
      END { exit !(b == 1 && e == 1 && bl < el) }' "$results"; then
  echo "bench/run.sh: $results lacks its two marker lines, in this order:" >&2
  printf '  %s
' "$begin" "$end" >&2
  exit 1
fi

log=$(mktemp /tmp/vexora-bench.XXXXXX)
out=$(mktemp -d /tmp/vexora-bench-out.XXXXXX)
trap 'rm -rf "$out"' EXIT
export VEXORA_BENCH_LOG=$log
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Load average before: $load_before (a busy machine widens the spread, not the ratios)"

bin=$build/bench
data=$top/data
QT_QPA_PLATFORM=offscreen "$bin/bench_driver" "$bin" "$data" offscreen $runs $rounds $samples \
  | tee "$out/offscreen.md"
echo
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
  "$bin/bench_driver" "$bin" "$data" "xcb on Xvfb" $runs $rounds $samples | tee "$out/xcb.md"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
echo
echo "Load average after: $load_after. Qt's warnings, if any: $log"

[ "$write" = yes ] || exit 0
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
memory=$(awk '/^MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo)
system=$(. /etc/os-release && echo "$PRETTY_NAME")
qt=$(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)
compiler=$(c++ --version | head -n1)
{
  echo "Latest full run of \`bash bench/run.sh\`: Vexora against the floor (\`bench/floor/\`), a bare"
  echo "Qt program of the same shape (main window, six menu-bar items, a multiple-document area"
  echo "with one maximized child holding a 48 pt label and a 239 x 203 picture)."
  echo
  echo "- Start-up: whole processes, exec to exit at the first paint of the welcome window (the"
  echo "  floor: of its child), pairs alternating which runs first; the ratio is the median of"
  echo "  the per-pair ratios."
  echo "- Next: the button's handler plus the repaint it causes, in one process, the flag read"
  echo "  from disk every time; Start's message box is avoided by putting the counters where"
  echo "  Start puts them. The floor reads the same BMP files into bare labels and repaints:"
  echo "  one large picture for Learn 1 and Self Test, four small ones for Learn 2."
  echo "- Memory: peak RSS (VmHWM); \"every window\" opens Help, Learn 1, Learn 2, Self Test and"
  echo "  About once, against the floor after its load loop."
  echo "- Idle: CPU time (getrusage) and context switches in 5 s of an idle event loop; the one"
  echo "  wake-up is the timer that ends the wait."
  echo "- Under Xvfb there is no window manager, so the bench gives both frames the screen's"
  echo "  work area itself, as a window manager would on maximize."
  echo
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- Machine: $cpu, $(nproc) cores, $memory; $system, kernel $(uname -r)"
  echo "- Qt $qt, $compiler, RelWithDebInfo"
  echo "- Load average before and after: $load_before; $load_after"
  echo
  cat "$out/offscreen.md"
  echo
  cat "$out/xcb.md"
  echo
} >"$out/section.md"
[ -f "$results" ] || printf '# Benchmark results\n\n%s\n%s\n' "$begin" "$end" >"$results"
awk -v begin="$begin" -v end="$end" -v section="$out/section.md" '
  $0 == begin { print; while ((getline line < section) > 0) print line; skip = 1; next }
  $0 == end { skip = 0 }
  !skip' "$results" >"$out/RESULTS.md"
cp "$out/RESULTS.md" "$results"
echo "Written to its part of bench/RESULTS.md"
