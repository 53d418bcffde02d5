#!/usr/bin/env bash
# How soon a screen reader speaks a new question: from the key that presses Next to the
# first word Orca says of it, by Orca's own time stamps in its log, over the Self Test
# series and a Learn 1 series (20 Nexts) of tests/orca_walk.py. Writes the figures into
# their own section of bench/RESULTS.md. On demand only: timings are no test.
#   bash bench/screenreader.sh [build folder]     (default: build/, as quickstart makes it)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}

# shellcheck source=tools/packages.sh
. "$top/tools/packages.sh"
install_missing "screen-reader bench" orca xdotool xvfb openbox at-spi2-core dbus
[ -x "$build/vexora" ] || { echo "no $build/vexora: build first (bash tools/quickstart.sh test)" >&2; exit 1; }

out=$(mktemp -d /tmp/vexora-orca-bench.XXXXXX)
trap 'rm -rf "$out"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
/usr/bin/python3 "$top/tests/orca_walk.py" "$build/vexora" --walks selftest,learn1 \
  --timing "$out/delays.txt" >"$out/walk.txt"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
qt=$(sed -n 's/^Qt6Core_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ -n "$qt" ] || qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo "?")
orca=$(orca --version 2>/dev/null || echo "?")

/usr/bin/python3 - "$out/delays.txt" "$top/bench/RESULTS.md" "$qt" "$orca" \
  "$load_before" "$load_after" <<'EOF'
import statistics, sys, datetime, re
delays_file, results, qt, orca, before, after = sys.argv[1:]
d = sorted(float(x) * 1000 for x in open(delays_file).read().split())
def pct(p):
    return d[min(len(d) - 1, int(round(p * (len(d) - 1))))]
section = f"""## With a screen reader (Orca)

From the key that presses Next (Space on the focused button, sent through the X server by
xdotool) to the first word Orca speaks of the new question or card, taken from Orca's own
time stamps in its debug log: {len(d)} Nexts, the Self Test series and a Learn 1 series in
"Hide Name" (`bash bench/screenreader.sh`, the walks of `tests/orca_walk.py`). Orca runs
without a synthesizer, so the time to the first sound adds the synthesizer's start.

| Nexts | Median | 90th percentile | Slowest | Within 0.5 s |
|---:|---:|---:|---:|---:|
| {len(d)} | {statistics.median(d):.0f} ms | {pct(0.9):.0f} ms | {d[-1]:.0f} ms | {sum(x <= 500 for x in d)} of {len(d)} |

- Date: {datetime.datetime.utcnow():%Y-%m-%d %H:%M} UTC; Orca {orca}, Qt {qt}, Debian's xcb platform on Xvfb
- Load average before and after: {before}; {after}
"""
text = open(results, encoding="utf-8").read()
start = text.find("## With a screen reader (Orca)")
if start < 0:
    text = text.rstrip("\n") + "\n\n" + section
else:
    nxt = re.search(r"^## ", text[start + 3:], re.M)
    end = start + 3 + nxt.start() if nxt else len(text)
    text = text[:start] + section + ("\n" + text[end:] if nxt else "")
open(results, "w", encoding="utf-8").write(text)
print(section)
EOF
echo "Written to bench/RESULTS.md"
