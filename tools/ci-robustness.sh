#!/usr/bin/env bash
# CI's robustness stage: the whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checking on), then each fuzzer for a fixed time from
# its seed corpus. Quiet on success but for a one-line summary; fails on any finding.
#   bash tools/ci-robustness.sh
# VEXORA_FUZZ_SECONDS sets the time per fuzzer (default 30).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
asan=${VEXORA_ASAN_BUILD:-$top/build-asan}
fuzz=${VEXORA_FUZZ_BUILD:-$top/build-fuzz}
seconds=${VEXORA_FUZZ_SECONDS:-30}
supp=$top/tools/sanitizers/lsan.supp
logs=$(mktemp -d)

# shellcheck source=tools/packages.sh
. "$(dirname "$0")/packages.sh"
packages=("${vexora_build_packages[@]}" "${vexora_test_packages[@]}" clang libclang-rt-14-dev)
install_missing "robustness" "${packages[@]}"

# Runs a command with its output in a log; on failure shows the end of the log and stops.
quietly() {
  local what=$1
  shift
  if ! "$@" >"$logs/$what.log" 2>&1; then
    echo "ci-robustness: $what failed; the end of its log ($logs/$what.log):" >&2
    tail -60 "$logs/$what.log" >&2
    exit 1
  fi
}

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$supp:print_suppressions=0

quietly asan-configure cmake -S "$top" -B "$asan" --preset linux-ci -DVEXORA_SANITIZE=ON \
  -DVEXORA_BENCH=OFF
quietly asan-build cmake --build "$asan" -j2
# Orca's walk paces real key events against a screen reader: it belongs to the plain
# suite, not to the sanitizers' slower one.
quietly asan-tests env QT_QPA_PLATFORM=offscreen ctest --test-dir "$asan" -j2 --output-on-failure \
  -E screenreader_walk -LE orca
# The screen-reader walk runs the program on a real X display, where the system's
# libxkbcommon-x11 hands strndup a reply that is not NUL-terminated: ASan's strndup
# check stops the program there, in a system library. Everything else stays checked.
if ctest --test-dir "$asan" -N -R screenreader_walk | grep -q 'Total Tests: 1'; then
  ASAN_OPTIONS=$ASAN_OPTIONS:intercept_strndup=0 quietly asan-walk env QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$asan" -R screenreader_walk --output-on-failure
  cat "$logs/asan-walk.log" >>"$logs/asan-tests.log"
fi
tests=$(grep -oE 'out of [0-9]+' "$logs/asan-tests.log" | grep -oE '[0-9]+' | head -1 || echo '?')
# A sanitizer report inside a test that still passed counts too.
if grep -qE '^(==[0-9]+==ERROR|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer)|runtime error:' \
  "$logs/asan-tests.log"; then
  echo "ci-robustness: sanitizer reports in the test run ($logs/asan-tests.log):" >&2
  grep -nE '==ERROR|SUMMARY:|runtime error:' "$logs/asan-tests.log" | head -20 >&2
  exit 1
fi

quietly fuzz-configure env CC=clang CXX=clang++ cmake -S "$top" -B "$fuzz" --preset linux-ci \
  -DVEXORA_FUZZ=ON -DVEXORA_TESTS=OFF -DVEXORA_BENCH=OFF
targets=(countrylist flagdescriptions picture)
quietly fuzz-build cmake --build "$fuzz" -j2 --target "${targets[@]/#/fuzz_}"

summary=()
for target in "${targets[@]}"; do
  # The corpus grows in a scratch folder; the committed seeds stay as they are.
  work=$logs/corpus-$target
  mkdir -p "$work"
  # Inputs that once found a fault are run again first.
  regressions=()
  [ -d "$top/fuzz/regressions/$target" ] && regressions=("$top/fuzz/regressions/$target")
  status=0
  (cd "$logs" && "$fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1 \
    -artifact_prefix="$logs/$target-" "$work" "$top/fuzz/corpus/$target" "${regressions[@]}" \
    >"$logs/fuzz-$target.log" 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "ci-robustness: fuzz_$target found a fault; the end of its log:" >&2
    tail -40 "$logs/fuzz-$target.log" >&2
    echo "ci-robustness: keep the input as a regression case: copy $(ls "$logs/$target-"* 2>/dev/null | head -1) to fuzz/regressions/$target/" >&2
    exit 1
  fi
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$logs/fuzz-$target.log" | grep -oE '[0-9]+$' || echo '?')
  summary+=("fuzz_$target $runs runs")
done

echo "ci-robustness: $tests tests clean under ASan+UBSan+LSan; $(IFS=,; echo "${summary[*]}" | sed 's/,/, /g') in ${seconds} s each, no findings"
rm -rf "$logs"
