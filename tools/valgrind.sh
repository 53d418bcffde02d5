#!/usr/bin/env bash
# Runs the test programs (the windows among them) under valgrind memcheck, headless.
# Fails on any memory error and on any leak that is definitely lost. Leaks Qt and the
# system libraries keep on purpose are "still reachable" and not counted; should one of
# theirs ever show as definitely lost, it goes in tools/sanitizers/valgrind.supp with a
# one-line reason, and is used from there.
#   bash tools/valgrind.sh [build dir] [test name pattern]
# The build dir must be a plain build (valgrind and AddressSanitizer do not mix); it is
# configured and built if it does not exist yet. The soak walks only a few hundred steps
# here (VEXORA_SOAK_STEPS overrides).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$top/build-valgrind}")
pattern=${2:-.}

# shellcheck source=tools/packages.sh
. "$top/tools/packages.sh"
install_missing "valgrind" valgrind cmake ninja-build
if grep -q '^VEXORA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "valgrind.sh: $build is a sanitizer build; give a plain one" >&2
  exit 2
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" --preset linux >/dev/null
fi
cmake --build "$build" -j2 >/dev/null

logs=$(mktemp -d)
suppressions=()
[ -f "$top/tools/sanitizers/valgrind.supp" ] &&
  suppressions=(--suppressions="$top/tools/sanitizers/valgrind.supp")
# As CTest runs them (tests/CMakeLists.txt): headless, in the program's own language.
export QT_QPA_PLATFORM=offscreen VEXORA_LANG=en
export VEXORA_SOAK_STEPS=${VEXORA_SOAK_STEPS:-300}
ran=0
failed=()
for test in "$build"/tests/tst_*; do
  [ -f "$test" ] && [ -x "$test" ] || continue
  name=$(basename "$test")
  [[ $name =~ $pattern ]] || continue
  ran=$((ran + 1))
  status=0
  (cd "$build/tests" && valgrind --tool=memcheck --leak-check=full \
      --errors-for-leak-kinds=definite --show-leak-kinds=definite "${suppressions[@]}" \
      --gen-suppressions=all \
      --num-callers=40 --error-exitcode=99 --log-file="$logs/$name.log" \
      "$test" >"$logs/$name.out" 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    failed+=("$name")
    if [ "$status" -eq 99 ]; then
      echo "== $name: memory errors or leaks (full log $logs/$name.log)"
      grep -E '^==[0-9]+== (Invalid|Conditional|Mismatched|Syscall|Source and|Use of|[0-9,]+ bytes in)' \
        "$logs/$name.log" | head -20 || true
    else
      echo "== $name: the test failed (exit $status)"
      tail -30 "$logs/$name.out"
    fi
  fi
done

if [ "$ran" -eq 0 ]; then
  echo "valgrind.sh: no test matches '$pattern' in $build/tests" >&2
  exit 2
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "valgrind: ${#failed[@]} of $ran test programs failed: ${failed[*]} (logs in $logs)"
  exit 1
fi
rm -rf "$logs"
echo "valgrind: $ran test programs, no memory errors and no leaks of our own"
