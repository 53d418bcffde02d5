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
# Debian 13 renamed the package (libqt6core6t64).
[ -n "$qt" ] || qt=$(dpkg-query -W -f='${Version}\n' 'libqt6core6*' 2>/dev/null | grep -m1 . || echo "?")
# Orca 43 prints "43.1", Orca 48 "Orca version 48.1, AT-SPI2 version: ...".
orca=$(orca --version 2>/dev/null | grep -oE '[0-9]+\.[0-9]+' | head -n 1 || echo "?")

release=$(. /etc/os-release && echo "${PRETTY_NAME:-?}")
/usr/bin/python3 - "$out/delays.txt" "$top/bench/RESULTS.md" "$qt" "$orca" \
  "$load_before" "$load_after" "$release" <<'EOF'
import statistics, sys, datetime, re
delays_file, results, qt, orca, before, after, release = sys.argv[1:]
d = sorted(float(x) * 1000 for x in open(delays_file).read().split())
def pct(p):
    return d[min(len(d) - 1, int(round(p * (len(d) - 1))))]
heading = "## With a screen reader (Orca)"
header = ("| System | Orca | Qt | Nexts | Median | 90th percentile | Slowest | Within 0.5 s "
          "| Date (UTC) | Load before; after |\n"
          "|---|---|---|---:|---:|---:|---:|---:|---|---|\n")
row = (f"| {release} | {orca} | {qt} | {len(d)} | {statistics.median(d):.0f} ms "
       f"| {pct(0.9):.0f} ms | {d[-1]:.0f} ms | {sum(x <= 500 for x in d)} of {len(d)} "
       f"| {datetime.datetime.utcnow():%Y-%m-%d %H:%M} | {before}; {after} |\n")
text = open(results, encoding="utf-8").read()
start = text.find(heading)
end = len(text)
rows = []
if start >= 0:
    nxt = re.search(r"^## ", text[start + 3:], re.M)
    end = start + 3 + nxt.start() if nxt else len(text)
    # One row per system, Orca and Qt: a new run of the same replaces its row.
    rows = [line + "\n" for line in text[start:end].splitlines()
            if line.startswith("| ") and not line.startswith("| System")
            and line.count("|") == 11
            and not line.startswith(f"| {release} | {orca} | {qt} |")]
section = f"""{heading}

From the key that presses Next (Space on the focused button, sent through the X server by
xdotool) to the first word Orca speaks of the new question or card, taken from Orca's own
time stamps in its debug log: 20 Nexts per run, the Self Test series and a Learn 1 series
in "Hide Name" (`bash bench/screenreader.sh`, the walks of `tests/orca_walk.py`), with
Debian's xcb platform on Xvfb. One row per system, Orca and Qt; the last run of each is
kept. Orca runs without a synthesizer, so the time to the first sound adds the
synthesizer's start. The load is the machine's, which other builds shared.

{header}{"".join(rows)}{row}"""
if start < 0:
    text = text.rstrip("\n") + "\n\n" + section
else:
    text = text[:start] + section + ("\n" + text[end:] if end < len(text) else "")
open(results, "w", encoding="utf-8").write(text)
print(section)
EOF
echo "Written to bench/RESULTS.md"
